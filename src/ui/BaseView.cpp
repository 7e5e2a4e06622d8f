/*
 * Runs a window from creation to its end: builds its face late, fades it in and out on the scene's
 * clock and passes presses on to the UI manager. OnCreate only notes that a face is wanted; the
 * first Show or root() makes it through MakeWidget. Show and StartHide flip isOn_ at once, while
 * the game object stays active until a fade-out has ended. Both stop a running fade before
 * starting their own, and alpha_ carries the level reached from one fade to the next.
 */
#include "ui/BaseView.h"

#include "ui/DialogFace.h"
#include "ui/KeyedText.h"

#include "engine/Debug.h"
#include "engine/FrameClock.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/GameManager.h"
#include "player/LogManager.h"
#include "ui/Draggable.h"
#include "ui/UIManager.h"

#include <QChildEvent>
#include <QEvent>
#include <QWidget>

#include <utility>

namespace {

constexpr const char* kHideCallback = "BaseView.onHidden";
int64_t nextFrontStamp = 0;

// Tells the window of a press anywhere on its face, on the face itself or any control inside it,
// including controls added later.
class PressWatcher : public QObject {
public:
    PressWatcher(QWidget* face, std::function<void()> onPress) : QObject(face), onPress_(std::move(onPress)) {
        Watch(face);
    }

protected:
    // ChildPolished is used because the child is a finished widget by then; at ChildAdded the cast
    // could still fail. The event is passed on, so the control under the press still gets it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress)
            onPress_();
        else if (event->type() == QEvent::ChildPolished)
            if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
                Watch(child);
        return QObject::eventFilter(watched, event);
    }

private:
    void Watch(QWidget* widget) {
        widget->installEventFilter(this);
        for (QWidget* child : widget->findChildren<QWidget*>())
            child->installEventFilter(this);
    }
    std::function<void()> onPress_;
};

}  // namespace

// Without a canvas no face is wanted, and the window then runs with a null root_.
void BaseView::OnCreate() {
    alpha_ = 0;
    draggable_ = gameObject()->getComponent<Draggable>();
    faceWanted_ = UIManager::canvas() != nullptr;
}

void BaseView::EnsureFace() {
    // Cleared first: the face's own making may reach the window again.
    if (std::exchange(faceWanted_, false))
        MakeFace();
}

void BaseView::MakeFace() {
    QWidget* place = UIManager::canvas(layer_);
    if (!place)
        return;
    root_ = MakeWidget(place);
    if (!root_)
        return;
    if (root_->parentWidget() != place)
        root_->setParent(place);
    // A new face lies over the others of its layer.
    frontStamp_ = ++nextFrontStamp;
    root_->setObjectName(QString::fromStdString(gameObject()->name()));
    opacity_.Attach(root_);
    // The new face takes over the present alpha, 0 before the first Show, so it doesn't flash up
    // opaque.
    opacity_.Set(alpha_);
    new PressWatcher(root_, [this] { OnPointerDown(); });
    // The window's drag handle drags its face.
    if (draggable_)
        draggable_->SetElement(root_);
    MoveToOrigin();
    FollowObject();
}

QWidget* BaseView::MakeWidget(QWidget*) {
    return nullptr;
}

QWidget* BaseView::root() {
    EnsureFace();
    return root_;
}

void BaseView::OnEnable() {
    FollowObject();
}

void BaseView::OnDisable() {
    FollowObject();
}

void BaseView::OnDestroy() {
    // The widget goes with its window; the layer may already have taken it down.
    delete root_.data();
}

void BaseView::FollowObject() {
    if (root_)
        root_->setVisible(gameObject()->isActive());
}

void BaseView::MoveToOrigin() {
    if (!root_ || !root_->parentWidget())
        return;
    const QWidget* layer = root_->parentWidget();
    if (!root_->testAttribute(Qt::WA_Resized))
        root_->adjustSize();
    // A face of 400 by 900 on a layer of 1280 by 720 is cut to 400 by 720 and lands at (440, 0).
    root_->resize(root_->size().boundedTo(layer->size()));
    root_->move((layer->width() - root_->width()) / 2, (layer->height() - root_->height()) / 2);
}

