#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs an operation once, just after a window is first painted: work the first picture on screen
// should not wait for.
class FirstPaint : public QObject {
public:
    // Lives with the window; gone once the operation has run.
    static void Then(QWidget& window, std::function<void()> operation);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FirstPaint(QWidget& window, std::function<void()> operation);

    std::function<void()> operation_;
};
