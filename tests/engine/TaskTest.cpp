/*
 * Checks coroutine tasks that belong to a component, on a scene whose frames are stepped by hand.
 * Each test adds a Waiter to a new object, gets one or more of its coroutines started and then
 * reads the frame number, step count or flags they left behind. Half a second is twenty frames
 * here, so the expected numbers rest on forty frames a second.
 */
#include "SceneFixture.h"

#include "engine/Debug.h"

#include <stdexcept>

namespace {

// Sets a flag when the coroutine frame that holds it is destroyed.
struct FrameGuard {
    // Points at a flag outside the coroutine frame, so the flag can still be read after the frame
    // is gone.
    bool* destroyed;
    ~FrameGuard() { *destroyed = true; }
};

class Waiter : public Component {
public:
    int64_t startFrame = -1;
    // Stays -1 until a wait ends, so a test can tell "not resumed yet" from a real frame number.
    int64_t resumedAt = -1;
    int steps = 0;
    bool ready = false;

    Task waitSeconds(double wait) {
        co_await seconds(wait);
        resumedAt = scene().clock().frameCount();
    }
    Task countFrames() {
        for (;;) {
            ++steps;
            co_await nextFrame();
        }
    }
    Task waitUntilReady() {
        co_await until([this] { return ready; });
        resumedAt = scene().clock().frameCount();
    }
    Task guarded(bool* frameDestroyed, bool* resumed) {
        FrameGuard guard{frameDestroyed};
        co_await seconds(1.0);
        *resumed = true;
    }
    Task failing() {
        co_await nextFrame();
        throw std::runtime_error("task failed");
    }

protected:
    // Starts the wait from inside the chosen frame's update. The default startFrame of -1 matches
    // no frame, so tests that start their own tasks get no extra one.
    void OnUpdate() override {
        if (scene().clock().frameCount() == startFrame)
            startTask(waitSeconds(0.5));
    }
};

using TaskTest = SceneFixture;

TEST_F(TaskTest, HalfSecondWaitResumesExactlyTwentyFramesLater) {
    // With start 7, frame 26 must still find the task waiting and frame 27 must resume it. A large
    // start such as 99999 would expose an end time that drifts with rounding.
    for (int64_t start : {1, 2, 7, 39, 40, 1000, 99999}) {
        SCOPED_TRACE(start);
        restart();
        auto* waiter = scene().createObject("waiter")->addComponent<Waiter>();
        waiter->startFrame = start;
        stepFrames(static_cast<int>(start) + 19);
        EXPECT_EQ(waiter->resumedAt, -1);
        stepFrames(1);
        EXPECT_EQ(waiter->resumedAt, start + 20);
    }
}

TEST_F(TaskTest, FirstStepRunsAtOnceAndNextFrameResumesOncePerFrame) {
    auto* waiter = scene().createObject("waiter")->addComponent<Waiter>();
    waiter->startTask(waiter->countFrames());
    // startTask itself runs the body up to its first co_await, before any frame is stepped; three
    // frames then bring the count to 4.
    EXPECT_EQ(waiter->steps, 1);
    stepFrames(3);
    EXPECT_EQ(waiter->steps, 4);
}

TEST_F(TaskTest, UntilTestsItsConditionEachFrameAndGoesOnAtOnceWhenItHolds) {
    auto* waiter = scene().createObject("waiter")->addComponent<Waiter>();
    waiter->startTask(waiter->waitUntilReady());
    stepFrames(3);
    EXPECT_EQ(waiter->resumedAt, -1);
    waiter->ready = true;
    stepFrames(1);
    EXPECT_EQ(waiter->resumedAt, 4);
    waiter->resumedAt = -1;
    // The condition already holds, so the task passes its co_await inside startTask and records
    // frame 4 again with no frame stepped.
    waiter->startTask(waiter->waitUntilReady());
    EXPECT_EQ(waiter->resumedAt, 4);
}

TEST_F(TaskTest, TaskDiesWithItsComponentAndIsNeverResumed) {
    enum class Ending { DestroyObject, DestroyComponent, DestroyObjectNow };
    for (Ending ending : {Ending::DestroyObject, Ending::DestroyComponent, Ending::DestroyObjectNow}) {
        SCOPED_TRACE(static_cast<int>(ending));
        restart();
        bool frameDestroyed = false;
        bool resumed = false;
        auto* waiter = scene().createObject("waiter")->addComponent<Waiter>();
        waiter->startTask(waiter->guarded(&frameDestroyed, &resumed));
        stepFrames(1);
        switch (ending) {
            case Ending::DestroyObject:
                waiter->gameObject()->destroy();
                break;
            case Ending::DestroyComponent:
                waiter->destroy();
                break;
            case Ending::DestroyObjectNow:
                waiter->gameObject()->destroyNow();
                break;
        }
        // destroy() gets one frame to take effect; destroyNow() goes through the same step so that
        // the three endings share their checks.
        stepFrames(1);
        EXPECT_TRUE(frameDestroyed);
        // Sixty frames are a second and a half, well past the one-second wait, so a task left
        // alive would have set the flag by now.
        stepFrames(60);
        EXPECT_FALSE(resumed);
    }
}

TEST_F(TaskTest, TasksWaitWhileTheirObjectIsInactive) {
    auto* waiter = scene().createObject("waiter")->addComponent<Waiter>();
    waiter->startTask(waiter->countFrames());
    waiter->gameObject()->setActive(false);
    stepFrames(3);
    EXPECT_EQ(waiter->steps, 1);
    waiter->gameObject()->setActive(true);
    // Frames spent inactive are not made up afterwards: the count goes from 1 to 2, not to 5.
    stepFrames(1);
    EXPECT_EQ(waiter->steps, 2);
}

TEST_F(TaskTest, AnExceptionEndsTheTaskWithALogLine) {
    auto* waiter = scene().createObject("waiter")->addComponent<Waiter>();
    waiter->startTask(waiter->failing());
    waiter->startTask(waiter->countFrames());
    // Capturing may begin after startTask because failing() throws only when the next frame
    // resumes it.
    Debug::Capture capture;
    stepFrames(3);
    EXPECT_EQ(capture.count("task failed"), 1);
    EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "Waiter::task on 'waiter'"));
    // The other task on the same component keeps going after the exception: one step at the start
    // and three from the frames.
    EXPECT_EQ(waiter->steps, 4);
}

}  // namespace