// A window shown in frame 120 takes keys from frame 121 on, so the key press that opened it
// doesn't act in it too.
bool BaseView::TakesKeys() const {
    return isOn_ && scene().clock().frameCount() > shownFrame_;
}

void BaseView::Show() {
    if (isOn_)
        return;
    EnsureFace();
    isOn_ = true;
    shownFrame_ = scene().clock().frameCount();
    StopFade();
    gameObject()->setActive(true);
    // Starts from the present alpha: a window shown again at 0.4 on its way out rises from 0.4
    // without a jump.
    fade_ = tween<float>(
        alpha_, 1.0f, kFadeSeconds, [this](const float& value) { SetAlpha(value); }, [this] { fade_.reset(); });
}

void BaseView::Hide() {
    StartHide({});
}

void BaseView::Hide(std::function<void()> onHidden) {
    StartHide(std::move(onHidden));
}

// On a window already off this does nothing, and the callback it was given is not called.
void BaseView::StartHide(std::function<void()> onHidden) {
    if (!isOn_)
        return;
    isOn_ = false;
    StopFade();
    onHidden_ = std::move(onHidden);
    hideEndsMicros_ = scene().clock().timeMicros() + FrameClock::ToMicros(kFadeSeconds);
    fadingOut_ = true;
    fade_ = tween<float>(
        alpha_, 0.0f, kFadeSeconds, [this](const float& value) { SetAlpha(value); }, [this] { FadedOut(); });
}

// The fade state is cleared and the callback taken out before it runs, so it may show or hide this
// window again.
void BaseView::FadedOut() {
    fade_.reset();
    fadingOut_ = false;
    gameObject()->setActive(false);
    if (auto onHidden = std::exchange(onHidden_, {}))
        onHidden();
}

void BaseView::StopFade() {
    if (!fade_)
        return;
    cancelTween(*fade_);
    fade_.reset();
    if (std::exchange(fadingOut_, false) && onHidden_) {
        // The fade stops early, but the hand-back of its hide still comes when the fade would have ended.
        const double left = static_cast<double>(hideEndsMicros_ - scene().clock().timeMicros()) / 1e6;
        // If the fade-out is stopped 0.1 s before its end, the callback comes 0.1 s later; a time
        // already past counts as 0.
        invoke(kHideCallback, left > 0 ? left : 0, std::exchange(onHidden_, {}));
    }
}

// Skips the fade-out. A running fade-in is cancelled first, or it would go on raising the alpha
// after it was set to 0.
void BaseView::ForceHide() {
    if (!isOn_)
        return;
    isOn_ = false;
    StopFade();
    SetAlpha(0);
    gameObject()->setActive(false);
}

void BaseView::OnPointerDown() {
    ActivateView();
}

void BaseView::EnableDrag() {
    if (draggable_)
        draggable_->SetOn(true);
    else
        Debug::LogError(gameObject()->name() + ": no drag handle to switch on");
}

void BaseView::DisableDrag() {
    if (draggable_)
        draggable_->SetOn(false);
    else
        Debug::LogError(gameObject()->name() + ": no drag handle to switch off");
}

void BaseView::ActivateView() {
    if (UIManager* ui = UIManager::instance())
        ui->ActivateView(*this);
}

void BaseView::BringToFront() {
    frontStamp_ = ++nextFrontStamp;
    if (root_)
        root_->raise();
}

void BaseView::SetAlpha(float alpha) {
    alpha_ = alpha;
    opacity_.Set(alpha_);
}

void BaseView::ResumeQueue(const char* from) {
    if (GameManager* game = GameManager::instance())
        game->ResumeQueue();
    else
        Debug::LogError(std::string(from) + ": no GameManager in the scene, the queue stays stopped");
}

void BaseView::GameLog(const std::string& text, const OrderedMap<std::string, std::string>& vars, const char* from) {
    LogManager::Write(text, vars, from);
}

void BaseView::Relabel() {
    // The texts change first because the dialog is fitted to their new lengths. Using root_ rather
    // than root() keeps a language change from building a face that hasn't been needed yet.
    KeyedText::RelabelUnder(root_);
    if (auto* face = qobject_cast<DialogFace*>(root_.data()))
        face->Fit();
}
