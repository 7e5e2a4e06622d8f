#pragma once

#include "engine/Component.h"
#include "engine/Tween.h"
#include "utils/OrderedMap.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The base of every window: the shown flag, the 0.5 s fades on the frame clock, and the window's
// object switched on before a fade-in and off after a fade-out. The screens draw the window from
// `alpha` (its root widget's opacity follows `OnAlphaChanged`) and raise it from `OnBroughtToFront`.
class Player;

class BaseView : public Component {
public:
    static constexpr double kFadeSeconds = 0.5;

    // True from Show until Hide or ForceHide; set and cleared at once, before any fade.
    bool isOn() const { return isOn_; }
    // The fade group's alpha, 0 hidden to 1 shown.
    float alpha() const { return alpha_; }
    // Raised each time the window is brought in front of its siblings; a larger stamp is further in
    // front.
    int64_t frontStamp() const { return frontStamp_; }

    // Fades the window in; nothing on a window that is on.
    virtual void Show();
    // Fades the window out; nothing on a window that is off.
    virtual void Hide();
    // As Hide, then runs the callback once, after the fade-out, with the window's object off. On a
    // window that is off the callback is dropped: a second press while it closes applies nothing.
    void Hide(std::function<void()> onHidden);
    // Off at once, without a fade.
    void ForceHide();
    // A press on the window brings it to the front.
    void OnPointerDown();
    // Draws the window in front of its siblings, whatever the tutorial says.
    void BringToFront();
    // Undoes a drag: the screens move the root widget back to its origin.
    virtual void MoveToOrigin() {}

    // The player whose turn it is, or null outside a party.
    static Player* CurrentPlayer();
    // Gives control back to the action queue; `from` names the window in the log line when no
    // party runs.
    static void ResumeQueue(const char* from);
    // The game log line of a window; nothing is lost silently when the log is missing.
    static void GameLog(const std::string& text, const OrderedMap<std::string, std::string>& vars, const char* from);

protected:

    // Asks the window manager to bring the window to the front (which it refuses while the tutorial runs).
    virtual void ActivateView();
    // The screens move the root widget's opacity here.
    virtual void OnAlphaChanged() {}
    virtual void OnBroughtToFront() {}

private:
    void SetAlpha(float alpha);
    void StopFade();
    void StartHide(std::function<void()> onHidden);
    void FadedOut();

    bool isOn_ = false;
    float alpha_ = 0;
    int64_t frontStamp_ = 0;
    std::optional<Tween::Id> fade_;
    bool fadingOut_ = false;
    // The callback of the hide under way and the game time its fade ends.
    std::function<void()> onHidden_;
    int64_t hideEndsMicros_ = 0;
};
