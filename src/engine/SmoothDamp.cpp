/*
 * Advances a position by one spring step, working on the offset from the target and carrying the
 * velocity between calls.
 */
#include "engine/SmoothDamp.h"

#include <algorithm>

QVector3D SmoothDamp(const QVector3D& current, const QVector3D& target, QVector3D& velocity, float smoothTime,
                     float maxSpeed, float deltaTime) {
    // Keeps the division below finite.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A close approximation of exp(-x), as the usual game form of the spring uses.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    QVector3D change = current - target;
    // Caps the offset, and so the speed: maxSpeed 10 and smoothTime 0.5 let the spring see at most
    // 5 units.
    const float maxChange = maxSpeed * smoothTime;
    if (change.length() > maxChange)
        change = change.normalized() * maxChange;
    const QVector3D limitedTarget = current - change;

    const QVector3D temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    QVector3D output = limitedTarget + (change + temp) * decay;

    // Never past the target.
    if (QVector3D::dotProduct(target - current, output - target) > 0) {
        output = target;
        // The difference is zero, so the spring arrives at rest.
        velocity = (output - target) / deltaTime;
    }
    return output;
}
