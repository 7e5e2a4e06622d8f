#pragma once

#include "cards/Card.h"
#include "player/MarketLot.h"
#include "ui/BaseView.h"

#include <memory>

// The owned-card window, also showing a marketplace lot. It neither stops nor resumes the queue.
class CardView : public BaseView {
public:
    std::shared_ptr<Card> card;
    // The lot shown, or none for an owned card.
    std::shared_ptr<MarketLot> lot;

    void Show(const std::shared_ptr<Card>& owned);
    void Show(const std::shared_ptr<MarketLot>& shownLot);
    using BaseView::Show;
    // Redraws for the current player while it holds a card.
    void UpdateUI() {}
};
