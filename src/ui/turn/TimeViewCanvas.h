#pragma once

#include "ui/ArtPalette.h"

#include <QColor>
#include <QPointF>
#include <QWidget>

#include <functional>
#include <vector>

// The tree's drawing surface: the prerequisite lines under the course buttons, which are its
// children. A closed course's lines are dashed, a lit path's lines take the path colour.
class TimeViewCanvas : public QWidget {
    Q_OBJECT

public:
    struct Segment {
        std::vector<QPointF> points;
        bool dashed = false;
        bool lit = false;
    };

    static inline const QColor kPathLine = ArtPalette::Colour(ArtPalette::kPathLine);

    explicit TimeViewCanvas(QWidget* parent);

    void SetSegments(std::vector<Segment> segments);
    const std::vector<Segment>& segments() const { return segments_; }
    // Raised when the pointer enters a child course button, with the button.
    std::function<void(QWidget*)> PointerEntered = [](QWidget*) {};

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    std::vector<Segment> segments_;
};
