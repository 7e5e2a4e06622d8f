#include "ui/FirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

void FirstPaint::Then(QWidget& window, std::function<void()> operation) {
    // Owned by the window.
    new FirstPaint(window, std::move(operation));
}

FirstPaint::FirstPaint(QWidget& window, std::function<void()> operation)
    : QObject(&window), operation_(std::move(operation)) {
    // A window covered by its children may get no paint event of its own: its first expose, or its
    // first update, paints it.
    window.installEventFilter(this);
    if (QWindow* handle = window.windowHandle())
        handle->installEventFilter(this);
}

bool FirstPaint::eventFilter(QObject*, QEvent* event) {
    const QEvent::Type type = event->type();
    if (operation_ && (type == QEvent::Paint || type == QEvent::UpdateRequest || type == QEvent::Expose)) {
        // After the paint this event makes.
        QTimer::singleShot(0, parent(), [operation = std::move(operation_)] { operation(); });
        operation_ = nullptr;
        deleteLater();
    }
    return false;
}
