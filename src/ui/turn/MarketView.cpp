#include "ui/turn/MarketView.h"

#include "player/Marketplace.h"

void MarketView::Show() {
    BaseView::Show();
    ActivateView();
    Setup(false);
}

void MarketView::Setup(bool /*inBackground*/) {
    rows.clear();
    if (const Marketplace* market = Marketplace::instance())
        for (const auto& lot : market->lots())
            if (!lot->onTransit)
                rows.push_back(lot);
    scrollPosition = 0;
}
