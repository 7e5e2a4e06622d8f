#include "player/LogManager.h"

#include "engine/Debug.h"
#include "engine/Notices.h"
#include "engine/NotificationHub.h"
#include "engine/WallClock.h"
#include "player/TemplateText.h"

void LogManager::Message(const std::optional<std::string>& message, const OrderedMap<std::string, std::string>& vars) {
    const std::string filled = Helpers::StringWithVars(message.value_or("#message is null#"), vars);
    if (!log_.isEmpty())
        log_ += u'\n';
    const QString line =
        WallClock::Now().toString(QStringLiteral("HH:mm")) + QChar(0x00A0) + QString::fromStdString(filled);
    log_ += line;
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
    // After the cut: a listener that reads the log finds it as it stays.
    NotificationHub::Global().Raise(GameLogWritten{line.toStdString()});
}

void LogManager::Write(const std::string& text, const OrderedMap<std::string, std::string>& vars,
                       std::string_view from) {
    if (LogManager* log = instance())
        log->Message(text, vars);
    else
        Debug::LogError(std::string(from) + ": no LogManager in the scene, the line is not in the game log");
}

void LogManager::Clear() {
    log_.clear();
    NotificationHub::Global().Raise(GameLogCleared{});
}
