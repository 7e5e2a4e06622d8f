/*
 * Runs onEvent_ from an event filter, so the function sees an event before the watched object
 * handles it.
 */
#include "ui/EventWatcher.h"

#include <QEvent>

#include <utility>

EventWatcher::EventWatcher(QObject* watched, std::function<void(QEvent&)> onEvent)
    : QObject(watched), onEvent_(std::move(onEvent)) {
    watched->installEventFilter(this);
}

bool EventWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent())
        onEvent_(*event);
    return false;
}
