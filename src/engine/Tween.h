#pragma once

#include <cstdint>
#include <functional>

class FrameClock;

// One running tween on the frame clock: it drives a progress from 0 to 1 over its duration of
// game time and hands it to `apply`; at the end it applies 1 and runs its completion.
class Tween {
public:
    using Id = uint64_t;

    Tween(Id id, const FrameClock& clock, int64_t durationMicros, std::function<void(float)> apply,
          std::function<void()> onComplete);

    Id id() const { return id_; }
    bool isOver() const { return over_; }
    void stop() { over_ = true; }
    // Applies the progress at the clock's time, from the frame after the tween started.
    void advance(const FrameClock& clock);

private:
    Id id_;
    int64_t startMicros_;
    int64_t startFrame_;
    int64_t durationMicros_;
    std::function<void(float)> apply_;
    std::function<void()> onComplete_;
    bool over_ = false;
};
