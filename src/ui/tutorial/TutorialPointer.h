#pragma once

#include "engine/Component.h"
#include "ui/ArtPalette.h"

#include <QColor>
#include <QPointer>
#include <QSizeF>

#include <optional>

class ButtonPressing;
#include <QFrame>
class QWidget;

// The pulsing highlight over the one control a tutorial step is about. It is a child widget of its
// target, transparent for the mouse, so it is seen only while the target is, and hides with it.
class TutorialPointer : public Component {
public:
    static constexpr double kGrowSeconds = 0.3;
    static constexpr double kPulseSeconds = 1.0;
    static inline const QColor kIdleColor = ArtPalette::kPointerIdle;
    static inline const QColor kPulseColor = ArtPalette::kPointerPulse;
    // The pointer's size at creation: button mode grows to 0.7 of it.
    static inline const QSizeF kOriginalSize = QSizeF(96, 96);
    static inline const QSizeF kButtonPulse = QSizeF(180, 180);

    // On the button, in button mode; null hides the pointer (logged).
    void SetPointerPosition(ButtonPressing* button);
    // On a control's rectangle; small mode grows to 0.7 of the target and pulses out to its edges.
    void SetPointerPosition(QWidget* target, bool small);
    // The pulse: size and colour back and forth until the pointer is hidden.
    void PlayAnimation();
    // Back under its own parent, size 0, every tween of it stopped.
    void HidePointer();

    QWidget* target() const { return target_; }
    QSizeF size() const { return size_; }
    QColor color() const { return color_; }
    QSizeF maxDeltaSize() const { return maxDeltaSize_; }
    bool isGrowing() const;
    bool isPulsing() const;
    QFrame* widget() const { return mark_; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void SetSize(QSizeF size);
    void SetColor(QColor color);
    void Place();
    void StopTween(std::optional<Tween::Id>& id, bool complete);

    QPointer<QWidget> target_;
    QPointer<QWidget> originalParent_;
    QPointer<QFrame> mark_;
    QSizeF size_;
    QSizeF maxDeltaSize_ = kButtonPulse;
    QColor color_ = kIdleColor;
    std::optional<Tween::Id> grow_;
    std::optional<Tween::Id> pulse_;
    std::optional<Tween::Id> colorPulse_;
};
