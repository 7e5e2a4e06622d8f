/*
 * Keeps the state of a playback in plain fields and plays no sound: time stands still until the
 * test moves it, so a clip never ends by itself.
 */
#pragma once

#include "engine/AudioSource.h"

#include <optional>
#include <utility>

// An audio source that only records what it is told; the play position is set by the test.
class FakeAudioSource : public AudioSource {
public:
    void setClip(std::optional<AudioClip> clip) override {
        clip_ = std::move(clip);
        playing_ = false;
        time_ = 0;
    }
    const std::optional<AudioClip>& clip() const override { return clip_; }
    void setVolume(float volume) override { volume_ = volume; }
    float volume() const override { return volume_; }
    void play() override {
        // Without a clip the source stays stopped, yet the call still counts as a start.
        playing_ = clip_.has_value();
        time_ = 0;
        ++starts;
    }
    void unPause() override {
        // Unlike play(), the position is kept: paused at 2.5, it goes on from 2.5.
        playing_ = clip_.has_value();
        ++resumes;
    }
    void pause() override {
        playing_ = false;
        ++pauses;
    }
    void stop() override {
        playing_ = false;
        time_ = 0;
    }
    bool isPlaying() const override { return playing_; }
    double time() const override { return time_; }

    void setTime(double seconds) { time_ = seconds; }

    int starts = 0;
    int resumes = 0;
    int pauses = 0;

private:
    std::optional<AudioClip> clip_;
    float volume_ = 1;
    bool playing_ = false;
    double time_ = 0;
};
