#pragma once

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/SceneInstance.h"
#include "engine/Subscription.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AudioThread;
struct SoundCued;

// The sound service: music (songs one after another, or the win or fail tune) and the ambience of a
// running party, on sources of their own. It lives for the whole run, across screen changes. Its
// clips ("Sounds/...") and songs (every clip of "Music") are loaded at creation. It follows the
// user's volumes as the settings apply them. The platform's audio system is set up only when told
// (OpenAudio, after the window's first paint): what is played before then waits and plays then.
class SoundManager : public SceneInstance<SoundManager> {
public:
    using SourceMaker = std::function<std::unique_ptr<AudioSource>()>;

    // The platform's sources unless told otherwise (tests give fakes).
    explicit SoundManager(const SourceMaker& makeSource = {});

    // Sets up the platform's audio system, once; nothing for sources of another kind.
    void OpenAudio();

    std::vector<AudioClip> songs;
    std::optional<AudioClip> winSound;
    std::optional<AudioClip> failSound;
    std::optional<AudioClip> clickSound;
    std::optional<AudioClip> step1Sound;
    std::optional<AudioClip> step2Sound;
    std::optional<AudioClip> beepSound;
    std::optional<AudioClip> moneySound;
    std::optional<AudioClip> messageSound;
    std::optional<AudioClip> environmentSound;

    // A one-shot effect at the user's effect volume on a source of the pool, cut after 0.5 s. The
    // pool grows when every source is busy; sources are never destroyed. No clip, no sound.
    void PlaySound(const std::optional<AudioClip>& clip);
    void PlayClick() { PlaySound(clickSound); }
    void PlayBeep() { PlaySound(beepSound); }
    void PlayMessage() { PlaySound(messageSound); }
    void PlayMoney() { PlaySound(moneySound); }
    // Token steps alternate between the two step clips.
    void PlayStep(int32_t stepNumber) { PlaySound(stepNumber % 2 != 0 ? step2Sound : step1Sound); }
    std::size_t freeEffectSources() const { return pool_.size(); }

    // Sets the clip on the music source; at a music volume above 0 it plays from the start and the
    // end-of-song call is armed for its length. No clip, no change.
    void PlayMusic(const std::optional<AudioClip>& clip);
    // A song other than the one on the music source, drawn at random; the same one when no other exists.
    void PlayRandomSong();
    // When a clip has played to its end: the game-over tunes repeat, songs follow one another.
    void EndOfSongEvent();
    // The game-over tunes as music; they repeat until stopped.
    void PlayWinMusic() { PlayMusic(winSound); }
    void PlayFailMusic() { PlayMusic(failSound); }
    // Ends a game-over tune for good and goes back to the songs: the tune never plays on into the
    // next party.
    void StopPlayGameOverMusic();
    // The clip on the music source is the win or the fail tune.
    bool gameOverMusic() const;

    // 0 pauses the music and cancels the end-of-song call; above 0 a paused clip plays on and the
    // call is armed for what remains of it.
    void SetMusicVolume(float volume);
    // 0 pauses the ambience; above 0 it plays again (in a party).
    void SetEnvironmentVolume(float volume);
    // The ambience of a running party, unless it plays already or its volume is 0.
    void PlayEnvironment();
    void StopEnvironment();

    const AudioSource& musicSource() const { return *musicSource_; }
    const AudioSource& environmentSource() const { return *environmentSource_; }

protected:
    void OnCreate() override;
    void OnFirstRun() override;

private:
    void PlayCue(const SoundCued& notice);
    void ArmEndOfSong(double seconds);
    Task ReturnToPool(AudioSource* source);

    // The platform sources' thread, none for sources of another kind.
    std::shared_ptr<AudioThread> audioThread_;
    std::unique_ptr<AudioSource> musicSource_;
    std::unique_ptr<AudioSource> environmentSource_;
    SourceMaker makeSource_;
    std::vector<std::unique_ptr<AudioSource>> effectSources_;
    std::deque<AudioSource*> pool_;
    Subscription musicVolume_;
    Subscription environmentVolume_;
    Subscription soundCued_;
};
