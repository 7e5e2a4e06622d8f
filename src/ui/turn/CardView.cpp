#include "ui/turn/CardView.h"

void CardView::Show(const std::shared_ptr<Card>& owned) {
    card = owned;
    lot.reset();
    UpdateUI();
    BaseView::Show();
    BringToFront();
}

void CardView::Show(const std::shared_ptr<MarketLot>& shownLot) {
    lot = shownLot;
    card = shownLot ? shownLot->card : nullptr;
    UpdateUI();
    BaseView::Show();
    BringToFront();
}
