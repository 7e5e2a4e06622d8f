#pragma once

#include "engine/Component.h"
#include "engine/Subscription.h"
#include "ui/WidgetOpacity.h"
#include "utils/OrderedMap.h"

#include <QPointer>

#include <cstdint>
#include <optional>
#include <string>

#include <QLabel>

// The text bubble of the current tutorial step: a faded panel at a fixed place of the window layer.
class TutorialPopup : public Component {
public:
    static constexpr double kFadeSeconds = 0.5;

    // The step's text ("tutorial" and the key), faded in from nothing; a key of 0 or less shows
    // the missing-key text with the number. The text's "@" variables are filled from `vars` (the
    // card the step waits for, so that the text can name what to pick).
    void setupPopup(int32_t key, const OrderedMap<std::string, std::string>& vars = {});
    // Fades the bubble out.
    void minimize();
    // Where a step would move the bubble: it keeps its place.
    void returnToOriginalPosition() {}

    // The place of the popup beside the offered-card window: glides aside, and back to its place.
    void GlideAside(float by, double seconds);
    void ResetPlace();
    float shift() const { return shift_; }

    const std::string& text() const { return text_; }
    float alpha() const { return alpha_; }
    QLabel* widget() const { return label_; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void FadeTo(float target);
    void SetAlpha(float alpha);
    void Place();
    // The step's text in the current language, placed.
    void ShowText();

    // The step shown; none before the first.
    std::optional<int32_t> key_;
    OrderedMap<std::string, std::string> vars_;
    std::string text_;
    float alpha_ = 0;
    float shift_ = 0;
    std::optional<Tween::Id> glide_;
    std::optional<Tween::Id> fade_;
    QPointer<QLabel> label_;
    WidgetOpacity opacity_;
    Subscription languageChanged_;
};
