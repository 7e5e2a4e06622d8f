#include "ui/LogManager.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/NotificationHub.h"
#include "engine/Notices.h"
#include "engine/Scene.h"
#include "engine/WallClock.h"
#include "saves/GameSettingsManager.h"
#include "ui/FadeInOut.h"
#include "ui/ButtonPressing.h"
#include "ui/LogPanel.h"
#include "ui/UIManager.h"
#include "ui/UISafeArea.h"

#include <QPushButton>

#include <algorithm>
#include "utils/Helpers.h"

void LogManager::OnCreate() {
    // The panel fades on an object of its own: the log itself stays reachable while it is off.
    GameObject* panelObject = scene().createObject("LogPanel");
    fader_ = panelObject->addComponent<FadeInOut>();
    if (QWidget* canvas = UIManager::canvas()) {
        panel_ = new LogPanel(canvas);
        fader_->SetWidget(panel_);
        ButtonPressing::Attach(panel_->sizeButton());
        QObject::connect(panel_->sizeButton(), &QPushButton::clicked, panel_, [this] { Minimize(); });
        safeArea_ = panelObject->addComponent<UISafeArea>();
        safeArea_->_panel = panel_.data();
        panel_->SetLog(log_);
    }
    panelObject->setActive(false);
}

LogPanel* LogManager::panel() const { return panel_.data(); }

void LogManager::OnDestroy() {
    // The window layer may have gone first.
    delete panel_.data();
}

void LogManager::Message(const std::optional<std::string>& message, const OrderedMap<std::string, std::string>& vars) {
    const std::string filled = Helpers::StringWithVars(message.value_or("#message is null#"), vars);
    if (!log_.isEmpty())
        log_ += u'\n';
    const QString line = WallClock::Now().toString(QStringLiteral("HH:mm")) + QChar(0x00A0) + QString::fromStdString(filled);
    log_ += line;
    NotificationHub::Global().Raise(GameLogWritten{line.toStdString()});
    if (log_.size() > maxLength) {
        log_ = log_.right(maxLength);
        // The cut leaves the oldest line partial (or, when it falls on a line start, whole): it goes
        // up to and including its line feed.
        const qsizetype lineEnd = log_.indexOf(u'\n');
        if (lineEnd >= 0)
            log_.remove(0, lineEnd + 1);
        else if (log_.front().isLowSurrogate())
            log_.remove(0, 1);  // half of a character cut in two
    }
    if (panel_)
        panel_->SetLog(log_);
}

void LogManager::Clear() {
    log_.clear();
    if (panel_)
        panel_->SetLog(log_);
}

int32_t LogManager::ValidPreset(int32_t index) {
    if (index >= 0 && index < static_cast<int32_t>(kPresets))
        return index;
    Debug::LogWarning("LogManager: size preset " + std::to_string(index) + " is not one of the " +
                      std::to_string(kPresets) + "; the first is taken");
    return 0;
}

void LogManager::Show() {
    fader_->FadeIn();
    currentIndexSizes_ = ValidPreset(GameSettings::GameSettingsManager::Settings().LogViewState);
    UpdateWindowSize();
}

void LogManager::Hide() { fader_->FadeOut(); }

void LogManager::Minimize() {
    currentIndexSizes_ = (ValidPreset(currentIndexSizes_) + 1) % static_cast<int32_t>(kPresets);
    GameSettings::GameSettingsManager::Settings().LogViewState = currentIndexSizes_;
    UpdateWindowSize();
}

void LogManager::UpdateWindowSize() {
    const auto index = static_cast<std::size_t>(ValidPreset(currentIndexSizes_));
    if (!panel_)
        return;
    panel_->ApplySize(_windowSizes[index], _contentsSizes[index]);
    // At the left edge, above the heads-up display's bar, inside the safe area.
    if (const QWidget* canvas = panel_->parentWidget())
        panel_->move(kMargin, std::max(kMargin, canvas->height() - panel_->height() - kBottomGap));
    safeArea_->KeepInside();
}

bool LogManager::isOn() const {
    return isActiveAndEnabled() && fader_ && fader_->gameObject()->isActive() && !fader_->isFadingOut();
}
