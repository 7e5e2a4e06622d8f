#pragma once

#include "ui/CursorState.h"

#include <QObject>

class QWidget;

// Switches the game screen's cursor while the pointer is over a widget (its hover state) and while
// it presses on it (its pressed state); back to the default when it leaves or is released.
class CustomCursor : public QObject {
public:
    static CustomCursor* Attach(QWidget* widget, CursorState hoverState, CursorState pressedState);

    CursorState hoverState = CursorState::Default;
    CursorState pressedState = CursorState::Default;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CustomCursor(QWidget* widget);
};
