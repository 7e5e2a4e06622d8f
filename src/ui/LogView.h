#pragma once

#include "engine/SceneInstance.h"
#include "engine/Subscription.h"

#include <QPointer>
#include <QSize>

#include <array>
#include <cstdint>

class FadeInOut;
class LogPanel;
class UISafeArea;

// The game log's panel on the game screen: it shows the log's lines as they are written, and comes
// and goes with the heads-up display, at one of three sizes the player cycles.
class LogView : public SceneInstance<LogView> {
public:
    static constexpr std::size_t kPresets = 3;

    // The panel's size presets (small, tall, wide and tall) and, for each, the least height of the
    // scrolled content.
    std::array<QSize, kPresets> _windowSizes{QSize(360, 150), QSize(360, 330), QSize(560, 480)};
    std::array<int, kPresets> _contentsSizes{130, 310, 460};

    // Fades the panel in at the preset stored in the profile (the first for one outside the presets).
    void Show();
    void Hide();
    // The size button: the next preset, after the last the first; stored in the profile.
    void Minimize();
    // Applies the current preset to the panel.
    void UpdateWindowSize();
    // The panel is on and not fading out.
    bool isOn() const;
    bool isShown() const { return isOn(); }
    int32_t currentIndexSizes() const { return currentIndexSizes_; }
    FadeInOut* fader() const { return fader_; }
    // The panel's widget on the window layer, or null without a canvas.
    LogPanel* panel() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static int32_t ValidPreset(int32_t index);
    void ShowLog();
    static constexpr int kMargin = 10;
    // The heads-up display's bar along the bottom and a gap.
    static constexpr int kBottomGap = 76;

    int32_t currentIndexSizes_ = 0;
    FadeInOut* fader_ = nullptr;
    QPointer<LogPanel> panel_;
    UISafeArea* safeArea_ = nullptr;
    Subscription written_;
    Subscription cleared_;
};
