#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

class FrameClock;

// A frame-stepped task: a C++20 coroutine that a component starts with `Component::startTask` and
// that waits with `co_await nextFrame()`, `co_await seconds(s)` or `co_await until(condition)`.
// It belongs to its component: when the component is destroyed its frame is destroyed, never resumed.
//
// g++ 12: write tasks as member or free functions taking their parameters by value (a reference
// would outlive its object across a wait), never as coroutine lambdas with captures, and keep
// `co_await` out of complex expressions.
class Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // What a suspended task waits for: a later frame, and a game time, and a condition that holds.
    struct Wait {
        int64_t armedFrame = 0;
        int64_t resumeAtMicros = 0;
        std::function<bool()> condition;
    };

    struct promise_type {
        Wait wait;
        std::exception_ptr error;

        Task get_return_object() noexcept { return Task(Handle::from_promise(*this)); }
        // Suspended at creation: the owning component runs the first step when it takes the task.
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    Task(Task&& other) noexcept;
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    bool done() const { return !handle_ || handle_.done(); }
    // Whether the wait is over in the clock's current frame. A condition that throws ends the task.
    bool isReady(const FrameClock& clock);
    // Runs the task up to its next wait; an exception it threw comes out here, and the task is done.
    void resume();

private:
    explicit Task(Handle handle) : handle_(handle) {}
    void release();

    Handle handle_;
};

// The awaitables; reached as `nextFrame()`, `seconds(s)` and `until(c)` inside a component's tasks.
struct NextFrameWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle task) const;
    void await_resume() const noexcept {}
};

struct SecondsWait {
    int64_t micros;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle task) const;
    void await_resume() const noexcept {}
};

// Goes on at once when the condition already holds; otherwise tests it once a frame.
struct UntilWait {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Task::Handle task);
    void await_resume() const noexcept {}
};
