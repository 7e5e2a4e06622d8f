#pragma once

#include <QVector3D>

// One step of a critically damped spring from `current` toward `target`: the position after
// `deltaTime` seconds, with the carried `velocity` updated. `smoothTime` is roughly the time to
// reach the target; the speed never exceeds `maxSpeed` units a second, and the step never
// overshoots the target.
QVector3D SmoothDamp(const QVector3D& current, const QVector3D& target, QVector3D& velocity, float smoothTime,
                     float maxSpeed, float deltaTime);
