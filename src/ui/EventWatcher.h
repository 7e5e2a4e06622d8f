#pragma once

#include <QObject>

#include <functional>

class QEvent;

// Hands every event of one object to a function, for the game's components, which are no Qt
// objects themselves; it goes with the watched object. The events still reach their object.
class EventWatcher : public QObject {
public:
    EventWatcher(QObject* watched, std::function<void(QEvent&)> onEvent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(QEvent&)> onEvent_;
};
