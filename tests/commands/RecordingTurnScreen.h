#pragma once

#include "game/TurnScreen.h"

#include <memory>
#include <string>
#include <vector>

// The game screen as the rules see it, recording what they ask of it instead of opening windows.
class RecordingTurnScreen : public TurnScreen {
public:
    std::vector<std::string> logLines;
    // What was opened, in order: "event <card id>", "choice <type>", "time", "education <category>".
    std::vector<std::string> opened;

    void GameLog(const std::string& text, const OrderedMap<std::string, std::string>& /*vars*/) override {
        logLines.push_back(text);
    }
    void ShowEvent(const std::shared_ptr<const Card>& card) override { opened.push_back("event " + (card ? card->id() : "-")); }
    void ShowChoice(ChoiceType type) override { opened.push_back("choice " + std::to_string(static_cast<int>(type))); }
    void ShowTime(bool /*edit*/, const std::shared_ptr<Card>& /*card*/) override { opened.push_back("time"); }
    void ShowEducationDialog(CardCategory category) override {
        opened.push_back("education " + std::string(CardCategoryName(category)));
    }
};
