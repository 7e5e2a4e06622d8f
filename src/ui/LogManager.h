#pragma once

#include "engine/SceneInstance.h"
#include "utils/OrderedMap.h"

#include <QPointer>
#include <QSize>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <string>

class FadeInOut;
class LogPanel;
class QWidget;
class UISafeArea;

// The game log: what happened in the party, one line per event, each with the local time, newest
// last. Its panel comes and goes with the heads-up display, at one of three sizes the player cycles.
class LogManager : public SceneInstance<LogManager> {
public:
    // The log keeps at most this many UTF-16 units; older lines go whole.
    static constexpr qsizetype maxLength = 4000;
    static constexpr std::size_t kPresets = 3;

    // The panel's size presets (small, tall, wide and tall) and, for each, the least height of the
    // scrolled content.
    std::array<QSize, kPresets> _windowSizes{QSize(360, 150), QSize(360, 330), QSize(560, 480)};
    std::array<int, kPresets> _contentsSizes{130, 310, 460};

    // Fills the template's "@" variables and appends "HH:mm", a no-break space and the text as a new
    // line. An absent template is written as "#message is null#".
    void Message(const std::optional<std::string>& message, const OrderedMap<std::string, std::string>& vars = {});
    void Clear();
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

    // The lines, joined by line feeds.
    std::string text() const { return log_.toStdString(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static int32_t ValidPreset(int32_t index);
    static constexpr int kMargin = 10;
    // The heads-up display's bar along the bottom and a gap.
    static constexpr int kBottomGap = 76;

    QString log_;
    int32_t currentIndexSizes_ = 0;
    FadeInOut* fader_ = nullptr;
    QPointer<LogPanel> panel_;
    UISafeArea* safeArea_ = nullptr;
};
