#pragma once

#include "engine/Component.h"
#include "ui/WidgetOpacity.h"

#include <QPointer>

class QWidget;

// The fader of panels that are not windows (block layer, turn banner, game log, hint bubble): it
// steps its alpha itself each frame, at its own speeds, and catches the pointer only while it is
// showing or fading in.
class FadeInOut : public Component {
public:
    // Seconds a full fade takes; 0 or less takes the game's default when the fader first runs.
    float fadeInSpeed = 0;
    float fadeOutSpeed = 0;

    float alpha() const { return alpha_; }
    bool blocksPointer() const { return blocksPointer_; }
    bool isFadingIn() const { return isFadingIn_ || fadeInNextFrame_; }
    bool isFadingOut() const { return isFadingOut_ || fadeOutNextFrame_; }

    void FadeIn();
    void FadeOut();
    // Both end every fade and request where the alpha stands; a faded-out panel also goes off.
    void StopFading() { ClearFlags(); }
    void OnFadedIn() { ClearFlags(); }
    void OnFadedOut();

    // The panel's widget: visible while the fader's object is on, its opacity following the alpha,
    // and letting the pointer through unless the fader blocks it. Null takes the widget away.
    void SetWidget(QWidget* widget);
    QWidget* widget() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstRun() override;
    void OnUpdate() override;

private:
    void ClearFlags();
    void SetAlpha(float alpha);
    void SetBlocksPointer(bool blocks);
    void FollowObject();

    float alpha_ = 0;
    bool blocksPointer_ = false;
    bool fadeInNextFrame_ = false;
    bool fadeOutNextFrame_ = false;
    bool isFadingIn_ = false;
    bool isFadingOut_ = false;
    QPointer<QWidget> widget_;
    WidgetOpacity opacity_;
};
