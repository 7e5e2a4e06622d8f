#pragma once

#include <QThread>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

class QObject;

// The audio system's own thread. Every call into it (opening a clip, starting, pausing) runs
// there, in the order posted, so that an audio system that is slow to answer, or never answers
// (a sound server that accepts and then says nothing), never holds a frame. A job that waits
// longer than the bound gives the audio system up: one log line, and from then on nothing more
// is run, so the game plays on silently.
//
// The audio system may be opened later than the thread is made: the jobs posted until then are kept,
// in order, and run once it is opened, so that setting it up never delays the program's start.
class AudioThread {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    enum class Start { Now, WhenOpened };

    static constexpr std::chrono::milliseconds kDefaultBound{3000};

    explicit AudioThread(std::chrono::milliseconds bound = kDefaultBound, Clock now = &std::chrono::steady_clock::now,
                         Start start = Start::Now);
    // Runs what was posted, then stops the thread; a thread still held by the audio system after
    // the bound is left to the end of the process (logged).
    ~AudioThread();
    AudioThread(const AudioThread&) = delete;
    AudioThread& operator=(const AudioThread&) = delete;

    // Queues the job for the audio thread and returns at once; nothing once given up.
    void post(std::function<void()> job);
    // Starts the thread, with the jobs kept until now; nothing when it runs already.
    void open();
    // False once the audio system is given up.
    bool answering();

private:
    struct Posted {
        std::uint64_t number;
        std::chrono::steady_clock::time_point at;
    };

    void GiveUpWhenStalled();
    void Send(std::function<void()> job);

    std::chrono::milliseconds bound_;
    Clock now_;
    QThread* thread_;
    QObject* context_;
    bool opened_ = false;
    // Posted before it was opened, oldest first.
    std::deque<std::function<void()>> kept_;
    // The jobs posted and not yet seen done, oldest first (frame thread only).
    std::deque<Posted> waiting_;
    std::uint64_t posted_ = 0;
    std::shared_ptr<std::atomic<std::uint64_t>> done_ = std::make_shared<std::atomic<std::uint64_t>>(0);
    std::shared_ptr<std::atomic<bool>> givenUp_ = std::make_shared<std::atomic<bool>>(false);
};
