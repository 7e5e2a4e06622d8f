/*
 * Fades a widget through an effect created on the first opacity below 1; the widget owns and
 * deletes it, which clears `effect_`, so a later fade builds another.
 */
#include "ui/WidgetOpacity.h"

void WidgetOpacity::Attach(QWidget* widget) {
    if (widget_ && widget_ != widget && effect_)
        widget_->setGraphicsEffect(nullptr);
    widget_ = widget;
}

void WidgetOpacity::Set(float opacity) {
    if (!widget_)
        return;
    if (opacity >= 1) {
        // Deletes the effect; the widget repaints whole.
        if (effect_)
            widget_->setGraphicsEffect(nullptr);
        return;
    }
    if (!effect_) {
        effect_ = new QGraphicsOpacityEffect(widget_);
        widget_->setGraphicsEffect(effect_);
    }
    effect_->setOpacity(opacity);
}
