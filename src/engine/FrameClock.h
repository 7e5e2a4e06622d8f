#pragma once

#include <cstdint>

// Game time of the frame loop. Kept in whole microseconds so that waits are exact: a wait of 0.5 s
// at 40 frames a second ends exactly 20 frames later, whatever frame it started in.
class FrameClock {
public:
    static constexpr int64_t FixedStepMicros = 20000;
    // The duration of one fixed step, for OnFixedStep (deltaTime stays the frame's).
    static constexpr float FixedDeltaTime = 0.02f;

    // Seconds to microseconds, rounded to the nearest; a negative or non-finite duration is 0.
    static int64_t ToMicros(double seconds);

    // The duration of the current frame in seconds.
    float deltaTime() const;
    // Seconds of game time from the start to the current frame.
    double time() const;
    // Frames begun so far; the first frame is 1.
    int64_t frameCount() const { return frameCount_; }
    int64_t deltaMicros() const { return deltaMicros_; }
    int64_t timeMicros() const { return timeMicros_; }

    // Starts the next frame, which lasts the given microseconds.
    void beginFrame(int64_t micros);
    // How many fixed steps the time accumulated so far covers; they are taken from the accumulator.
    int takeFixedSteps();

private:
    int64_t frameCount_ = 0;
    int64_t deltaMicros_ = 0;
    int64_t timeMicros_ = 0;
    int64_t fixedAccumulatorMicros_ = 0;
};
