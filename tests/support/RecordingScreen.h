#pragma once

#include "cards/Card.h"
#include "game/ScreenRequests.h"

#include <memory>
#include <string>
#include <vector>

// The game screen as the rules see it, recording what they ask of it, in order, instead of
// opening windows: "event <card id>", "choice <type>", "time", "education <category>",
// "notification <title>", "achievements".
class RecordingScreen : public ScreenRequests {
public:
    std::vector<std::string> asked;

    void ShowEvent(const std::shared_ptr<const Card>& card) override { asked.push_back("event " + (card ? card->id() : "-")); }
    void ShowChoice(ChoiceType type) override { asked.push_back("choice " + std::to_string(static_cast<int>(type))); }
    void ShowTime(bool /*edit*/, const std::shared_ptr<Card>& /*card*/) override { asked.push_back("time"); }
    void ShowEducationDialog(CardCategory category) override {
        asked.push_back("education " + std::string(CardCategoryName(category)));
    }
    void ShowNotification(std::string title, std::string /*text*/, bool /*queueStep*/) override {
        asked.push_back("notification " + title);
    }
    void ShowAchievements() override { asked.push_back("achievements"); }
    bool OpenWindow() const override { return false; }
    bool BookkeeperIsShowed() const override { return false; }
};
