#pragma once

#include "player/MarketLot.h"
#include "ui/BaseView.h"

#include <memory>
#include <vector>

// The marketplace list: one row per lot of every player that is not already sold.
class MarketView : public BaseView {
public:
    std::vector<std::shared_ptr<MarketLot>> rows;
    // Scrolled to the top by every rebuild.
    float scrollPosition = 0;

    void Show() override;
    // Rebuilds the rows, shown or not; the flag is not read.
    void Setup(bool inBackground);
};
