#include "ui/LogManager.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/NotificationHub.h"
#include "engine/Notices.h"
#include "engine/Scene.h"
#include "engine/WallClock.h"
#include "saves/GameSettingsManager.h"
#include "ui/FadeInOut.h"
#include "ui/LogPanel.h"
#include "utils/Helpers.h"

void LogManager::OnCreate() {
    // The panel fades on an object of its own: the log itself stays reachable while it is off.
    GameObject* panelObject = scene().createObject("LogPanel");
    fader_ = panelObject->addComponent<FadeInOut>();
    panelObject->setActive(false);
}

void LogManager::OnDestroy() {
    delete panel_;
    panel_ = nullptr;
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
    if (panel_)
        panel_->ApplySize(_windowSizes[index], _contentsSizes[index]);
}

bool LogManager::isOn() const {
    return isActiveAndEnabled() && fader_ && fader_->gameObject()->isActive() && !fader_->isFadingOut();
}
