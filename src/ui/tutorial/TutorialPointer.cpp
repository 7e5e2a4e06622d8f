/*
 * Marks a widget by moving one frame into it and animating the frame's size and colour.
 * SetPointerPosition starts a grow tween, whose completion calls PlayAnimation to start the
 * looping pulse, and HidePointer stops it all. The size tweens write through SetSize, which
 * centres the frame again at each value. Tween ids are kept in optionals, and an empty one means
 * there is nothing to stop.
 */
#include "ui/tutorial/TutorialPointer.h"

#include "engine/Debug.h"
#include "ui/ButtonPressing.h"
#include "ui/UIManager.h"
#include "ui/WindowStyle.h"

#include <QAbstractButton>
#include <QFrame>

#include <algorithm>

// The guide layer is the frame's home between targets. Without that canvas no frame is made, and
// the later tests of mark_ cover this.
void TutorialPointer::OnCreate() {
    originalParent_ = UIManager::canvas(ScreenLayer::Guide);
    if (originalParent_) {
        mark_ = new QFrame(originalParent_);
        mark_->setObjectName("TutorialPointer");
        mark_->setAttribute(Qt::WA_TransparentForMouseEvents);
        mark_->hide();
    }
    SetSize(QSizeF(0, 0));
    SetColor(kIdleColor);
}

// The frame may be sitting in another window's widget, so it has to be deleted here; if that
// widget was destroyed with it, the pointer is already null.
void TutorialPointer::OnDestroy() {
    delete mark_.data();
}

bool TutorialPointer::isGrowing() const {
    return grow_ && isTweening(*grow_);
}

bool TutorialPointer::isPulsing() const {
    return pulse_ && isTweening(*pulse_);
}

void TutorialPointer::SetPointerPosition(ButtonPressing* button) {
    QWidget* target = button ? button->button() : nullptr;
    if (!target) {
        Debug::Log("TutorialPointer: no button to point at");
        HidePointer();
        return;
    }
    SetPointerPosition(target, false);
}

void TutorialPointer::SetPointerPosition(QWidget* target, bool small) {
    if (!target) {
        Debug::Log("TutorialPointer: no control to point at");
        HidePointer();
        return;
    }
    target_ = target;
    if (mark_) {
        // Qt hides a widget when its parent changes, so show has to follow.
        mark_->setParent(target);
        mark_->show();
        mark_->raise();
    }
    const QSizeF targetSize = target->size();
    // In small mode a 100 by 40 control gives a grow to 70 by 28 and a pulse out to 100 by 40. In
    // button mode the grow ends at 67.2 and the pulse aims at 180, whatever the button's size.
    maxDeltaSize_ = small ? targetSize : kButtonPulse;
    const QSizeF grown = (small ? targetSize : kOriginalSize) * 0.7;
    // A pulse already running elsewhere goes on until the new grow completes.
    StopTween(grow_, false);
    // Starts from the present size, so a mark moved straight from another target doesn't jump back
    // to 0.
    grow_ = tween<QPointF>(
        QPointF(size_.width(), size_.height()), QPointF(grown.width(), grown.height()), kGrowSeconds,
        [this](const QPointF& size) { SetSize(QSizeF(size.x(), size.y())); }, [this] { PlayAnimation(); });
    Place();
}

void TutorialPointer::PlayAnimation() {
    grow_.reset();
    // The old pulse is stopped before size_ is read as the new one's start.
    StopTween(pulse_, true);
    StopTween(colorPulse_, false);
    const TweenLoops loops{0, true, TweenEase::OutQuad};
    pulse_ = tweenLoop<QPointF>(QPointF(size_.width(), size_.height()),
                                QPointF(maxDeltaSize_.width(), maxDeltaSize_.height()), kPulseSeconds, loops,
                                [this](const QPointF& size) { SetSize(QSizeF(size.x(), size.y())); });
    // Same duration as the size pulse, so both turn at the same time, though their easing differs.
    colorPulse_ = tweenLoop<QColor>(kIdleColor, kPulseColor, kPulseSeconds, TweenLoops{0, true, TweenEase::Linear},
                                    [this](const QColor& color) { SetColor(color); });
}

// The tweens stop first, or their next value would undo the reset. Leaving the target also keeps
// the frame from being destroyed with it.
void TutorialPointer::HidePointer() {
    StopTween(grow_, false);
    StopTween(pulse_, false);
    StopTween(colorPulse_, false);
    target_ = nullptr;
    if (mark_ && originalParent_ && mark_->parentWidget() != originalParent_)
        mark_->setParent(originalParent_);
    if (mark_)
        mark_->hide();
    SetColor(kIdleColor);
    SetSize(QSizeF(0, 0));
}

void TutorialPointer::StopTween(std::optional<Tween::Id>& id, bool complete) {
    if (!id)
        return;
    const Tween::Id running = *id;
    // Cleared before the call, so a callback run by the completion finds the id already empty.
    id.reset();
    if (complete)
        completeTween(running);
    else
        cancelTween(running);
}

void TutorialPointer::SetSize(QSizeF size) {
    size_ = size;
    Place();
}

void TutorialPointer::SetColor(QColor color) {
    color_ = color;
    if (mark_)
        mark_->setStyleSheet(WindowStyle::PointerMark(color));
}

// A pulse of 180 in a 120 by 40 button is drawn as 120 by 40. Without a target the geometry stays
// untouched.
void TutorialPointer::Place() {
    if (!mark_)
        return;
    const QWidget* parent = mark_->parentWidget();
    if (!parent || !target_)
        return;
    // Drawn inside its target, which clips it: the pulse reaches the target's edges at most.
    const int width = std::min(parent->width(), static_cast<int>(size_.width()));
    const int height = std::min(parent->height(), static_cast<int>(size_.height()));
    mark_->setGeometry((parent->width() - width) / 2, (parent->height() - height) / 2, width, height);
}
