/*
 * Checks that sound runs on a thread of its own and can never hold up the game. Jobs go into a
 * queue and run in order; if the audio system leaves them unanswered for longer than the bound, it
 * is given up with a single log line and later jobs are dropped. The stuck cases block the thread
 * with a first job and move a clock by hand, so no test has to wait out the 3 s.
 */
#include "ui/AudioThread.h"

#include "engine/Debug.h"
#include "engine/Scene.h"
#include "ui/MediaAudioSource.h"
#include "ui/SoundManager.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr const char* kGivenUp = "the game plays on without sound";

// An audio system that holds its thread until the test lets it go, on a clock the test moves:
// what a sound server that accepts and never answers does to the calls into it.
class StuckAudioSystem {
public:
    // The clock reads this object's now, so the object must stay in place while the thread can
    // still ask for the time.
    StuckAudioSystem() : thread(std::make_shared<AudioThread>(3000ms, [this] { return now; })) {
        // A shared future can be copied along with the job that holds it, which a plain future
        // cannot.
        thread->post([held = released.get_future().share()] { held.wait(); });
    }
    // Without the release, the thread would stay blocked in its first job for good.
    ~StuckAudioSystem() { Release(); }

    void Release() {
        // Both a test and the destructor may call this, and setting a promise a second time
        // throws.
        if (!releasedOnce) {
            released.set_value();
            releasedOnce = true;
        }
    }

    // Declared before the thread, so that the clock and the promise exist before it starts and are
    // destroyed after this handle to it.
    std::chrono::steady_clock::time_point now{};
    std::promise<void> released;
    bool releasedOnce = false;
    std::shared_ptr<AudioThread> thread;
};

TEST(AudioThread, JobsRunInTheOrderPostedOnAThreadOfTheirOwn) {
    AudioThread audio;
    std::vector<int> order;
    std::thread::id ranOn;
    std::promise<void> done;
    for (int i = 0; i < 5; ++i)
        audio.post([&order, &ranOn, i] {
            order.push_back(i);
            ranOn = std::this_thread::get_id();
        });
    // Also makes reading order and ranOn valid: all five writes are over before the wait returns.
    audio.post([&done] { done.set_value(); });
    done.get_future().wait();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_NE(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(audio.answering());
}

TEST(AudioThread, JobsPostedBeforeItIsOpenedWaitAndThenRunInOrderNoneLost) {
    AudioThread audio(AudioThread::kDefaultBound, &std::chrono::steady_clock::now, AudioThread::Start::WhenOpened);
    std::vector<int> order;
    for (int i = 0; i < 3; ++i)
        audio.post([&order, i] { order.push_back(i); });
    // Gives a thread that started too early the time to run a job and be noticed.
    std::this_thread::sleep_for(20ms);
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(audio.answering());
    audio.open();
    std::promise<void> done;
    audio.post([&order] { order.push_back(3); });
    audio.post([&done] { done.set_value(); });
    done.get_future().wait();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

// Kept until the opening, a job has not waited for the audio system: it is not given up for that wait.
TEST(AudioThread, AnAudioSystemOpenedLateIsNotTakenForAStuckOne) {
    std::chrono::steady_clock::time_point now{};
    Debug::Capture log;
    AudioThread audio(
        3000ms, [&now] { return now; }, AudioThread::Start::WhenOpened);
    std::promise<void> done;
    audio.post([] {});
    // Far beyond the 3 s bound, so counting from the posting would give the system up.
    now += 10s;
    audio.open();
    audio.post([&done] { done.set_value(); });
    done.get_future().wait();
    EXPECT_TRUE(audio.answering());
    EXPECT_EQ(log.count(kGivenUp), 0);
}

TEST(AudioThread, ASourceNeverWaitsForAStuckAudioSystemWhichIsGivenUpWithOneLogLine) {
    StuckAudioSystem audio;
    Debug::Capture log;
    {
        // The inner scope destroys the source while the audio thread is still blocked, so its
        // destructor must not wait either.
        MediaAudioSource source(audio.thread);
        source.setClip(AudioClip{"Music/song1", 10});
        source.setVolume(0.5f);
        source.play();
        // The source answers from its own state, since the stuck thread has played nothing.
        EXPECT_TRUE(source.isPlaying());
        // 2 s is within the bound of 3 s; the next advance makes it 4 s, and the first call after
        // that gives the system up.
        audio.now += 2s;
        source.pause();
        EXPECT_FALSE(source.isPlaying());
        EXPECT_TRUE(audio.thread->answering());
        EXPECT_EQ(log.count(kGivenUp), 0);

        audio.now += 2s;
        source.unPause();
        EXPECT_TRUE(source.isPlaying());
        EXPECT_FALSE(audio.thread->answering());
        EXPECT_EQ(log.count(kGivenUp), 1);
        // Calls after the giving up must return as well and add no second log line.
        source.stop();
        source.play();
    }
    bool ranAfter = false;
    audio.thread->post([&ranAfter] { ranAfter = true; });
    // The thread is free to run again from here, yet the job posted after the giving up must stay
    // dropped.
    audio.Release();
    audio.thread.reset();
    EXPECT_FALSE(ranAfter);
    EXPECT_EQ(log.count(kGivenUp), 1);
}

TEST(AudioThread, TheFirstSongAndTheEffectsNeverHoldAFrameOfAGameWithAStuckAudioSystem) {
    StuckAudioSystem audio;
    Debug::Capture log;
    std::shared_ptr<AudioThread> thread = audio.thread;
    // Each source the manager asks for gets the same stuck thread, so music and effects share one
    // queue.
    auto* sound = Scene::current().createObject("Sound")->addComponent<SoundManager>(
        [thread] { return std::make_unique<MediaAudioSource>(thread); });
    ASSERT_FALSE(sound->songs.empty());
    // The first run starts a song; every frame after it runs.
    for (int frame = 0; frame < 40; ++frame)
        Scene::current().step(0.025);
    EXPECT_TRUE(sound->musicSource().isPlaying());
    audio.now += 4s;
    for (int effect = 0; effect < 20; ++effect)
        sound->PlayClick();
    for (int frame = 0; frame < 40; ++frame)
        Scene::current().step(0.025);
    EXPECT_EQ(log.count(kGivenUp), 1);
    // Takes the scene down while the audio thread is still held, so the end of the sound manager
    // is covered too.
    Scene::resetCurrent();
}

}  // namespace
