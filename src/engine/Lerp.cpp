/*
 * Each overload adds the share t of the difference to the start value; t is not clamped, so from
 * 10 to 20 at 1.5 gives 25.
 */
#include "engine/Lerp.h"

float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

QPointF Lerp(const QPointF& from, const QPointF& to, float t) {
    return from + (to - from) * static_cast<qreal>(t);
}

QVector3D Lerp(const QVector3D& from, const QVector3D& to, float t) {
    return from + (to - from) * t;
}

// Blends the channels as floats, without rounding to 8 bits.
QColor Lerp(const QColor& from, const QColor& to, float t) {
    return QColor::fromRgbF(Lerp(from.redF(), to.redF(), t), Lerp(from.greenF(), to.greenF(), t),
                            Lerp(from.blueF(), to.blueF(), t), Lerp(from.alphaF(), to.alphaF(), t));
}
