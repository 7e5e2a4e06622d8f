#include "ui/MediaAudioSource.h"

#include "engine/Debug.h"
#include "engine/Resources.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

MediaAudioSource::MediaAudioSource() = default;

MediaAudioSource::~MediaAudioSource() {
    // The player refers to its output, so it goes first.
    player_.reset();
}

void MediaAudioSource::setClip(std::optional<AudioClip> clip) {
    clip_ = std::move(clip);
    if (!player_)
        return;
    player_->stop();
    player_->setSource(QUrl());
}

void MediaAudioSource::setVolume(float volume) {
    volume_ = volume;
    if (output_)
        output_->setVolume(volume);
}

void MediaAudioSource::setLooping(bool looping) {
    AudioSource::setLooping(looping);
    if (player_)
        player_->setLoops(looping ? QMediaPlayer::Infinite : QMediaPlayer::Once);
}

QMediaPlayer& MediaAudioSource::player() {
    if (!player_) {
        output_ = std::make_unique<QAudioOutput>();
        output_->setVolume(volume_);
        player_ = std::make_unique<QMediaPlayer>();
        player_->setAudioOutput(output_.get());
        player_->setLoops(looping() ? QMediaPlayer::Infinite : QMediaPlayer::Once);
    }
    if (clip_ && player_->source().isEmpty()) {
        if (const auto file = Resources::Find(clip_->resourcePath))
            player_->setSource(QUrl::fromLocalFile(QString::fromStdString(file->string())));
        else
            Debug::LogWarning("MediaAudioSource: no audio file for '" + clip_->resourcePath + "'");
    }
    return *player_;
}

void MediaAudioSource::play() {
    if (!clip_)
        return;
    QMediaPlayer& media = player();
    media.setPosition(0);
    media.play();
}

void MediaAudioSource::unPause() {
    if (clip_)
        player().play();
}

void MediaAudioSource::pause() {
    if (player_)
        player_->pause();
}

void MediaAudioSource::stop() {
    if (player_)
        player_->stop();
}

bool MediaAudioSource::isPlaying() const { return player_ && player_->playbackState() == QMediaPlayer::PlayingState; }

double MediaAudioSource::time() const { return player_ ? static_cast<double>(player_->position()) / 1000.0 : 0.0; }
