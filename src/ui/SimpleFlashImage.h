#pragma once

#include "engine/Tween.h"

#include <functional>
#include <optional>

class Component;

// The light over a tab button that marks where a booking row belongs. Its alpha fades on the frame
// clock (with the tweens of the component that owns it); a new fade takes over from one under way.
class SimpleFlashImage {
public:
    static constexpr float kLitAlpha = 0.8f;
    static constexpr double kFlashSeconds = 0.5;
    static constexpr double kDisableSeconds = 0.4;

    explicit SimpleFlashImage(Component& owner) : owner_(owner) {}
    SimpleFlashImage(const SimpleFlashImage&) = delete;
    SimpleFlashImage& operator=(const SimpleFlashImage&) = delete;

    void Flash();
    void Disable();
    float alpha() const { return alpha_; }
    // Told every new alpha; the tab button's widget repaints its light from it.
    std::function<void(float)> onAlphaChanged;

private:
    void FadeTo(float target, double seconds);
    void SetAlpha(float alpha);

    Component& owner_;
    float alpha_ = 0;
    std::optional<Tween::Id> fade_;
};
