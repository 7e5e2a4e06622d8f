#include "ui/board/WindowLayer.h"

#include <QChildEvent>
#include <QEvent>

WindowLayer::WindowLayer(QWidget* parent) : QWidget(parent) { UpdateMask(); }

bool WindowLayer::event(QEvent* event) {
    if (event->type() == QEvent::ChildAdded) {
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            child->installEventFilter(this);
        UpdateMask();
    } else if (event->type() == QEvent::ChildRemoved) {
        UpdateMask();
    }
    return QWidget::event(event);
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
    QRegion region;
    for (QObject* object : children())
        if (auto* child = qobject_cast<QWidget*>(object);
            child && !child->isHidden() && !child->testAttribute(Qt::WA_TransparentForMouseEvents))
            region += child->geometry();
    if (region == region_ && !region.isEmpty() == !testAttribute(Qt::WA_TransparentForMouseEvents))
        return;
    region_ = region;
    // An empty mask would mean no mask at all: with nothing shown the layer lets everything by.
    setAttribute(Qt::WA_TransparentForMouseEvents, region_.isEmpty());
    if (region_.isEmpty())
        clearMask();
    else
        setMask(region_);
}
