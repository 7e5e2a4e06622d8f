#include "engine/FrameDriver.h"

#include "engine/Debug.h"
#include "engine/GuardedCall.h"
#include "engine/Scene.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr qint64 MaxFrameNanoseconds = 250'000'000;

bool& runInBackground() {
    static bool runs = true;
    return runs;
}

int& targetFrameRate() {
    static int framesPerSecond = FrameDriver::DefaultFrameRate;
    return framesPerSecond;
}

}  // namespace

void FrameDriver::SetTargetFrameRate(int framesPerSecond) {
    if (framesPerSecond < 1 || framesPerSecond > 1000) {
        Debug::LogWarning("FrameDriver: frame rate " + std::to_string(framesPerSecond) + " is refused");
        return;
    }
    targetFrameRate() = framesPerSecond;
}

int FrameDriver::TargetFrameRate() {
    return targetFrameRate();
}

void FrameDriver::SetRunInBackground(bool runs) {
    runInBackground() = runs;
}

bool FrameDriver::RunInBackground() {
    return runInBackground();
}

FrameDriver::FrameDriver() {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
}

void FrameDriver::start() {
    matchTargetFrameRate();
    sinceLastFrame_.start();
    timer_.start();
    // The first frame runs as soon as the event loop does, not one interval later.
    QMetaObject::invokeMethod(
        &timer_,
        [this] {
            if (timer_.isActive())
                tick();
        },
        Qt::QueuedConnection);
}

void FrameDriver::stop() {
    timer_.stop();
}

void FrameDriver::matchTargetFrameRate() {
    const int interval = static_cast<int>(std::lround(1000.0 / TargetFrameRate()));
    if (timer_.interval() != interval)
        timer_.setInterval(interval);
}

void FrameDriver::tick() {
    matchTargetFrameRate();
    const bool active = QGuiApplication::applicationState() == Qt::ApplicationActive;
    wasActive_ = wasActive_ || active;
    // Paused once the app has lost the focus it had; the time away is not a long frame.
    if (!runInBackground() && wasActive_ && !active) {
        sinceLastFrame_.restart();
        return;
    }
    const qint64 elapsed = std::min(sinceLastFrame_.nsecsElapsed(), MaxFrameNanoseconds);
    sinceLastFrame_.restart();
    // The scene guards every game callback; this catches what escapes the frame machinery itself.
    GuardedCall([] { return "frame"; }, [elapsed] { Scene::current().step(static_cast<double>(elapsed) / 1.0e9); });
}
