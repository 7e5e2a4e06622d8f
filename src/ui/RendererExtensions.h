#pragma once

#include <QRectF>

#include <vector>

class QWidget;

// Whether a widget stands on screen: its four corners (top-left, top-right, bottom-right,
// bottom-left) taken to the screen's coordinates, each visible when it lies within the screen from
// (0, 0) to its width and height, edges included.
class RendererExtensions {
public:
    RendererExtensions() = delete;

    static int CountCornersVisibleFrom(const QWidget& widget, const QWidget& screen);
    // The indexes of the corners that are not visible, in ascending order.
    static std::vector<int> GetInvisibleCornersFrom(const QWidget& widget, const QWidget& screen);
    static bool IsFullyVisibleFrom(const QWidget& widget, const QWidget& screen);
    static bool IsVisibleFrom(const QWidget& widget, const QWidget& screen);
};
