#pragma once

#include "cards/Card.h"
#include "ui/BaseView.h"
#include "utils/Helpers.h"

#include <memory>

// The offered-card window: a copy of the card, its options and prices against the current
// player's cash, and the answers. Each answer applies the decision and gives the action queue
// back once, after the window has faded out.
class EventView : public BaseView {
public:
    // The window's own copy, with the chosen option applied.
    std::shared_ptr<Card> card;
    // For a stock: the market's price of one share at offer time (negative, the cost sign) and the
    // shares chosen.
    int32_t stockPrice = 0;
    int32_t stockCount = 0;
    int32_t stockSum() const { return Helpers::SafeIntMultiply(stockCount, stockPrice); }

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
    // Buys the chosen shares, long or short.
    void BuyStock(bool shortPosition);
    // A computer opponent's answer, in place of showing the window.
    void MakeBotDesicion();

private:
    void ReportTutorialClick();
};
