#pragma once

#include "cards/Card.h"

#include <cstdint>
#include <memory>
#include <string>

// A holding of a market stock as a purchase makes it: the market card's copy under its own id,
// with the count and the price paid a share.
inline std::shared_ptr<Card> StockHolding(const Card& marketStock, int32_t count, int32_t paidPerShare,
                                          bool shortPosition, const std::string& suffix) {
    auto held = marketStock.DeepCopy();
    held->setId(marketStock.id() + "#" + suffix);
    held->stockCount = count;
    held->buyedStockPrice = -paidPerShare;
    held->setPrice(-paidPerShare);
    held->shortPosition = shortPosition;
    held->stockHistory.clear();  // bought now: the price paid is the original one
    return held;
}
