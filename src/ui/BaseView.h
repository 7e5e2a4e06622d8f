#pragma once

#include "engine/Component.h"
#include "engine/Tween.h"
#include "ui/ScreenLayers.h"
#include "ui/WidgetOpacity.h"
#include "utils/OrderedMap.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The base of every window: the shown flag, the 0.5 s fades on the frame clock, and the window's
// object switched on before a fade-in and off after a fade-out. A window with a face makes its root
// widget once, in its layer of the window layer (`UIManager::canvas`); the base then owns that
// widget: it is visible exactly while the window's object is on, its opacity follows `alpha`, and
// it is raised within its layer when the window comes to the front. No widget shows or hides
// itself: buttons call the window's operations.
class Player;
class Draggable;
class QWidget;

class BaseView : public Component {
public:
    static constexpr double kFadeSeconds = 0.5;

    // True from Show until Hide or ForceHide; set and cleared at once, before any fade.
    bool isOn() const { return isOn_; }
    // On, and shown before the current frame: a key that opened the window in this frame is not
    // also an answer to it.
    bool TakesKeys() const;
    // The frame's keys, given by the window manager to the front window only, while it takes
    // keys: true when the window answered one, which then goes to nobody else.
    virtual bool AnswerKeys() { return false; }
    // The layer the face is made in (`ScreenLayer::Windows` unless the manager placed it before
    // the face was made).
    ScreenLayer layer() const { return layer_; }
    void PlaceIn(ScreenLayer layer) { layer_ = layer; }
    // The fade group's alpha, 0 hidden to 1 shown.
    float alpha() const { return alpha_; }
    // Raised each time the window is brought in front of the others of its layer, and when its
    // face is made (on top of them); a larger stamp is further in front.
    int64_t frontStamp() const { return frontStamp_; }
    // The root widget, made on the first ask; null while no window layer is set or the window has
    // no face. A look through a const window makes none.
    QWidget* root();
    QWidget* root() const { return root_; }
    bool hasFace() const { return root_ != nullptr; }
    // Makes the face, once, when a window layer was set at the window's creation: a window's face
    // is made when the window is first shown or reached, not with the window, so that a start
    // builds only what its first screen shows.
    void EnsureFace();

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
    // Draws the window in front of the others of its layer, whatever the tutorial says.
    void BringToFront();
    // Undoes a drag: the root widget goes back to the middle of the window layer.
    virtual void MoveToOrigin();
    // After a change of language: the face's keyed texts (`KeyedText`) take the new language, and a
    // dialog face fits itself to them again. A window with texts of its own adds them.
    virtual void Relabel();

    // Gives control back to the action queue; `from` names the window in the log line when no
    // party runs.
    static void ResumeQueue(const char* from);
    // The game log line of a window; nothing is lost silently when the log is missing.
    static void GameLog(const std::string& text, const OrderedMap<std::string, std::string>& vars, const char* from);

protected:
    // Notes whether a window layer is set, for the face. An override runs the base's first.
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The window's face: a widget parented to `canvas` (the window's layer, the size of the
    // window layer) with its controls laid out inside, made once (`EnsureFace`). Null: no face.
    virtual QWidget* MakeWidget(QWidget* canvas);
    // Asks the window manager to bring the window to the front (which it refuses while the tutorial runs).
    virtual void ActivateView();
    // Switch the window's drag handle, on windows that have one.
    void EnableDrag();
    void DisableDrag();
    Draggable* draggable() const { return draggable_; }

private:
    void SetAlpha(float alpha);
    void StopFade();
    void StartHide(std::function<void()> onHidden);
    void FadedOut();
    void FollowObject();
    void MakeFace();

    bool isOn_ = false;
    int64_t shownFrame_ = -1;
    float alpha_ = 0;
    int64_t frontStamp_ = 0;
    std::optional<Tween::Id> fade_;
    bool fadingOut_ = false;
    // The callback of the hide under way and the game time its fade ends.
    std::function<void()> onHidden_;
    int64_t hideEndsMicros_ = 0;
    Draggable* draggable_ = nullptr;
    // Owned by the window layer's widget tree: the pointer goes null when the layer goes first.
    QPointer<QWidget> root_;
    // A window layer was set at the window's creation, and the face is not made yet.
    bool faceWanted_ = false;
    ScreenLayer layer_ = ScreenLayer::Windows;
    WidgetOpacity opacity_;
};
