#pragma once

#include "cards/Card.h"
#include "ui/BaseView.h"

#include <memory>

// The offered-card window: a copy of the card, its options and prices against the current
// player's cash, and the answers. Each answer applies the decision and gives the action queue
// back once, after the window has faded out.
class EventView : public BaseView {
public:
    // The window's own copy, with the chosen option applied.
    std::shared_ptr<Card> card;

    // Offers a copy of the card (none offers a new empty card) to the current player.
    void ShowWithCard(const std::shared_ptr<const Card>& offered);
    // Redraws for the current player while the window holds a card.
    void UpdateUI() {}

    // The OK and Cancel buttons: the window fades out, then the answer applies.
    void Ok();
    void Cancel();
    // Accept and decline, for the current player.
    void OnOkBnt();
    void OnCancelBtn();

private:
    void ReportTutorialClick();
};
