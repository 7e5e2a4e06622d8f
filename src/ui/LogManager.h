#pragma once

#include "engine/SceneInstance.h"
#include "utils/OrderedMap.h"

#include <QString>

#include <optional>
#include <string>

// The game log: what happened in the party, one line per event, each with the local time, newest
// last. Its panel comes with the heads-up display.
class LogManager : public SceneInstance<LogManager> {
public:
    // The log keeps at most this many UTF-16 units; older lines go whole.
    static constexpr qsizetype maxLength = 4000;

    // Fills the template's "@" variables and appends "HH:mm", a no-break space and the text as a new
    // line. An absent template is written as "#message is null#".
    void Message(const std::optional<std::string>& message, const OrderedMap<std::string, std::string>& vars = {});
    void Clear();
    // The panel comes and goes with the heads-up display, at the size preset stored in the profile.
    void Show();
    void Hide() { shown_ = false; }
    bool isShown() const { return shown_; }
    int32_t currentIndexSizes() const { return currentIndexSizes_; }

    // The lines, joined by line feeds.
    std::string text() const { return log_.toStdString(); }

private:
    QString log_;
    bool shown_ = false;
    int32_t currentIndexSizes_ = 0;
};
