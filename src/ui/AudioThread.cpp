#include "ui/AudioThread.h"

#include "engine/Debug.h"

#include <QObject>

#include <string>

AudioThread::AudioThread(std::chrono::milliseconds bound, Clock now, Start start)
    : bound_(bound), now_(std::move(now)), thread_(new QThread), context_(new QObject) {
    thread_->setObjectName(QStringLiteral("Audio"));
    context_->moveToThread(thread_);
    if (start == Start::Now)
        open();
}

void AudioThread::open() {
    if (opened_)
        return;
    opened_ = true;
    thread_->start();
    while (!kept_.empty()) {
        Send(std::move(kept_.front()));
        kept_.pop_front();
    }
}

AudioThread::~AudioThread() {
    // The last job stops the thread, so that every earlier one (the players' deletion) runs first.
    QThread* thread = thread_;
    // Never opened, it has run nothing: what was kept goes with it.
    if (!opened_) {
        delete context_;
        delete thread;
        return;
    }
    if (!givenUp_->load())
        QMetaObject::invokeMethod(
            context_, [thread] { thread->quit(); }, Qt::QueuedConnection);
    else
        thread->quit();
    if (thread->wait(static_cast<unsigned long>(bound_.count()))) {
        delete context_;
        delete thread;
        return;
    }
    // Destroying a running thread ends the process; one held inside the audio system is let be.
    Debug::LogError("Sound: the audio system still holds its thread at the end; it is left to the end of the process");
}

void AudioThread::post(std::function<void()> job) {
    if (!answering())
        return;
    if (opened_)
        Send(std::move(job));
    else
        kept_.push_back(std::move(job));
}

void AudioThread::Send(std::function<void()> job) {
    // Timed from here: a kept job waited for the opening, not for the audio system.
    waiting_.push_back({++posted_, now_()});
    QMetaObject::invokeMethod(
        context_,
        [job = std::move(job), done = done_, givenUp = givenUp_] {
            if (!givenUp->load())
                job();
            done->fetch_add(1);
        },
        Qt::QueuedConnection);
}

bool AudioThread::answering() {
    GiveUpWhenStalled();
    return !givenUp_->load();
}

void AudioThread::GiveUpWhenStalled() {
    if (givenUp_->load())
        return;
    const std::uint64_t done = done_->load();
    while (!waiting_.empty() && waiting_.front().number <= done)
        waiting_.pop_front();
    if (waiting_.empty() || now_() - waiting_.front().at <= bound_)
        return;
    givenUp_->store(true);
    waiting_.clear();
    Debug::LogError("Sound: the audio system has not answered for " + std::to_string(bound_.count()) +
                    " ms; the game plays on without sound");
}
