/*
 * Plays music, ambience and short effects through three separate sets of sources. Songs are
 * chained by a timer, not by the source: starting a clip arms one call for its length, and that
 * call picks what follows. Volume notices and sound cues arrive through the notification hub,
 * while effects borrow a source from a pool and hand it back from a timed task. Pausing or
 * stopping the music must therefore also cancel the timer, or the next song would start
 * regardless.
 */
#include "ui/SoundManager.h"

#include "config/SettingsManager.h"
#include "engine/GameObject.h"
#include "engine/Notices.h"
#include "engine/NotificationHub.h"
#include "engine/Random.h"
#include "game/GameManager.h"
#include "ui/AssetNames.h"
#include "ui/AudioClipLoader.h"
#include "ui/AudioThread.h"
#include "ui/MediaAudioSource.h"

#include <algorithm>

namespace {

constexpr const char* endOfSongTimer = "EndOfSongEvent";
constexpr int effectPoolSize = 15;
constexpr double effectSeconds = 0.5;

// The platform's sources, all on one audio thread, which goes with the last of them.
SoundManager::SourceMaker MediaSources(const std::shared_ptr<AudioThread>& thread) {
    return [thread] { return std::make_unique<MediaAudioSource>(thread); };
}

}  // namespace

// The initialiser of makeSource_ reads audioThread_, which works because audioThread_ is declared
// first in the class. The music and ambience sources are declared before makeSource_, so they are
// made in the body, once it is set.
SoundManager::SoundManager(const SourceMaker& makeSource)
    : audioThread_(makeSource
                       ? nullptr
                       : std::make_shared<AudioThread>(AudioThread::kDefaultBound, &std::chrono::steady_clock::now,
                                                       AudioThread::Start::WhenOpened)),
      makeSource_(makeSource ? makeSource : MediaSources(audioThread_)) {
    musicSource_ = makeSource_();
    environmentSource_ = makeSource_();
    environmentSource_->setLooping(true);
    // effectSources_ owns the sources and pool_ only borrows the free ones. The borrowed pointers
    // stay valid when the vector grows, since each source is its own heap object.
    for (int i = 0; i < effectPoolSize; ++i) {
        effectSources_.push_back(makeSource_());
        pool_.push_back(effectSources_.back().get());
    }
}

void SoundManager::OpenAudio() {
    if (audioThread_)
        audioThread_->open();
}

void SoundManager::OnCreate() {
    gameObject()->setSurvivesScreenChange(true);
    musicVolume_ = NotificationHub::Global().Subscribe<MusicVolumeChanged>(
        [this](const MusicVolumeChanged& notice) { SetMusicVolume(notice.volume); });
    environmentVolume_ = NotificationHub::Global().Subscribe<EnvironmentVolumeChanged>(
        [this](const EnvironmentVolumeChanged& notice) { SetEnvironmentVolume(notice.volume); });
    soundCued_ = NotificationHub::Global().Subscribe<SoundCued>([this](const SoundCued& notice) { PlayCue(notice); });
    clickSound = AudioClipLoader::Load(AssetNames::kClickSound);
    step1Sound = AudioClipLoader::Load(AssetNames::kStep1Sound);
    step2Sound = AudioClipLoader::Load(AssetNames::kStep2Sound);
    beepSound = AudioClipLoader::Load(AssetNames::kBeepSound);
    moneySound = AudioClipLoader::Load(AssetNames::kMoneySound);
    messageSound = AudioClipLoader::Load(AssetNames::kMessageSound);
    winSound = AudioClipLoader::Load(AssetNames::kWinSound);
    failSound = AudioClipLoader::Load(AssetNames::kFailSound);
    environmentSound = AudioClipLoader::Load(AssetNames::kEnvironmentSound);
    songs = AudioClipLoader::LoadFolder(AssetNames::kMusicFolder);
}

void SoundManager::OnFirstRun() {
    PlayRandomSong();
}

void SoundManager::PlayCue(const SoundCued& notice) {
    switch (notice.cue) {
        case SoundCue::Beep:
            PlayBeep();
            break;
        case SoundCue::Message:
            PlayMessage();
            break;
        case SoundCue::Money:
            PlayMoney();
            break;
        case SoundCue::Step:
            PlayStep(notice.stepNumber);
            break;
    }
}

// The timer has one name, so cancelling first leaves a single pending call however often a clip is
// started. A negative time counts as 0.
void SoundManager::ArmEndOfSong(double seconds) {
    cancelInvoke(endOfSongTimer);
    invoke(endOfSongTimer, std::max(seconds, 0.0), [this] { EndOfSongEvent(); });
}

