/*
 * Both fades start from the current alpha, so one that interrupts another goes on without a jump.
 */
#include "ui/SimpleFlashImage.h"

#include "engine/Component.h"

void SimpleFlashImage::Flash() {
    FadeTo(kLitAlpha, kFlashSeconds);
}

void SimpleFlashImage::Disable() {
    FadeTo(0, kDisableSeconds);
}

void SimpleFlashImage::FadeTo(float target, double seconds) {
    // Two running tweens would both write alpha_, so the old one is cancelled first.
    if (fade_)
        owner_.cancelTween(*fade_);
    fade_ = owner_.tween<float>(
        alpha_, target, seconds, [this](const float& alpha) { SetAlpha(alpha); }, [this] { fade_.reset(); });
}

void SimpleFlashImage::SetAlpha(float alpha) {
    alpha_ = alpha;
    if (onAlphaChanged)
        onAlphaChanged(alpha);
}
