#include "ui/board/WindowLayer.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWheelEvent>

WindowLayer::WindowLayer(QWidget* parent) : QWidget(parent) {
    UpdateMask();
}

bool WindowLayer::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::ChildAdded:
            if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
                child->installEventFilter(this);
            UpdateMask();
            break;
        case QEvent::ChildRemoved:
            UpdateMask();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            if (PassOn(event))
                return true;
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

bool WindowLayer::PassOn(QEvent* event) {
    if (!passTo_)
        return false;
    if (event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<const QWheelEvent*>(event);
        if (input_.contains(wheel->position().toPoint()))
            return false;
        const QPointF at = passTo_->mapFrom(window(), mapTo(window(), wheel->position()));
        QWheelEvent copy(at, wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(),
                         wheel->modifiers(), wheel->phase(), wheel->inverted(), wheel->source(),
                         wheel->pointingDevice());
        copy.setTimestamp(wheel->timestamp());
        QCoreApplication::sendEvent(passTo_, &copy);
        return true;
    }
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    // A press a window ignored comes up to the layer too: it stays the window's. A press handed
    // on keeps going to the board, moves and release, wherever the drag leads.
    const bool overWidget = input_.contains(mouse->position().toPoint());
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
        passing_ = !overWidget;
    const bool pass = passing_ || (type == QEvent::MouseMove && mouse->buttons() == Qt::NoButton && !overWidget);
    if (type == QEvent::MouseButtonRelease && mouse->buttons() == Qt::NoButton)
        passing_ = false;
    if (!pass)
        return false;
    const QPointF at = passTo_->mapFrom(window(), mapTo(window(), mouse->position()));
    QMouseEvent copy(mouse->type(), at, mouse->scenePosition(), mouse->globalPosition(), mouse->button(),
                     mouse->buttons(), mouse->modifiers(), mouse->pointingDevice());
    // The same press to whoever records input: seen once, not twice.
    copy.setTimestamp(mouse->timestamp());
    QCoreApplication::sendEvent(passTo_, &copy);
    return true;
}

bool WindowLayer::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            if (watched->parent() == this)
                UpdateMask();
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void WindowLayer::UpdateMask() {
    QRegion shown;
    QRegion input;
    for (QObject* object : children())
        if (auto* child = qobject_cast<QWidget*>(object); child && !child->isHidden()) {
            shown += child->geometry();
            if (!child->testAttribute(Qt::WA_TransparentForMouseEvents))
                input += child->geometry();
        }
    input_ = input;
    if (shown == shown_ && !shown.isEmpty() == !testAttribute(Qt::WA_TransparentForMouseEvents))
        return;
    shown_ = shown;
    // An empty mask would mean no mask at all: with nothing shown the layer lets everything by.
    setAttribute(Qt::WA_TransparentForMouseEvents, shown_.isEmpty());
    if (shown_.isEmpty())
        clearMask();
    else
        setMask(shown_);
}
