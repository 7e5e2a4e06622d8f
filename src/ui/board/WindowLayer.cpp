/*
 * Keeps a widget masked to the children it shows and hands on the pointer events those children
 * let by. UpdateMask gathers two regions, shown_ for the mask and input_ for where the pointer is
 * taken, and runs again when a child comes, goes, moves, resizes, shows or hides. Events that
 * reach the layer itself go through PassOn, which asks Beneath for a target and sends it a copy in
 * its own coordinates. Nested layers add their regions to the outer one's, so a change inside
 * climbs outwards.
 */
#include "ui/board/WindowLayer.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWheelEvent>

WindowLayer::WindowLayer(QWidget* parent) : QWidget(parent) {
    // With no children yet, this first run makes the layer transparent to the mouse.
    UpdateMask();
}

bool WindowLayer::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::ChildAdded:
            // A child being added is usually still hidden and does not count yet; its later Show
            // event, seen through this filter, brings it into the mask.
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
            // An event that finds no target falls through to QWidget's own handling.
            if (PassOn(event))
                return true;
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

QWidget* WindowLayer::Beneath(QPoint inWindow) const {
    const QWidget* level = this;
    while (!level->isWindow() && level->parentWidget()) {
        const QObjectList& siblings = level->parentWidget()->children();
        // Qt lists children from the bottom of the stack to the top, so walking down from the
        // layer's own index meets the nearest widget beneath first. When a level has nothing at
        // the point, the search goes on among the parent's siblings.
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(level)) - 1; i >= 0; --i) {
            auto* below = qobject_cast<QWidget*>(siblings[i]);
            if (!below || below->isWindow() || below->isHidden() ||
                below->testAttribute(Qt::WA_TransparentForMouseEvents))
                continue;
            const QPoint at = below->mapFrom(window(), inWindow);
            // An empty mask() means the widget has no mask, so it is tested only when there is
            // one.
            if (!below->rect().contains(at) || (!below->mask().isEmpty() && !below->mask().contains(at)))
                continue;
            // A lower layer takes the point only where one of its widgets takes the pointer.
            if (const auto* layer = dynamic_cast<const WindowLayer*>(below); layer && !layer->input_.contains(at))
                continue;
            QWidget* control = below->childAt(at);
            return control ? control : below;
        }
        level = level->parentWidget();
    }
    return passTo_;
}

bool WindowLayer::TakesPointerAt(const QWidget& canvas, QPoint at) {
    if (const auto* layer = dynamic_cast<const WindowLayer*>(&canvas))
        return layer->input_.contains(at);
    for (const QObject* object : canvas.children()) {
        const auto* child = qobject_cast<const QWidget*>(object);
        if (!child || child->isHidden() || child->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        const auto* layer = dynamic_cast<const WindowLayer*>(child);
        // A nested layer's region is in its own coordinates, a plain child's geometry in the
        // canvas's. For a layer at (10, 0) the point (15, 5) is tested as (5, 5).
        if (layer ? layer->input_.contains(at - layer->pos()) : child->geometry().contains(at))
            return true;
    }
    return false;
}

bool WindowLayer::PassOn(QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<const QWheelEvent*>(event);
        // Over a widget that takes the pointer the wheel is not handed on. It also keeps no memory
        // of a target: each wheel event looks for its own.
        if (input_.contains(wheel->position().toPoint()))
            return false;
        QWidget* target = Beneath(mapTo(window(), wheel->position().toPoint()));
        if (!target)
            return false;
        // Layer and target may sit in different branches of the widget tree, so the position goes
        // by way of the window they share.
        const QPointF at = target->mapFrom(window(), mapTo(window(), wheel->position()));
        QWheelEvent copy(at, wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(),
                         wheel->modifiers(), wheel->phase(), wheel->inverted(), wheel->source(),
                         wheel->pointingDevice());
        copy.setTimestamp(wheel->timestamp());
        QCoreApplication::sendEvent(target, &copy);
        return true;
    }
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    // A press a window ignored comes up to the layer too: it stays the window's. A press handed
    // on keeps going to the same control, moves and release, wherever the drag leads.
    const bool overWidget = input_.contains(mouse->position().toPoint());
    const QEvent::Type type = event->type();
    const QPoint inWindow = mapTo(window(), mouse->position().toPoint());
    // A press decides for the whole drag. Over a widget that takes the pointer passing_ becomes
    // null, and the moves that follow with the button down are not handed on.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
        passing_ = overWidget ? nullptr : Beneath(inWindow);
    QWidget* target = passing_;
    // A move with no button held belongs to no press, so its target is looked up afresh.
    if (!target && type == QEvent::MouseMove && mouse->buttons() == Qt::NoButton && !overWidget)
        target = Beneath(inWindow);
    // On a release buttons() no longer holds the button let go, so none left means the last one is
    // up. The target was read before this, and that last release still reaches it.
    if (type == QEvent::MouseButtonRelease && mouse->buttons() == Qt::NoButton)
        passing_ = nullptr;
    if (!target)
        return false;
    const QPointF at = target->mapFrom(window(), mapTo(window(), mouse->position()));
    QMouseEvent copy(mouse->type(), at, mouse->scenePosition(), mouse->globalPosition(), mouse->button(),
                     mouse->buttons(), mouse->modifiers(), mouse->pointingDevice());
    // The same press to whoever records input: seen once, not twice.
    copy.setTimestamp(mouse->timestamp());
    QCoreApplication::sendEvent(target, &copy);
    return true;
}

bool WindowLayer::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            // The filter stays on a widget that has been moved to another parent, whose changes no
            // longer concern this layer.
            if (watched->parent() == this)
                UpdateMask();
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void WindowLayer::UpdateMask() {
    // A layer inside that changes tells this one, which is counting it already.
    if (fitting_)
        return;
    // A nested layer whose regions change calls back to this one at its end. The flag turns that
    // call away, since the loop reads the new regions right after.
    fitting_ = true;
    QRegion shown;
    QRegion input;
    for (QObject* object : children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isHidden())
            continue;
        if (auto* layer = dynamic_cast<WindowLayer*>(child)) {
            layer->UpdateMask();
            shown += layer->shown_.translated(layer->pos());
            input += layer->input_.translated(layer->pos());
            continue;
        }
        shown += child->geometry();
        if (!child->testAttribute(Qt::WA_TransparentForMouseEvents))
            input += child->geometry();
    }
    fitting_ = false;
    // Compared before the old regions are overwritten. A change in input_ alone leaves the mask as
    // it is but must still reach the outer layer.
    const bool changed = shown != shown_ || input != input_;
    input_ = input;
    // The second test matters on the first run: both regions are empty and equal, yet the
    // attribute is not set.
    if (shown != shown_ || shown_.isEmpty() != testAttribute(Qt::WA_TransparentForMouseEvents)) {
        shown_ = shown;
        // An empty mask would mean no mask at all: with nothing shown the layer lets everything by.
        setAttribute(Qt::WA_TransparentForMouseEvents, shown_.isEmpty());
        if (shown_.isEmpty())
            clearMask();
        else
            setMask(shown_);
    }
    // Told only of a real change, so the climb ends at the first layer whose regions come out the
    // same.
    if (auto* outer = dynamic_cast<WindowLayer*>(parentWidget()); changed && outer)
        outer->UpdateMask();
}
