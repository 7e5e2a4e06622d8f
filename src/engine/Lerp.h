#pragma once

#include <QColor>
#include <QPointF>

// Linear interpolation from `from` (t = 0) to `to` (t = 1) for the values tweens drive: alpha and
// other numbers, positions and scales, colours (each channel, alpha included).
float Lerp(float from, float to, float t);
QPointF Lerp(const QPointF& from, const QPointF& to, float t);
QColor Lerp(const QColor& from, const QColor& to, float t);
