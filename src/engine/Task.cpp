/*
 * Owns a coroutine's handle and decides when it goes on. Each awaitable writes a Wait into the
 * promise as the coroutine suspends, isReady() tests it against the clock, and resume() runs to
 * the next wait.
 */
#include "engine/Task.h"

#include "engine/Debug.h"
#include "engine/FrameClock.h"
#include "engine/Scene.h"

#include <string>
#include <utility>

Task::Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        release();
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

Task::~Task() {
    release();
}

void Task::release() {
    if (handle_)
        handle_.destroy();
    handle_ = nullptr;
}

bool Task::isReady(const FrameClock& clock) {
    if (done())
        return false;
    const Wait& wait = handle_.promise().wait;
    // A wait armed in frame 7 is ready from frame 8 at the earliest, even for zero seconds.
    if (clock.frameCount() <= wait.armedFrame || clock.timeMicros() < wait.resumeAtMicros)
        return false;
    if (!wait.condition)
        return true;
    try {
        return wait.condition();
    } catch (const std::exception& error) {
        Debug::LogError(std::string("Exception in a task's wait condition: ") + error.what());
    } catch (...) {
        Debug::LogError("Exception in a task's wait condition: unknown exception");
    }
    // Only after the condition has been left, since it lives in the promise destroyed here; done()
    // is true from now on.
    release();
    return false;
}

void Task::resume() {
    if (done())
        return;
    handle_.resume();
    if (std::exception_ptr error = std::exchange(handle_.promise().error, nullptr))
        std::rethrow_exception(error);
}

namespace {

Task::Wait& armedWait(Task::Handle task) {
    Task::Wait& wait = task.promise().wait;
    // Clears the previous wait, whose time or condition would otherwise hold up this one.
    wait = {};
    wait.armedFrame = Scene::current().clock().frameCount();
    return wait;
}

}  // namespace

void NextFrameWait::await_suspend(Task::Handle task) const {
    armedWait(task);
}

void SecondsWait::await_suspend(Task::Handle task) const {
    armedWait(task).resumeAtMicros = Scene::current().clock().timeMicros() + micros;
}

void UntilWait::await_suspend(Task::Handle task) {
    armedWait(task).condition = std::move(condition);
}
