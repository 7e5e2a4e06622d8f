#pragma once

#include "ui/AudioSource.h"

#include <memory>

class QAudioOutput;
class QMediaPlayer;

// An audio source on QtMultimedia. The media player is made only when something is played, so
// setting a clip or a volume never starts an audio backend.
class MediaAudioSource : public AudioSource {
public:
    MediaAudioSource();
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

private:
    QMediaPlayer& player();

    std::optional<AudioClip> clip_;
    float volume_ = 1;
    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
};
