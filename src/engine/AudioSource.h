#pragma once

#include "engine/AudioClip.h"

#include <optional>

// One voice of the sound service: a clip, a volume and the play state. The platform's is
// MediaAudioSource; tests use a fake, so that no audio backend starts.
class AudioSource {
public:
    virtual ~AudioSource() = default;

    virtual void setClip(std::optional<AudioClip> clip) = 0;
    virtual const std::optional<AudioClip>& clip() const = 0;
    virtual void setVolume(float volume) = 0;
    virtual float volume() const = 0;
    // From the start of the clip.
    virtual void play() = 0;
    // On from where it was paused.
    virtual void unPause() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    // The play position in seconds.
    virtual double time() const = 0;
    // Whether a clip starts again at its end (the ambience); off unless told.
    virtual void setLooping(bool looping) { looping_ = looping; }
    bool looping() const { return looping_; }

private:
    bool looping_ = false;
};
