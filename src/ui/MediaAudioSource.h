#pragma once

#include "engine/AudioSource.h"

#include <cstdint>
#include <memory>

class AudioThread;

// An audio source on QtMultimedia. The media player lives on the audio thread and is made there
// only when something is played, so setting a clip or a volume never starts an audio backend and
// no call here waits for the audio system: the source answers from what it was told, and from what
// the player last reported of its position and of a clip that played to its end.
class MediaAudioSource : public AudioSource {
public:
    explicit MediaAudioSource(std::shared_ptr<AudioThread> thread);
    ~MediaAudioSource() override;

    void setClip(std::optional<AudioClip> clip) override;
    const std::optional<AudioClip>& clip() const override { return clip_; }
    void setVolume(float volume) override;
    float volume() const override { return volume_; }
    void play() override;
    void unPause() override;
    void pause() override;
    void stop() override;
    bool isPlaying() const override;
    double time() const override;
    void setLooping(bool looping) override;

    // The audio thread's side: the player and what it reports.
    struct Voice;

private:
    // Plays the clip from its start, or on from where it was paused.
    void Start(bool fromStart);

    std::shared_ptr<AudioThread> thread_;
    std::shared_ptr<Voice> voice_;
    std::optional<AudioClip> clip_;
    // The clip's file, found at its first start: an effect plays again and again.
    std::optional<std::string> file_;
    float volume_ = 1;
    bool playing_ = false;
    // Numbers each play and unpause, so that the end of an earlier clip is never taken for this one's.
    std::uint64_t start_ = 0;
};
