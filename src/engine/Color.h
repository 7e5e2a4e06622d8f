#pragma once

#include <QColor>

// A colour as four free floats (red, green, blue, alpha), nominally 0 to 1. Unlike QColor it keeps
// a channel outside that range exactly, so an operation that clamps can be seen to clamp.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    bool operator==(const Color&) const = default;

    QColor toQColor() const { return QColor::fromRgbF(r, g, b, a); }
    static Color fromQColor(const QColor& colour) {
        return {colour.redF(), colour.greenF(), colour.blueF(), colour.alphaF()};
    }
};
