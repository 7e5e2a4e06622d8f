#include "market/StockManager.h"

float StockManager::realtyFactor() {
    const StockManager* market = instance();
    return market ? market->RealtyFactorOfMarket() : 1.0f;
}

float StockManager::RealtyFactorOfMarket() const {
    if (!realty || realty->stockHistory.size() < 2 || realty->stockHistory[1] == 0)
        return 1.0f;
    // The realty card is a market stock: its current price is the last history entry.
    return static_cast<float>(realty->stockHistory.back()) / static_cast<float>(realty->stockHistory[1]);
}
