#pragma once

#include "engine/SceneInstance.h"
#include "utils/OrderedMap.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

// The game log: what happened in the party, one line per event, each with the local time, newest
// last. Every line written and every clearing is told through the notification hub, so that its
// panel on the screen and a headless run's record follow it.
class LogManager : public SceneInstance<LogManager> {
public:
    // The log keeps at most this many UTF-16 units; older lines go whole.
    static constexpr qsizetype maxLength = 4000;

    // Fills the template's "@" variables and appends "HH:mm", a no-break space and the text as a new
    // line. An absent template is written as "#message is null#".
    void Message(const std::optional<std::string>& message, const OrderedMap<std::string, std::string>& vars = {});
    void Clear();
    // Writes the line to the scene's game log; a scene without one logs an error naming the caller.
    static void Write(const std::string& text, const OrderedMap<std::string, std::string>& vars, std::string_view from);

    // The lines, joined by line feeds.
    std::string text() const { return log_.toStdString(); }
    const QString& lines() const { return log_; }

private:
    QString log_;
};
