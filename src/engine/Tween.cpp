/*
 * Turns elapsed game time into a leg and a progress within it, passes the shaped value to the
 * callback, and finishes through complete() once all legs have run.
 */
#include "engine/Tween.h"

#include "engine/FrameClock.h"

#include <utility>

Tween::Tween(Id id, const FrameClock& clock, int64_t durationMicros, std::function<void(float)> apply,
             std::function<void()> onComplete, TweenLoops loops)
    : id_(id),
      startMicros_(clock.timeMicros()),
      startFrame_(clock.frameCount()),
      durationMicros_(durationMicros),
      apply_(std::move(apply)),
      onComplete_(std::move(onComplete)),
      loops_(loops) {
    if (loops_.count < 0)
        loops_.count = 1;
}

namespace {

float Shaped(TweenEase ease, float t) {
    return ease == TweenEase::OutQuad ? t * (2.0f - t) : t;
}

}  // namespace

float Tween::LegProgress(int64_t leg, float within) const {
    // Legs count from 0, so the odd ones run back.
    const bool backwards = loops_.yoyo && leg % 2 == 1;
    return Shaped(loops_.ease, backwards ? 1.0f - within : within);
}

void Tween::complete() {
    if (over_)
        return;
    // Set before the callbacks, so a complete() from inside them returns at once.
    over_ = true;
    // With yoyo and two legs, the last is leg 1, which ends at 0.
    apply_(LegProgress(loops_.count == 0 ? 0 : loops_.count - 1, 1.0f));
    if (onComplete_)
        onComplete_();
}

void Tween::advance(const FrameClock& clock) {
    if (over_ || clock.frameCount() <= startFrame_)
        return;
    const int64_t elapsed = clock.timeMicros() - startMicros_;
    const bool endless = loops_.count == 0;
    // A duration of 100 with 3 legs at elapsed 250 gives leg 2, progress 0.5. A zero duration
    // completes at once, even when endless.
    if (durationMicros_ > 0 && (endless || elapsed < durationMicros_ * loops_.count)) {
        const int64_t leg = elapsed / durationMicros_;
        const int64_t within = elapsed - leg * durationMicros_;
        apply_(
            LegProgress(leg, static_cast<float>(static_cast<double>(within) / static_cast<double>(durationMicros_))));
        return;
    }
    complete();
}
