#include "ui/BaseView.h"

#include "engine/FrameClock.h"
#include "engine/GameObject.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "game/GameManager.h"
#include "ui/LogManager.h"
#include "ui/UIManager.h"

#include <utility>

namespace {

constexpr const char* kHideCallback = "BaseView.onHidden";
int64_t nextFrontStamp = 0;

}  // namespace

void BaseView::Show() {
    if (isOn_)
        return;
    isOn_ = true;
    StopFade();
    gameObject()->setActive(true);
    fade_ = tween<float>(alpha_, 1.0f, kFadeSeconds, [this](const float& value) { SetAlpha(value); },
                         [this] { fade_.reset(); });
}

void BaseView::Hide() { StartHide({}); }

void BaseView::Hide(std::function<void()> onHidden) { StartHide(std::move(onHidden)); }

void BaseView::StartHide(std::function<void()> onHidden) {
    if (!isOn_)
        return;
    isOn_ = false;
    StopFade();
    onHidden_ = std::move(onHidden);
    hideEndsMicros_ = scene().clock().timeMicros() + FrameClock::ToMicros(kFadeSeconds);
    fadingOut_ = true;
    fade_ = tween<float>(alpha_, 0.0f, kFadeSeconds, [this](const float& value) { SetAlpha(value); },
                         [this] { FadedOut(); });
}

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
        invoke(kHideCallback, left > 0 ? left : 0, std::exchange(onHidden_, {}));
    }
}

void BaseView::ForceHide() {
    if (!isOn_)
        return;
    isOn_ = false;
    StopFade();
    SetAlpha(0);
    gameObject()->setActive(false);
}

void BaseView::OnPointerDown() { ActivateView(); }

void BaseView::ActivateView() {
    if (UIManager* ui = UIManager::instance())
        ui->ActivateView(*this);
}

void BaseView::BringToFront() {
    frontStamp_ = ++nextFrontStamp;
    OnBroughtToFront();
}

void BaseView::SetAlpha(float alpha) {
    alpha_ = alpha;
    OnAlphaChanged();
}

Player* BaseView::CurrentPlayer() {
    const GameManager* game = GameManager::instance();
    return game ? game->currentPlayerScript : nullptr;
}

void BaseView::ResumeQueue(const char* from) {
    if (GameManager* game = GameManager::instance())
        game->ResumeQueue();
    else
        Debug::LogError(std::string(from) + ": no GameManager in the scene, the queue stays stopped");
}

void BaseView::GameLog(const std::string& text, const OrderedMap<std::string, std::string>& vars, const char* from) {
    if (LogManager* log = LogManager::instance())
        log->Message(text, vars);
    else
        Debug::LogError(std::string(from) + ": no LogManager in the scene, the line is not in the game log");
}
