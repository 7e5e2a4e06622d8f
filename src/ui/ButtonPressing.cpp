/*
 * Plays the click sound and shifts a button's contents while the left mouse button holds it, and
 * lets code switch the button off and on. Attach hangs one object on the button as its child, and
 * that object's event filter turns mouse events into OnPointerDown and OnPointerUp. Both go
 * through RaiseContents, which moves child widgets and asks for a repaint that PaintRaised serves.
 * The filter holds back only that raised paint, so clicks still reach the button.
 */
#include "ui/ButtonPressing.h"

#include "engine/Debug.h"
#include "ui/CustomCursor.h"
#include "ui/SoundManager.h"

#include <QAbstractButton>
#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

ButtonPressing::ButtonPressing(QAbstractButton* button) : QObject(button), button_(button), watched_(button) {
    // Read once: a button attached while disabled stays off under toggleInteractable(true), since
    // true && false is false.
    interactableCache_ = button->isEnabled();
    // The keyboard belongs to the game screen: Space and Return must not also click a focused button.
    button->setFocusPolicy(Qt::NoFocus);
    CustomCursor::Attach(button, CursorState::Click, CursorState::Click);
    button->installEventFilter(this);
}

ButtonPressing* ButtonPressing::Attach(QAbstractButton* button) {
    if (!button) {
        Debug::LogError("ButtonPressing: no button to attach to");
        return nullptr;
    }
    // A second filter would play the sound twice and move the child widgets twice for one press.
    if (ButtonPressing* attached = Of(button))
        return attached;
    return new ButtonPressing(button);
}

ButtonPressing* ButtonPressing::Of(const QAbstractButton* button) {
    return button ? button->findChild<ButtonPressing*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QAbstractButton* ButtonPressing::button() const {
    return button_;
}

bool ButtonPressing::IsInteractable() const {
    return button_ && button_->isEnabled();
}

void ButtonPressing::toggleInteractable(bool activate) {
    if (!button_ || forceDisabled_)
        return;
    button_->setEnabled(activate && interactableCache_);
}

void ButtonPressing::ForceDisable() {
    if (!button_) {
        Debug::LogError("ButtonPressing::ForceDisable: the button is gone");
        return;
    }
    forceDisabled_ = true;
    button_->setEnabled(false);
}

void ButtonPressing::ForceEnable() {
    if (!button_) {
        Debug::LogError("ButtonPressing::ForceEnable: the button is gone");
        return;
    }
    forceDisabled_ = false;
    button_->setEnabled(true);
}

void ButtonPressing::OnPointerDown() {
    // Event filters see the mouse events of a disabled widget too, so the state has to be tested
    // here.
    if (button_ && !button_->isEnabled())
        return;
    if (SoundManager* sounds = SoundManager::instance())
        sounds->PlayClick();
    if (pressContentDown)
        RaiseContents(kIconPressedOffset);
}

void ButtonPressing::OnPointerUp() {
    // A button turned off while held keeps its raised contents here; the next Show event brings
    // them down.
    if (button_ && !button_->isEnabled())
        return;
    // Back to rest, not one offset down from wherever the contents are: a press that came alone
    // (the Space key) must not leave them one step lower after the next full press.
    RaiseContents(0);
}

void ButtonPressing::RaiseContents(int raise) {
    if (!button_ || raise == raise_)
        return;
    // Widget y grows downward: going from 0 to 2 gives -2, which moves the children up two pixels,
    // and going back gives +2.
    const int by = raise_ - raise;
    raise_ = raise;
    for (QObject* child : button_->children())
        if (auto* widget = qobject_cast<QWidget*>(child))
            widget->move(widget->pos() + QPoint(0, by));
    // The button's own text and icon are not child widgets, so they move only when PaintRaised
    // draws them again.
    button_->update();
}

bool ButtonPressing::PaintRaised() {
    auto* push = qobject_cast<QPushButton*>(button_.data());
    if (!push || raise_ == 0)
        return false;
    QStylePainter painter(push);
    QStyleOptionButton option;
    option.initFrom(push);
    option.text = push->text();
    option.icon = push->icon();
    option.iconSize = push->iconSize();
    option.features = push->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
    option.state |= push->isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    // Bevel and label are drawn apart so that only the label's rectangle shifts and the frame
    // stays in place.
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    option.rect = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).translated(0, -raise_);
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
    return true;
}

bool ButtonPressing::eventFilter(QObject* watched, QEvent* event) {
    if (watched != watched_)
        return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        // Qt sends a double click in place of the second press, so without this case a quick
        // second click would be silent.
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                OnPointerDown();
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                OnPointerUp();
            break;
        case QEvent::Show:
            // Contents left raised by an unfinished press are at rest each time the button shows again.
            RaiseContents(0);
            break;
        case QEvent::Paint:
            // True keeps the button from painting its unshifted label over the raised one.
            return PaintRaised();
        default:
            break;
    }
    return false;
}
