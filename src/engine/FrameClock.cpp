/*
 * Keeps game time as whole microseconds: beginFrame adds a frame's length to the running time and
 * to an accumulator, from which takeFixedSteps then draws whole fixed steps.
 */
#include "engine/FrameClock.h"

#include "engine/Debug.h"

#include <cmath>

namespace {
// About eleven days; keeps a wait of any length from overflowing the clock.
constexpr double MaxSeconds = 1.0e6;
}  // namespace

int64_t FrameClock::ToMicros(double seconds) {
    if (!std::isfinite(seconds)) {
        Debug::LogWarning("FrameClock: a duration that is not a number counts as 0");
        return 0;
    }
    if (seconds <= 0.0)
        return 0;
    // Capped before the conversion, so 2.0e6 seconds gives 1,000,000,000,000 microseconds.
    return std::llround(std::fmin(seconds, MaxSeconds) * 1.0e6);
}

float FrameClock::deltaTime() const {
    return static_cast<float>(static_cast<double>(deltaMicros_) / 1.0e6);
}

double FrameClock::time() const {
    return static_cast<double>(timeMicros_) / 1.0e6;
}

void FrameClock::beginFrame(int64_t micros) {
    ++frameCount_;
    deltaMicros_ = micros;
    timeMicros_ += micros;
    fixedAccumulatorMicros_ += micros;
}

int FrameClock::takeFixedSteps() {
    // With 50000 accumulated this gives 2 steps and leaves 10000 for later frames.
    const int64_t steps = fixedAccumulatorMicros_ / FixedStepMicros;
    fixedAccumulatorMicros_ -= steps * FixedStepMicros;
    return static_cast<int>(steps);
}
