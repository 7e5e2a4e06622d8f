/*
 * Turns the enter, leave, press and release events of one widget into cursor states for the
 * UIManager, and does nothing while there is none. The object is a child of its widget and goes
 * with it; its filter returns false, so the widget still gets its events.
 */
#include "ui/CustomCursor.h"

#include "ui/UIManager.h"

#include <QEvent>
#include <QWidget>

namespace {

void SetCursor(CursorState state) {
    if (UIManager* ui = UIManager::instance())
        ui->SetCursorState(state);
}

}  // namespace

CustomCursor::CustomCursor(QWidget* widget) : QObject(widget) {
    widget->installEventFilter(this);
}

CustomCursor* CustomCursor::Attach(QWidget* widget, CursorState hoverState, CursorState pressedState) {
    if (!widget)
        return nullptr;
    auto* cursor = new CustomCursor(widget);
    cursor->hoverState = hoverState;
    cursor->pressedState = pressedState;
    return cursor;
}

bool CustomCursor::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::Enter:
            SetCursor(hoverState);
            break;
        case QEvent::Leave:
            SetCursor(CursorState::Default);
            break;
        case QEvent::MouseButtonPress:
            SetCursor(pressedState);
            break;
        case QEvent::MouseButtonRelease:
            // The hover state returns only with the next Enter, even if the pointer never left.
            SetCursor(CursorState::Default);
            break;
        default:
            break;
    }
    return false;
}
