/*
 * Puts the game log on screen: it builds a panel on the canvas, refills it with the whole log at
 * each written or cleared notice, and fades it in and out. The panel, its safe area and the
 * subscriptions exist only if there was a canvas at creation, while the fader is made either way.
 * The size preset goes from the settings through ValidPreset into currentIndexSizes_, from which
 * UpdateWindowSize picks the sizes.
 */
#include "ui/LogView.h"

#include "config/GameSettingsManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Notices.h"
#include "engine/NotificationHub.h"
#include "engine/Scene.h"
#include "player/LogManager.h"
#include "ui/ButtonPressing.h"
#include "ui/FadeInOut.h"
#include "ui/LogPanel.h"
#include "ui/UIManager.h"
#include "ui/UISafeArea.h"

#include <QPushButton>

#include <algorithm>

void LogView::OnCreate() {
    // The panel fades on an object of its own: the log itself stays reachable while it is off.
    GameObject* panelObject = scene().createObject("LogPanel");
    fader_ = panelObject->addComponent<FadeInOut>();
    if (QWidget* canvas = UIManager::canvas(ScreenLayer::Panels)) {
        panel_ = new LogPanel(canvas);
        fader_->SetWidget(panel_);
        ButtonPressing::Attach(panel_->sizeButton());
        // The panel is the connection's context object, so the captured view is no longer called
        // once the panel is deleted.
        QObject::connect(panel_->sizeButton(), &QPushButton::clicked, panel_, [this] { Minimize(); });
        safeArea_ = panelObject->addComponent<UISafeArea>();
        safeArea_->_panel = panel_.data();
        // Lines written before the subscriptions below raise no notice here, so the panel is
        // filled once by hand.
        ShowLog();
        written_ = NotificationHub::Global().Subscribe<GameLogWritten>([this](const GameLogWritten&) { ShowLog(); });
        cleared_ = NotificationHub::Global().Subscribe<GameLogCleared>([this](const GameLogCleared&) { ShowLog(); });
    }
    panelObject->setActive(false);
}

LogPanel* LogView::panel() const {
    return panel_.data();
}

void LogView::OnDestroy() {
    // The window layer may have gone first.
    delete panel_.data();
}

void LogView::ShowLog() {
    if (!panel_)
        return;
    const LogManager* log = LogManager::instance();
    panel_->SetLog(log ? log->lines() : QString());
}

int32_t LogView::ValidPreset(int32_t index) {
    if (index >= 0 && index < static_cast<int32_t>(kPresets))
        return index;
    Debug::LogWarning("LogView: size preset " + std::to_string(index) + " is not one of the " +
                      std::to_string(kPresets) + "; the first is taken");
    return 0;
}

void LogView::Show() {
    fader_->FadeIn();
    currentIndexSizes_ = ValidPreset(GameSettings::GameSettingsManager::Settings().LogViewState);
    UpdateWindowSize();
}

void LogView::Hide() {
    fader_->FadeOut();
}

void LogView::Minimize() {
    // The index is validated before the step: 2 wraps to 0, while a bad 7 counts as 0 and moves on
    // to 1.
    currentIndexSizes_ = (ValidPreset(currentIndexSizes_) + 1) % static_cast<int32_t>(kPresets);
    GameSettings::GameSettingsManager::Settings().LogViewState = currentIndexSizes_;
    UpdateWindowSize();
}

void LogView::UpdateWindowSize() {
    const auto index = static_cast<std::size_t>(ValidPreset(currentIndexSizes_));
    if (!panel_)
        return;
    // The size comes first because the position depends on the new height. On a canvas 720 high
    // the first preset lands at 720 - 150 - 76 = 494; on one 500 high the third would land at -56
    // and is held at the margin of 10.
    panel_->ApplySize(_windowSizes[index], _contentsSizes[index]);
    // At the left edge, above the heads-up display's bar, inside the safe area.
    if (const QWidget* canvas = panel_->parentWidget())
        panel_->move(kMargin, std::max(kMargin, canvas->height() - panel_->height() - kBottomGap));
    // safeArea_ is made in the same branch as the panel, so the panel check above covers it too.
    safeArea_->KeepInside();
}

bool LogView::isOn() const {
    return isActiveAndEnabled() && fader_ && fader_->gameObject()->isActive() && !fader_->isFadingOut();
}
