#pragma once

#include "cards/Card.h"
#include "cards/CardCategory.h"
#include "engine/SceneInstance.h"
#include "game/ChoiceType.h"
#include "utils/OrderedMap.h"

#include <memory>
#include <string>

// What the turn's rules ask of the game screen, without knowing its windows: a line in the game log,
// and the window of the decision that follows (which answers at once for a computer opponent).
// The window manager implements it; a scene without a screen has none, and a rule that needs one
// logs what it could not show.
class TurnScreen : public SceneInstance<TurnScreen> {
public:
    // Fills the template's "@" variables and appends the line to the game log.
    virtual void GameLog(const std::string& text, const OrderedMap<std::string, std::string>& vars) = 0;
    // Offers the card to the current player; none offers a new empty card.
    virtual void ShowEvent(const std::shared_ptr<const Card>& card) = 0;
    virtual void ShowChoice(ChoiceType type) = 0;
    // The time-management tree, for study (edit) or to look at a course.
    virtual void ShowTime(bool edit, const std::shared_ptr<Card>& card) = 0;
    virtual void ShowEducationDialog(CardCategory educationCategory) = 0;
};
