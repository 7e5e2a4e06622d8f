#pragma once

#include <QVector3D>

// An axis-aligned box in world units: its centre and its full size.
struct Bounds {
    QVector3D center;
    QVector3D size;

    QVector3D min() const { return center - size / 2.0f; }
    QVector3D max() const { return center + size / 2.0f; }

    bool operator==(const Bounds&) const = default;
};