void SoundManager::PlayMusic(const std::optional<AudioClip>& clip) {
    if (!clip)
        return;
    musicSource_->setClip(clip);
    // At volume 0 the clip is only put in place, with no timer. SetMusicVolume starts it and arms
    // the timer once the volume rises.
    if (musicSource_->volume() > 0) {
        musicSource_->play();
        ArmEndOfSong(clip->lengthSeconds);
    }
}

void SoundManager::PlayRandomSong() {
    if (songs.empty())
        return;
    const std::optional<AudioClip>& current = musicSource_->clip();
    // With no current clip every song counts as different, so the first draw stands.
    const bool anotherExists =
        std::any_of(songs.begin(), songs.end(), [&](const AudioClip& song) { return song != current; });
    // Drawn again until it differs from the current clip; when every song is the current one, it
    // plays again rather than drawing for ever.
    const int32_t count = static_cast<int32_t>(songs.size());
    std::size_t index = static_cast<std::size_t>(Random::Presentation().Range(0, count));
    while (anotherExists && songs[index] == current)
        index = static_cast<std::size_t>(Random::Presentation().Range(0, count));
    PlayMusic(songs[index]);
}

void SoundManager::EndOfSongEvent() {
    const std::optional<AudioClip>& current = musicSource_->clip();
    // Two empty optionals compare equal, so without the first check a source with no clip would
    // match a winSound that failed to load, and no song would follow.
    if (current && current == winSound)
        PlayMusic(winSound);
    else if (current && current == failSound)
        PlayMusic(failSound);
    else
        PlayRandomSong();
}

void SoundManager::StopPlayGameOverMusic() {
    if (!gameOverMusic())
        return;
    // Stopped explicitly because at volume 0 PlayRandomSong only swaps the clip. The timer is
    // cancelled before that call, which may arm a new one.
    musicSource_->stop();
    cancelInvoke(endOfSongTimer);
    PlayRandomSong();
}

bool SoundManager::gameOverMusic() const {
    const std::optional<AudioClip>& current = musicSource_->clip();
    return current && (current == winSound || current == failSound);
}

void SoundManager::SetMusicVolume(float volume) {
    musicSource_->setVolume(volume);
    if (volume <= 0) {
        musicSource_->pause();
        cancelInvoke(endOfSongTimer);
        return;
    }
    const std::optional<AudioClip>& clip = musicSource_->clip();
    // Music already playing keeps its timer, so moving the volume from 0.3 to 0.6 changes nothing
    // else. A 180 s clip paused at 50 s gets a timer of 130 s.
    if (!musicSource_->isPlaying() && clip) {
        const double remaining = clip->lengthSeconds - musicSource_->time();
        musicSource_->unPause();
        ArmEndOfSong(remaining);
    }
}

void SoundManager::SetEnvironmentVolume(float volume) {
    // Set before PlayEnvironment, which reads the volume back from the source and does nothing at
    // 0.
    environmentSource_->setVolume(volume);
    if (volume <= 0)
        environmentSource_->pause();
    else
        PlayEnvironment();
}

void SoundManager::PlayEnvironment() {
    const GameManager* game = GameManager::instance();
    if (!game || game->state == GameState::NoGame)
        return;
    if (environmentSource_->isPlaying() || environmentSource_->volume() <= 0)
        return;
    environmentSource_->setClip(environmentSound);
    environmentSource_->play();
}

void SoundManager::StopEnvironment() {
    environmentSource_->stop();
    environmentSource_->setClip(std::nullopt);
}

void SoundManager::PlaySound(const std::optional<AudioClip>& clip) {
    if (!clip)
        return;
    // With 15 sources at the start, a sixteenth effect while all are out adds one, which later
    // joins the pool for good.
    if (pool_.empty()) {
        effectSources_.push_back(makeSource_());
        pool_.push_back(effectSources_.back().get());
    }
    AudioSource* source = pool_.front();
    pool_.pop_front();
    const SettingsManager* settings = SettingsManager::instance();
    source->setClip(clip);
    // Read afresh for each effect, so a changed setting applies from the next effect on; without a
    // settings manager the effect plays at full volume.
    source->setVolume(settings ? settings->soundVolume : 1.0f);
    source->play();
    startTask(ReturnToPool(source));
}

// The source rejoins the pool only after it has stopped, so PlaySound never takes one still in
// use. It goes to the back while PlaySound takes from the front, so the source free the longest is
// used next.
Task SoundManager::ReturnToPool(AudioSource* source) {
    co_await seconds(effectSeconds);
    source->stop();
    pool_.push_back(source);
}
