#pragma once

#include "cards/CardCategory.h"
#include "engine/SceneInstance.h"
#include "game/ChoiceType.h"

#include <memory>
#include <string>

class Card;

// What the rules ask of the game screen they are played on: open the window of the decision that
// follows for the current player (which answers at once for a computer opponent), and ask whether
// one is open. The screen's window manager answers; a scene without a screen (a headless party)
// has none, and each caller says what happens then.
class ScreenRequests : public SceneInstance<ScreenRequests> {
public:
    // Offers the card to the current player; none offers a new empty card.
    virtual void ShowEvent(const std::shared_ptr<const Card>& card) = 0;
    virtual void ShowChoice(ChoiceType type) = 0;
    // The time-management tree, for study (edit) or to look at a course.
    virtual void ShowTime(bool edit, const std::shared_ptr<Card>& card) = 0;
    virtual void ShowEducationDialog(CardCategory educationCategory) = 0;
    // An empty title shows no header. Only the action queue's notification step hands the queue
    // back when it closes (`queueStep`).
    virtual void ShowNotification(std::string title, std::string text, bool queueStep = false) = 0;
    // The achievements with their names, received marks and progress.
    virtual void ShowAchievements() = 0;
    // Any turn or service window is on.
    virtual bool OpenWindow() const = 0;
    virtual bool BookkeeperIsShowed() const = 0;
};
