#include "engine/Tween.h"

#include "engine/FrameClock.h"

#include <utility>

Tween::Tween(Id id, const FrameClock& clock, int64_t durationMicros, std::function<void(float)> apply,
             std::function<void()> onComplete)
    : id_(id),
      startMicros_(clock.timeMicros()),
      startFrame_(clock.frameCount()),
      durationMicros_(durationMicros),
      apply_(std::move(apply)),
      onComplete_(std::move(onComplete)) {}

void Tween::advance(const FrameClock& clock) {
    if (over_ || clock.frameCount() <= startFrame_)
        return;
    const int64_t elapsed = clock.timeMicros() - startMicros_;
    if (elapsed < durationMicros_) {
        apply_(static_cast<float>(static_cast<double>(elapsed) / static_cast<double>(durationMicros_)));
        return;
    }
    over_ = true;
    apply_(1.0f);
    if (onComplete_)
        onComplete_();
}
