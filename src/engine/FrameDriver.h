#pragma once

#include <QElapsedTimer>
#include <QTimer>

// Drives the current scene in real time: one frame per tick of a timer at the target frame rate,
// each frame as long as the time since the previous one (at most a quarter of a second, so a stall
// does not turn into a burst of fixed steps). Tests step the scene by hand instead.
class FrameDriver {
public:
    static constexpr int DefaultFrameRate = 40;

    // Takes effect from the next tick.
    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();
    // Off: no frame runs while the app, once active, has lost the focus.
    static void SetRunInBackground(bool runs);
    static bool RunInBackground();

    FrameDriver();
    // The first frame comes at once, the next ones at the frame rate.
    void start();
    void stop();

private:
    void tick();
    void matchTargetFrameRate();

    QTimer timer_;
    QElapsedTimer sinceLastFrame_;
    bool wasActive_ = false;
};
