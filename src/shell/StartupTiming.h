#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// The program's start timed for its benchmark: once the title menu is on and the card database
// loaded, the window is painted at once and the time since main began goes to standard output
// ("startup: <milliseconds> ms to the title menu"), and the program quits. A start that has not
// got there after half a minute says so and quits with a failure.
class StartupTiming {
public:
    // The option of the program's command line that asks for it.
    static constexpr const char* kOption = "--startup-time";

    StartupTiming(QWidget& window, QElapsedTimer sinceMain);

private:
    static constexpr qint64 kGiveUpMilliseconds = 30'000;

    void check();

    QPointer<QWidget> window_;
    QElapsedTimer sinceMain_;
    QTimer poll_;
};
