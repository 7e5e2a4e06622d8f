#pragma once

#include "cards/Card.h"
#include "party/ChoiceType.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

class BaseView;
class GameManager;
class UIManager;

// Scripted humans: every frame they answer whatever window is open through the operations its
// buttons call, and throw the dice when the button may be pressed, counting each kind of answer.
class ScriptedAnswers {
public:
    // What a human answers; each has a default a cautious player would give.
    struct Answers {
        // The offered card: true takes it.
        std::function<bool(const Card&)> takeOffer = [](const Card&) { return true; };
        // The choice dialog: the button's index.
        std::function<int32_t(ChoiceType)> choose = [](ChoiceType) { return 0; };
        // The yes/no dialog (the kick question among others).
        std::function<bool(const std::string& title)> yes = [](const std::string&) { return false; };
    };

    void Answer(GameManager& game, UIManager& ui);

    Answers answers;
    // What a test answers itself, through the windows' widgets, is left alone here.
    bool throwDice = true;
    bool closeNotices = true;
    bool answerQuestions = true;
    bool answerOffers = true;
    // The education catalogue.
    bool answerCatalogue = true;
    // The bankruptcy window and the game-over screen.
    bool answerEndings = true;
    // A player on the screen answers a window once it has faded in.
    bool waitForFadeIn = false;
    // Windows answered, by kind ("dice", "notification", "offerTaken", ...).
    std::map<std::string, int32_t> answered;

private:
    bool Shown(const BaseView& view) const;
};
