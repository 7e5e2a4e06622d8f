#pragma once

#include <cstdint>
#include <functional>

class FrameClock;

// How a tween's progress is shaped within one leg.
enum class TweenEase { Linear, OutQuad };

// A tween's legs: how many times the duration is run, and whether every second leg runs backwards
// (back and forth) or each starts again at the beginning.
struct TweenLoops {
    // 0 runs for ever, until the tween is stopped or completed.
    int32_t count = 1;
    bool yoyo = false;
    TweenEase ease = TweenEase::Linear;
};

// One running tween on the frame clock: it drives a progress from 0 to 1 over its duration of
// game time and hands it to `apply`; at the end of its last leg it applies that leg's end and runs
// its completion.
class Tween {
public:
    using Id = uint64_t;

    Tween(Id id, const FrameClock& clock, int64_t durationMicros, std::function<void(float)> apply,
          std::function<void()> onComplete, TweenLoops loops = {});

    Id id() const { return id_; }
    bool isOver() const { return over_; }
    void stop() { over_ = true; }
    // Jumps to the end of the last leg (an endless one: the end of a forward leg) and runs the
    // completion; nothing on a tween that is over.
    void complete();
    // Applies the progress at the clock's time, from the frame after the tween started.
    void advance(const FrameClock& clock);

private:
    // The shaped progress at a point of a leg.
    float LegProgress(int64_t leg, float within) const;

    Id id_;
    int64_t startMicros_;
    int64_t startFrame_;
    int64_t durationMicros_;
    std::function<void(float)> apply_;
    std::function<void()> onComplete_;
    TweenLoops loops_;
    bool over_ = false;
};
