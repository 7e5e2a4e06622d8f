/*
 * Works out sizes through the chain of parent rectangles at each call.
 */
#include "engine/RectTransform.h"

QVector2D RectTransform::size() const {
    QVector2D parentSize;
    if (const auto* parentRect = dynamic_cast<const RectTransform*>(parent()))
        parentSize = parentRect->size();
    // Parent width 200, anchors 0 and 0.5, offsets 10 and -10: 100 - 20 = 80.
    return parentSize * (anchorMax - anchorMin) + (offsetMax - offsetMin);
}

QRectF RectTransform::rect() const {
    const QVector2D extent = size();
    return {-pivot.x() * extent.x(), -pivot.y() * extent.y(), extent.x(), extent.y()};
}
