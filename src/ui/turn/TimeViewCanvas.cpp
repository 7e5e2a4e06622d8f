/*
 * Paints the prerequisite lines from the segments last handed over, and reports when the pointer
 * enters a child widget. The child's own Enter event is caught by an event filter, which
 * childEvent installs on each widget as it is added, so rebuilt buttons need no extra wiring.
 */
#include "ui/turn/TimeViewCanvas.h"

#include <QChildEvent>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>

TimeViewCanvas::TimeViewCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName("tree");
}

void TimeViewCanvas::SetSegments(std::vector<Segment> segments) {
    segments_ = std::move(segments);
    update();
}

void TimeViewCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Segment& segment : segments_) {
        if (segment.points.size() < 2)
            continue;
        QPen pen(segment.lit ? kPathLine : ArtPalette::Colour(ArtPalette::kWhite), segment.lit ? 5 : 4);
        pen.setCapStyle(Qt::RoundCap);
        if (segment.dashed)
            pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        QPainterPath path(segment.points.front());
        for (std::size_t i = 1; i < segment.points.size(); ++i)
            path.lineTo(segment.points[i]);
        painter.drawPath(path);
    }
}

void TimeViewCanvas::childEvent(QChildEvent* event) {
    // Qt sends this event while the child may still be under construction, so the cast to QWidget
    // waits until eventFilter.
    if (event->added() && event->child()->isWidgetType())
        event->child()->installEventFilter(this);
    QWidget::childEvent(event);
}

bool TimeViewCanvas::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter)
        if (auto* widget = qobject_cast<QWidget*>(watched))
            PointerEntered(widget);
    // The event is watched, not consumed, so the button still gets its own hover.
    return QWidget::eventFilter(watched, event);
}
