#include "ui/FadeInOut.h"

#include "config/SettingsManager.h"
#include "engine/FrameClock.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

void FadeInOut::OnCreate() { alpha_ = 0; }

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

void FadeInOut::FadeIn() {
    if (!gameObject()->isActive()) {
        gameObject()->setActive(true);
        alpha_ = 0;
    }
    // A shown panel stays shown.
    if (alpha_ >= 1 && !fadeOutNextFrame_)
        return;
    ClearFlags();
    blocksPointer_ = true;
    fadeInNextFrame_ = true;
}

void FadeInOut::FadeOut() {
    if (!gameObject()->isActive() && !fadeInNextFrame_)
        return;
    ClearFlags();
    blocksPointer_ = false;
    fadeOutNextFrame_ = true;
}

void FadeInOut::OnUpdate() {
    const float delta = static_cast<float>(scene().clock().deltaMicros()) / 1e6f;
    if (isFadingIn_) {
        fadeInNextFrame_ = false;
        alpha_ += delta / fadeInSpeed;
        if (alpha_ >= 1) {
            alpha_ = 1;
            ClearFlags();
        }
    } else if (isFadingOut_) {
        fadeOutNextFrame_ = false;
        alpha_ -= delta / fadeOutSpeed;
        if (alpha_ <= 0)
            OnFadedOut();
    } else if (fadeInNextFrame_) {
        isFadingIn_ = true;
    } else if (fadeOutNextFrame_) {
        isFadingOut_ = true;
    }
}

void FadeInOut::OnFadedOut() {
    alpha_ = 0;
    ClearFlags();
    gameObject()->setActive(false);
}
