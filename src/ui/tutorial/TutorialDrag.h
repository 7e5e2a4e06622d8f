#pragma once

#include "engine/Component.h"
#include "engine/Task.h"
#include "ui/WidgetOpacity.h"

#include <QPointF>
#include <QPointer>

#include <cstdint>

#include <QLabel>
class QWidget;

// The looping demonstration of a booking: a picture travels from a booking row to its balance tab
// while a hand presses and lets go. It lives on the drag canvas, above every window.
class TutorialDrag : public Component {
public:
    static constexpr double kCycleSeconds = 4.25;

    // Starts a demonstration for the step; it ends at its first check after the step has changed.
    void dragFromTo(QWidget* from, QWidget* to, int32_t stepId);

    float scale() const { return scale_; }
    float underlayAlpha() const { return underlayAlpha_; }
    float handAlpha() const { return handAlpha_; }
    float handScale() const { return handScale_; }
    QPointF underlayPosition() const { return underlayPosition_; }
    // True while a demonstration task runs.
    bool isDemonstrating() const { return running_ > 0; }
    // The step of the latest demonstration started; -1 before any.
    int32_t demonstratedStep() const { return step_; }
    QWidget* underlay() const;
    QWidget* hand() const;

protected:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    Task Demonstrate(QPointer<QWidget> from, QPointer<QWidget> to, int32_t stepId, uint64_t generation);
    void MakeSprites();
    static bool PointerHeld();
    static bool StepIs(int32_t stepId);
    QPointF CentreOf(const QWidget* widget) const;
    void SetScale(float scale);
    void SetUnderlayAlpha(float alpha);
    void SetHandAlpha(float alpha);
    void SetHandScale(float scale);
    void SetUnderlayPosition(QPointF position);
    void Draw();

    float scale_ = 1;
    float underlayAlpha_ = 0;
    float handAlpha_ = 0;
    float handScale_ = 0.3f;
    QPointF underlayPosition_;
    int32_t running_ = 0;
    int32_t step_ = -1;
    // A new demonstration or a hidden one leaves the older tasks to end at their next check.
    uint64_t generation_ = 0;
    QPointer<QLabel> underlay_;
    QPointer<QLabel> hand_;
    WidgetOpacity underlayOpacity_;
    WidgetOpacity handOpacity_;
};
