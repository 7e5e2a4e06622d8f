// StockManager: the draw of one stock's dividend on a dividend day.
#include "market/StockManager.h"

#include "engine/Prefs.h"
#include "engine/Random.h"

#include <string_view>

namespace {

// While it is stored, every dividend stock pays 10% on every dividend day.
constexpr std::string_view kDivDebug = "DivDebug";

}  // namespace

StockManager::StockDivData::StockDivData(std::shared_ptr<Card> stock) : stock_(std::move(stock)) {
    // Drawn for every stock, so the sequence of draws does not depend on which stocks pay.
    const int32_t roll = Random::Range(0, 100);
    isDividendsStock_ = stock_->dividendMax > 0;
    if (!isDividendsStock_)
        return;
    hasDividends_ = roll >= stock_->zeroDividendChance;
    percent_ = Random::Range(0, stock_->dividendMax);
    if (Prefs::HasKey(kDivDebug)) {
        percent_ = 10;
        hasDividends_ = true;
    }
}
