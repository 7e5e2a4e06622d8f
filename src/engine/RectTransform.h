#pragma once

#include "engine/Transform.h"

#include <QRectF>
#include <QVector2D>

// The transform of a layout element: a rectangle placed by its pivot. Its size is the part of the
// parent rectangle its anchors span plus the distance between its two corner offsets:
//     size = parentSize × (anchorMax − anchorMin) + (offsetMax − offsetMin)
// (the parent's size counts as 0 when the parent is no rectangle). Its local position is where the
// pivot lies in the parent.
class RectTransform : public Transform {
public:
    // Where the pivot lies in the rectangle: (0, 0) lower left, (1, 1) upper right.
    QVector2D pivot{0.5f, 0.5f};
    QVector2D anchorMin{0.5f, 0.5f};
    QVector2D anchorMax{0.5f, 0.5f};
    // The lower-left corner's offset from the lower-left anchor, and the upper-right corner's from
    // the upper-right anchor.
    QVector2D offsetMin;
    QVector2D offsetMax;

    QVector2D size() const;
    // The rectangle around the pivot: x and y of its lower-left corner (−pivot × size), then its
    // width and height, y upward.
    QRectF rect() const;
};
