/*
 * Runs the frame driver on the real Qt event loop and checks that it steps the scene, when its
 * first frames come, and that it refuses a rate of zero. The target rate is static and outlasts a
 * driver, so cases that change it put the default back.
 */
#include "SceneFixture.h"

#include "engine/Debug.h"
#include "engine/FrameDriver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <algorithm>

namespace {

class FrameLength : public Component {
public:
    float longest = 0.0f;

protected:
    // Keeps the longest frame length seen, so one overlong frame is not hidden by later short
    // ones.
    void OnUpdate() override { longest = std::max(longest, scene().clock().deltaTime()); }
};

using FrameDriverTest = SceneFixture;

TEST_F(FrameDriverTest, StepsTheSceneFromTheEventLoop) {
    auto* lengths = scene().createObject("lengths")->addComponent<FrameLength>();
    FrameDriver::SetTargetFrameRate(200);
    FrameDriver driver;
    driver.start();
    // Ends the loop if the driver does not step; the frame count check then fails instead of the
    // test hanging.
    const QDeadlineTimer deadline(10'000);
    while (scene().clock().frameCount() < 3 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    driver.stop();
    FrameDriver::SetTargetFrameRate(FrameDriver::DefaultFrameRate);
    EXPECT_GE(scene().clock().frameCount(), 3);
    EXPECT_LE(lengths->longest, 0.25f);
}

TEST_F(FrameDriverTest, RunsTheFirstFrameAtOnceAndTheNextAfterAnInterval) {
    // At one frame a second, a second frame within the test would be a tick of the interval.
    FrameDriver::SetTargetFrameRate(1);
    FrameDriver driver;
    driver.start();
    QCoreApplication::processEvents();
    // Counts are stored and checked after the driver is stopped and the rate restored.
    const int64_t afterFirstTurn = scene().clock().frameCount();
    QCoreApplication::processEvents();
    const int64_t afterSecondTurn = scene().clock().frameCount();
    driver.stop();
    FrameDriver::SetTargetFrameRate(FrameDriver::DefaultFrameRate);
    EXPECT_EQ(afterFirstTurn, 1);
    EXPECT_EQ(afterSecondTurn, 1);
}

TEST_F(FrameDriverTest, RefusesAFrameRateOutOfRange) {
    // Capturing starts before the call, so the warning it logs is caught.
    Debug::Capture capture;
    FrameDriver::SetTargetFrameRate(0);
    EXPECT_EQ(FrameDriver::TargetFrameRate(), FrameDriver::DefaultFrameRate);
    EXPECT_TRUE(capture.containsAt(Debug::Level::Warning, "frame rate 0"));
}

}  // namespace
