#pragma once

#include "cards/Card.h"
#include "ui/BaseView.h"

#include <memory>

// The stock window: the market's stocks, one of them selected. It never holds the action queue.
class StockView : public BaseView {
public:
    // The stock in view; none selects none.
    std::shared_ptr<Card> card;

    void Show(const std::shared_ptr<Card>& stock);
    using BaseView::Show;
};
