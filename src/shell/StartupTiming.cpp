#include "shell/StartupTiming.h"

#include "cards/CardsDeck.h"
#include "ui/UIManager.h"

#include <QCoreApplication>

#include <cstdio>

StartupTiming::StartupTiming(QWidget& window, QElapsedTimer sinceMain) : window_(&window), sinceMain_(sinceMain) {
    // Looked at between frames, often enough that the wait adds under a millisecond.
    poll_.setTimerType(Qt::PreciseTimer);
    poll_.setInterval(1);
    QObject::connect(&poll_, &QTimer::timeout, [this] { check(); });
    poll_.start();
}

void StartupTiming::check() {
    const UIManager* ui = UIManager::instance();
    const CardsDeck* deck = CardsDeck::instance();
    if (!ui || !ui->MenuIsOn() || !deck || deck->characterCards.empty() || !window_) {
        // A start that never gets there is a failed run, not an endless one.
        if (sinceMain_.elapsed() > kGiveUpMilliseconds) {
            poll_.stop();
            std::printf("startup: no usable title menu after %lld ms\n", static_cast<long long>(kGiveUpMilliseconds));
            std::fflush(stdout);
            QCoreApplication::exit(1);
        }
        return;
    }
    poll_.stop();
    // The menu's first frame on screen, not merely asked for.
    window_->repaint();
    const double milliseconds = static_cast<double>(sinceMain_.nsecsElapsed()) / 1.0e6;
    std::printf("startup: %.2f ms to the title menu\n", milliseconds);
    std::fflush(stdout);
    QCoreApplication::quit();
}
