/*
 * Plays one clip through a QMediaPlayer that lives on the audio thread. Control calls update plain
 * fields on the calling thread and post tasks that act on the shared Voice, which each task keeps
 * alive by its own shared_ptr. Reports come back through two atomics, the position and the number
 * of the start that ended, so isPlaying and time need no wait. The first start task makes the
 * player; tasks that find none skip it, and the start task brings the current volume and looping
 * with it.
 */
#include "ui/MediaAudioSource.h"

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "ui/AudioThread.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaPlayer>
#include <QUrl>

#include <atomic>
#include <cstdint>

struct MediaAudioSource::Voice {
    std::unique_ptr<QAudioOutput> output;
    std::unique_ptr<QMediaPlayer> player;
    std::atomic<std::int64_t> positionMs{0};
    // The start (numbered by the frame thread) whose clip played to its end.
    std::atomic<std::uint64_t> endedStart{0};
    // Not atomic, because the start task writes it and the end-of-media handler reads it on the
    // same audio thread.
    std::uint64_t start = 0;
};

namespace {

using Voice = MediaAudioSource::Voice;

// The player of the voice, made on first use on the audio thread.
QMediaPlayer& PlayerOf(Voice& voice, float volume, bool looping) {
    if (!voice.player) {
        voice.output = std::make_unique<QAudioOutput>();
        voice.output->setVolume(volume);
        voice.player = std::make_unique<QMediaPlayer>();
        voice.player->setAudioOutput(voice.output.get());
        voice.player->setLoops(looping ? QMediaPlayer::Infinite : QMediaPlayer::Once);
        QMediaPlayer* player = voice.player.get();
        // The handlers refer to the Voice without owning it. The Voice owns the player, which is
        // the connections' context, so they end with it.
        QObject::connect(player, &QMediaPlayer::positionChanged, player,
                         [&voice](qint64 position) { voice.positionMs.store(position); });
        QObject::connect(player, &QMediaPlayer::mediaStatusChanged, player, [&voice](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia)
                voice.endedStart.store(voice.start);
        });
        QObject::connect(player, &QMediaPlayer::errorOccurred, player, [](QMediaPlayer::Error, const QString& text) {
            // The log is the frame thread's.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [line = text.toStdString()] { Debug::LogWarning("Sound: " + line); },
                Qt::QueuedConnection);
        });
    }
    return *voice.player;
}

// The clip's file on the player, when it has none yet.
void OpenClip(QMediaPlayer& player, const std::optional<std::string>& file) {
    // A source already set is left alone, since setting it again would reload the media and lose
    // the place an unpause goes on from. setClip empties the source, which lets the next clip in.
    if (file && player.source().isEmpty())
        player.setSource(QUrl::fromLocalFile(QString::fromStdString(*file)));
}

}  // namespace

MediaAudioSource::MediaAudioSource(std::shared_ptr<AudioThread> thread)
    : thread_(std::move(thread)), voice_(std::make_shared<Voice>()) {}

// The task's copy of voice_ keeps the Voice alive after this object is gone, until the audio
// thread has taken the player apart.
MediaAudioSource::~MediaAudioSource() {
    // The player goes on its own thread, before its output, which it refers to.
    thread_->post([voice = voice_] {
        voice->player.reset();
        voice->output.reset();
    });
}

void MediaAudioSource::setClip(std::optional<AudioClip> clip) {
    clip_ = std::move(clip);
    file_.reset();
    playing_ = false;
    thread_->post([voice = voice_] {
        if (voice->player) {
            voice->player->stop();
            // Without an empty source OpenClip would keep the old file, and the next start would
            // play the previous clip.
            voice->player->setSource(QUrl());
        }
        voice->positionMs.store(0);
    });
}

void MediaAudioSource::setVolume(float volume) {
    volume_ = volume;
    thread_->post([voice = voice_, volume] {
        if (voice->output)
            voice->output->setVolume(volume);
    });
}

void MediaAudioSource::setLooping(bool looping) {
    AudioSource::setLooping(looping);
    thread_->post([voice = voice_, looping] {
        if (voice->player)
            voice->player->setLoops(looping ? QMediaPlayer::Infinite : QMediaPlayer::Once);
    });
}

void MediaAudioSource::play() {
    Start(true);
}

void MediaAudioSource::unPause() {
    Start(false);
}

void MediaAudioSource::Start(bool fromStart) {
    if (!clip_)
        return;
    // A failed lookup is not remembered, so each later start searches and warns again.
    if (!file_) {
        if (const auto found = Resources::Find(clip_->resourcePath))
            file_ = found->string();
        else
            Debug::LogWarning("MediaAudioSource: no audio file for '" + clip_->resourcePath + "'");
    }
    playing_ = true;
    // The task gets copies of all it needs, and start_ is raised here on the calling thread, so
    // isPlaying sees the new number before the audio thread has done anything.
    thread_->post([voice = voice_, file = file_, volume = volume_, looping = looping(), start = ++start_, fromStart] {
        QMediaPlayer& player = PlayerOf(*voice, volume, looping);
        OpenClip(player, file);
        // The number is set before play, so an end reported from here on belongs to this start,
        // while one reported earlier kept the older number.
        voice->start = start;
        if (fromStart) {
            player.setPosition(0);
            // time() reads 0 at once instead of the old position until the player next reports. An
            // unpause skips this and keeps its place.
            voice->positionMs.store(0);
        }
        player.play();
    });
}

void MediaAudioSource::pause() {
    playing_ = false;
    thread_->post([voice = voice_] {
        if (voice->player)
            voice->player->pause();
    });
}

void MediaAudioSource::stop() {
    playing_ = false;
    thread_->post([voice = voice_] {
        if (voice->player)
            voice->player->stop();
        // Outside the player check, so the reported time is reset even when no player was ever
        // made.
        voice->positionMs.store(0);
    });
}

bool MediaAudioSource::isPlaying() const {
    // After the first play start_ is 1, and when that clip ends endedStart becomes 1 and this
    // turns false. A second play makes start_ 2, so the stored 1 no longer matches and the source
    // counts as playing again.
    return playing_ && voice_->endedStart.load() != start_;
}

double MediaAudioSource::time() const {
    return static_cast<double>(voice_->positionMs.load()) / 1000.0;
}
