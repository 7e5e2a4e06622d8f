#pragma once

#include "cards/Card.h"
#include "engine/SceneInstance.h"

#include <cstdint>
#include <memory>
#include <vector>

// The stock market of a party: it owns the market's stock cards, moves every price once a round
// by a trend state machine, derives the mutual fund from its member stocks and gives the realty
// price index. Prices are negative like every cost; the share price is the magnitude, so a rising
// price becomes more negative. The last history entry is the current price, entry 1 the original
// price and entry 0 the price at which the last trend was reset.
class StockManager : public SceneInstance<StockManager> {
public:
    std::vector<std::shared_ptr<Card>> stockCards;
    // The realty price index and the mutual fund: market cards found by their settings ids.
    std::shared_ptr<Card> realty;
    std::shared_ptr<Card> mutualFund;
    // Months of each trend kind; positive whole numbers.
    int32_t trendDurationSideways = 10;
    int32_t trendDurationSimple = 10;
    int32_t trendDurationOnly = 10;
    int32_t trendDurationSharp = 10;
    int32_t trendDurationSmooth = 10;

    // The realty price change since the market started, as a factor (1 without a market, without
    // a realty card or before it has moved) and as a fraction.
    static float realtyFactor();
    static float realtyBonus() { return realtyFactor() - 1; }

private:
    float RealtyFactorOfMarket() const;
};
