/*
 * Moves a panel's alpha between 0 and 1 over several frames. FadeIn and FadeOut only set a
 * next-frame flag; the following OnUpdate turns it into a running fade, and the update after that
 * makes the first step. The alpha and the pointer blocking are kept here as well as on the widget,
 * so a widget set later takes up the current state.
 */
#include "ui/FadeInOut.h"

#include "config/SettingsManager.h"
#include "engine/FrameClock.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

#include <QWidget>

namespace {

// A speed still 0 or less after the settings fallback (a settings file of 0) fades at once rather
// than dividing by it.
float StepOf(float delta, float speed) {
    // A frame of 0.02 s at a speed of 0.5 gives 0.04, so a full fade takes 25 such frames.
    return speed > 0 ? delta / speed : 1.0f;
}

}  // namespace

void FadeInOut::OnCreate() {
    alpha_ = 0;
}

void FadeInOut::SetWidget(QWidget* widget) {
    widget_ = widget;
    opacity_.Attach(widget_);
    if (!widget_)
        return;
    SetAlpha(alpha_);
    SetBlocksPointer(blocksPointer_);
    FollowObject();
}

QWidget* FadeInOut::widget() const {
    return widget_;
}

void FadeInOut::OnEnable() {
    FollowObject();
}

void FadeInOut::OnDisable() {
    FollowObject();
}

void FadeInOut::FollowObject() {
    if (widget_)
        widget_->setVisible(gameObject()->isActive());
}

void FadeInOut::SetAlpha(float alpha) {
    alpha_ = alpha;
    opacity_.Set(alpha_);
}

void FadeInOut::SetBlocksPointer(bool blocks) {
    blocksPointer_ = blocks;
    if (widget_)
        widget_->setAttribute(Qt::WA_TransparentForMouseEvents, !blocks);
}

void FadeInOut::OnFirstRun() {
    if (fadeInSpeed <= 0)
        fadeInSpeed = SettingsManager::fadeInOutSpeed;
    if (fadeOutSpeed <= 0)
        fadeOutSpeed = SettingsManager::fadeInOutSpeed;
}

void FadeInOut::ClearFlags() {
    fadeInNextFrame_ = false;
    fadeOutNextFrame_ = false;
    isFadingIn_ = false;
    isFadingOut_ = false;
}

// At full alpha a fade-out may be requested but not yet begun; the call then goes on, so that the
// request is cancelled.
void FadeInOut::FadeIn() {
    if (!gameObject()->isActive()) {
        gameObject()->setActive(true);
        SetAlpha(0);
    }
    // A shown panel stays shown.
    if (alpha_ >= 1 && !fadeOutNextFrame_)
        return;
    ClearFlags();
    SetBlocksPointer(true);
    fadeInNextFrame_ = true;
}

void FadeInOut::FadeOut() {
    if (!gameObject()->isActive() && !fadeInNextFrame_)
        return;
    // Drops a fade-in under way; the new fade starts from the current alpha, so one turned round
    // at 0.4 has only 0.4 to fall.
    ClearFlags();
    SetBlocksPointer(false);
    fadeOutNextFrame_ = true;
}

void FadeInOut::OnUpdate() {
    const float delta = static_cast<float>(scene().clock().deltaMicros()) / 1e6f;
    if (isFadingIn_) {
        fadeInNextFrame_ = false;
        SetAlpha(alpha_ + StepOf(delta, fadeInSpeed));
        if (alpha_ >= 1) {
            // The last step can overshoot, as 0.98 + 0.04 = 1.02, so the alpha is set to exactly
            // 1.
            SetAlpha(1);
            ClearFlags();
        }
    } else if (isFadingOut_) {
        fadeOutNextFrame_ = false;
        SetAlpha(alpha_ - StepOf(delta, fadeOutSpeed));
        if (alpha_ <= 0)
            OnFadedOut();
    } else if (fadeInNextFrame_) {
        isFadingIn_ = true;
    } else if (fadeOutNextFrame_) {
        isFadingOut_ = true;
    }
}

void FadeInOut::OnFadedOut() {
    SetAlpha(0);
    ClearFlags();
    gameObject()->setActive(false);
}
