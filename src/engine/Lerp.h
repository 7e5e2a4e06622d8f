#pragma once

#include <QColor>
#include <QPointF>
#include <QVector3D>

// Linear interpolation from `from` (t = 0) to `to` (t = 1) for the values tweens drive: alpha and
// other numbers, positions and scales (2D and 3D), colours (each channel, alpha included).
float Lerp(float from, float to, float t);
QPointF Lerp(const QPointF& from, const QPointF& to, float t);
QVector3D Lerp(const QVector3D& from, const QVector3D& to, float t);
QColor Lerp(const QColor& from, const QColor& to, float t);
