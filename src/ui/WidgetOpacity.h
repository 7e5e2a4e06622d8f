#pragma once

#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QWidget>

// A widget's opacity through an opacity effect that exists only while the widget is see-through:
// drawn through the effect, a scroll area's page is left unpainted on a real screen (rows added
// later show over stale pixels), so a fully opaque widget paints by itself.
class WidgetOpacity {
public:
    // Takes the effect off the widget it had and follows this one (or none).
    void Attach(QWidget* widget);
    void Set(float opacity);

private:
    QPointer<QWidget> widget_;
    QPointer<QGraphicsOpacityEffect> effect_;
};
