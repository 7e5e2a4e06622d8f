/*
 * Builds the market from the card database or a save, then moves it one month at a time. A month
 * gives each stock other than the fund one step, which may draw a trend, continue it or end it,
 * and then moves the fund by the latest changes of its members. The step functions share state on
 * the card: stockTrendFactor scales the move, duration counts the months left and stockHistory
 * supplies the reference prices. The realty and mutualFund pointers refer into stockCards, so they
 * are looked up again whenever that list is rebuilt.
 */
#include "market/StockManager.h"

#include "cards/CardsDeck.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "utils/Helpers.h"
#include "utils/NumberText.h"
#include "utils/SafeConvert.h"
#include "utils/UnicodeText.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The price history entry 1, or the current price while the history is shorter: a loaded market
// may hold any history, and no step reads outside it.
int32_t OriginalPrice(const Card& stock) {
    return stock.stockHistory.size() >= 2 ? stock.stockHistory[1] : stock.price();
}

int32_t Trunc(float value) {
    return SafeConvert::ToInt32(value);
}

// The truncated quotient of an amount by a depth; a depth of 0 moves nothing.
int32_t TruncDivided(int32_t amount, float depth) {
    return depth == 0 ? 0 : Trunc(static_cast<float>(amount) / depth);
}

// Prices stay 32-bit; sums of two of them are formed in 64 bits and clamped.
int32_t Sum(int64_t a, int64_t b) {
    return Helpers::SafeIntAddition(a, b);
}

// A step that would make the price positive ends its trend and is mirrored back below zero.
void StoreMirrored(Card& stock, int32_t newPrice) {
    // A price of -10 moved by +13 gives 3 and is stored as -3. Exactly 0 is kept, and the trend
    // goes on.
    if (newPrice >= 1) {
        stock.duration = 0;
        newPrice = -newPrice;
    }
    stock.setPrice(newPrice);
}

// Leaves duration alone, so the caller has to set or keep a value that fits a stock without a
// trend.
void ResetTrend(Card& stock) {
    if (!stock.stockHistory.empty())
        stock.stockHistory[0] = stock.price();
    stock.stockTrendFactor = 1;
    stock.stockTrend = StockTrend::Free;
}

std::shared_ptr<Card> NewMarketCopy(const Card& databaseStock) {
    std::shared_ptr<Card> copy = databaseStock.DeepCopy();
    const int32_t price = databaseStock.price();
    // Two equal entries give the stock an original price in entry 1 from the start, so the later
    // steps have a fixed reference.
    copy->stockHistory = {price, price};
    return copy;
}

// These are the database's own cards; the market steps copies of them, so that the starting prices
// stay intact for the next market.
std::vector<std::shared_ptr<Card>> DatabaseStocks() {
    const CardsDeck* database = CardsDeck::instance();
    if (!database) {
        Debug::LogError("StockManager: no card database, the market has no stocks");
        return {};
    }
    return database->GetDeck(CardCategory::Stock);
}

bool HoldsStock(const std::vector<std::shared_ptr<Card>>& stocks, std::string_view id) {
    return std::any_of(stocks.begin(), stocks.end(), [&](const auto& card) { return card->id() == id; });
}

}  // namespace

float StockManager::RealtyFactorOfMarket() const {
    // Entry 1 is the divisor, so it has to exist and be nonzero. The signs cancel: -150 now
    // against -100 at the start gives 1.5.
    if (!realty || realty->stockHistory.size() < 2 || realty->stockHistory[1] == 0)
        return 1.0f;
    // The realty card is a market stock: its current price is the last history entry.
    return static_cast<float>(realty->stockHistory.back()) / static_cast<float>(realty->stockHistory[1]);
}

void StockManager::Init() {
    realty = nullptr;
    mutualFund = nullptr;
    stockCards.clear();
    for (const auto& databaseStock : DatabaseStocks())
        stockCards.push_back(NewMarketCopy(*databaseStock));
    // Has to come before the months below: MonthlyUpdate tells the fund apart by this pointer, and
    // without it the fund would take a random step like a stock.
    FindIndexCards();
    for (int32_t month = 0; month < SettingsManager::graphStepsX + 1; ++month)
        MonthlyUpdate();
}

void StockManager::InitFromSave(std::vector<std::shared_ptr<Card>> savedStocks) {
    realty = nullptr;
    mutualFund = nullptr;
    stockCards = std::move(savedStocks);
    // A damaged save may hold an empty entry or a card of another kind; the database's own stock
    // then takes its place below.
    std::erase_if(stockCards, [](const std::shared_ptr<Card>& saved) {
        if (saved && saved->isStock())
            return false;
        Debug::LogWarning("InitFromSave: a saved market entry that is no stock card is dropped: " +
                          (saved ? saved->id() : std::string("null")));
        return true;
    });
    // Without a database this list is empty, and the second removal below then drops every saved
    // stock.
    const std::vector<std::shared_ptr<Card>> databaseStocks = DatabaseStocks();
    for (const auto& databaseStock : databaseStocks) {
        // FindStock reads the id of each entry it passes, which is why the null entries had to go
        // first.
        if (FindStock(databaseStock->id()))
            continue;
        Debug::Log("В сейве нет карты которая есть на рынке = " + databaseStock->id());
        stockCards.push_back(NewMarketCopy(*databaseStock));
    }
    std::erase_if(stockCards, [&](const std::shared_ptr<Card>& saved) {
        if (HoldsStock(databaseStocks, saved->id()))
            return false;
        Debug::Log("В сейве есть карта которой нет на рынке = " + saved->id());
        return true;
    });
    // Comes last, so that neither pointer can refer to a card that has just been dropped from the
    // market.
    FindIndexCards();
}

void StockManager::FindIndexCards() {
    realty = FindStock(SettingsManager::realtyCardID);
    mutualFund = FindStock(SettingsManager::mutualFundCardID);
}

void StockManager::MonthlyUpdate() {
    // The fund compares the last two prices of its members, so all of them must have moved before
    // it does. Without a fund the pointer is null and no stock is skipped.
    for (const auto& stock : stockCards)
        if (stock != mutualFund)
            StepStock(*stock);
    StepMutualFund();
}

void StockManager::StepStock(Card& stock) {
    // Only a stock without a trend rolls for one, so a running trend is never replaced here. A
    // trend drawn now takes its first step in this same month.
    if (stock.stockTrend == StockTrend::Free && Random::Value() < stock.stockDefaultChance) {
        // DownSmooth and the dividend trends are never drawn.
        stock.stockTrend = static_cast<StockTrend>(Random::Range(1, 9));
        stock.stockTrendFactor =
            Random::Range(SettingsManager::stockRandomTrendFactorMin, SettingsManager::stockRandomTrendFactorMax);
        stock.duration = DurationForTrend(stock.stockTrend);
    }
    if (stock.duration > 0) {
        ApplyTrendStep(stock);
        // The step sees the count before it is lowered, so a trend of 10 months runs with 10 down
        // to 1. A step that set duration to 0 leaves here with -1, so the quiet month below is
        // skipped and the next month is already a free one.
        --stock.duration;
    } else if (stock.duration == 0) {
        // The month after a trend's last step: it ends without a step.
        ResetTrend(stock);
        stock.duration = -1;
    } else {
        // Reached with a trend still set when a step ended it early or when the trend has no
        // duration of its own. It is cleared before the free step.
        if (stock.stockTrend != StockTrend::Free)
            ResetTrend(stock);
        TrendFree(stock);
    }
}

void StockManager::ApplyTrendStep(Card& stock) {
    const bool up = IsUpTrend(stock.stockTrend);
    switch (stock.stockTrend) {
        case StockTrend::Free:
            TrendFree(stock);
            break;
        case StockTrend::Sideways:
            TrendSideways(stock);
            break;
        case StockTrend::Up:
        case StockTrend::Down:
            TrendSimple(stock, up);
            break;
        case StockTrend::UpOnly:
        case StockTrend::DownOnly:
            TrendOnly(stock, up);
            break;
        case StockTrend::UpSharp:
        case StockTrend::DownSharp:
            TrendSharp(stock, up);
            break;
        case StockTrend::UpSmooth:
        case StockTrend::DownSmooth:
            TrendSmooth(stock, up);
            break;
        case StockTrend::DividendsDown:
        case StockTrend::DividendsUp:
            // For the dividend trends the factor is an amount of money rather than a multiplier:
            // 8.7 becomes a price change of 8.
            TrendDividends(stock, stock.stockTrend == StockTrend::DividendsUp, Trunc(stock.stockTrendFactor));
            break;
    }
}

// Moves the fund by the average change of its member stocks, each taken relative to its own
// original price, so that expensive stocks do not outweigh cheap ones.
void StockManager::StepMutualFund() {
    float sum = 0;
    int32_t members = 0;
    for (const auto& stock : stockCards) {
        if (stock == mutualFund || stock->stockHistory.empty() || !stock->mutualMember)
            continue;
        const std::vector<int32_t>& history = stock->stockHistory;
        const int32_t current = history.back();
        const int32_t previous = history.size() >= 2 ? history[history.size() - 2] : current;
        const int32_t original = OriginalPrice(*stock);
        // Both parts are negative for a rising stock, so a rise comes out positive: from -100 to
        // -150 with an original of -100 is 0.5.
        const float change =
            original == 0 ? 0.0f : static_cast<float>(current - int64_t{previous}) / static_cast<float>(original);
        // Rises count for three quarters and falls for half. The 0.5 above adds 0.375; with one
        // member and a fund original of -1000 the fund moves by -375, which raises its share
        // price.
        sum += change > 0 ? change * 0.75f : change * 0.5f;
        ++members;
    }
    if (!mutualFund)
        return;
    const int32_t change =
        members == 0 ? 0 : Trunc(sum / static_cast<float>(members) * static_cast<float>(OriginalPrice(*mutualFund)));
    mutualFund->setPrice(Sum(mutualFund->price(), change));
    mutualFund->stockHistory[0] = mutualFund->price();
}

int32_t StockManager::DurationForTrend(StockTrend trend) const {
    switch (trend) {
        case StockTrend::Sideways:
            return trendDurationSideways;
        case StockTrend::Up:
        case StockTrend::Down:
            return trendDurationSimple;
        case StockTrend::UpOnly:
        case StockTrend::DownOnly:
            return trendDurationOnly;
        case StockTrend::UpSharp:
        case StockTrend::DownSharp:
            return trendDurationSharp;
        case StockTrend::UpSmooth:
        case StockTrend::DownSmooth:
            return trendDurationSmooth;
        case StockTrend::DividendsUp:
            return SettingsManager::stockDivUpTrendDuration;
        case StockTrend::Free:
        case StockTrend::DividendsDown:
            break;
    }
    // A negative duration means that no trend is running, so StepStock clears the trend and takes
    // a free step instead.
    return -1;
}

// Draws a step between the two default offsets as a share of the original price. With an original
// of -100, a draw of 0.25 gives -25 and makes the share dearer, and -0.25 gives +25 and makes it
// cheaper.
void StockManager::TrendFree(Card& stock) const {
    const float u = Random::Range(-stock.stockDefaultOffsetDown, stock.stockDefaultOffsetUp);
    const int32_t step = Trunc(u * static_cast<float>(OriginalPrice(stock)));
    const int32_t price = stock.price();
    // A step that would reach zero or more is itself stored as the price, negated: -10 with a step
    // of +25 becomes -25, not the mirrored -15. The test is made in 64 bits so that the sum cannot
    // overflow.
    stock.setPrice(int64_t{price} + step >= 0 ? Sum(0, -int64_t{step}) : Sum(price, step));
}

// Alternates by the parity of the months left, falling on odd counts and rising on even ones, by
// at most a quarter of the default offset times the factor. An upward offset of 0.4 with factor 2
// allows a rise of 0.2 of the original price.
void StockManager::TrendSideways(Card& stock) const {
    const float f = stock.stockTrendFactor;
    const float r = stock.duration % 2 != 0 ? -Random::Range(0.0f, stock.stockDefaultOffsetDown * 0.25f * f)
                                            : Random::Range(0.0f, stock.stockDefaultOffsetUp * 0.25f * f);
    StoreMirrored(stock, Sum(stock.price(), Trunc(r * static_cast<float>(OriginalPrice(stock)))));
}

// Even months move in the trend's direction and odd months give some of it back, so the price
// climbs or sinks in a zigzag.
void StockManager::TrendSimple(Card& stock, bool up) const {
    const int32_t price = stock.price();
    const int32_t original = OriginalPrice(stock);
    float r = 0;
    if (stock.duration % 2 != 0) {
        // Pulls the price back toward the original by up to half the gap.
        const float bound =
            original == 0 ? 0.0f : (1 - static_cast<float>(price) / static_cast<float>(original)) * 0.5f;
        r = Random::Range(0.0f, bound);
    } else {
        const float u = Random::Range(
            0.0f, (up ? stock.stockDefaultOffsetUp : stock.stockDefaultOffsetDown) * stock.stockTrendFactor);
        r = up ? u : -u;
    }
    StoreMirrored(stock, Sum(price, Trunc(r * static_cast<float>(original))));
}

// Climbs or sinks in nearly even stages toward the original price changed by offset times factor.
// Each month's level is computed afresh, so the random part of one month does not carry into the
// next.
void StockManager::TrendOnly(Card& stock, bool up) const {
    const float months = static_cast<float>(std::max(trendDurationOnly, 1));
    const float offset = up ? stock.stockDefaultOffsetUp : -stock.stockDefaultOffsetDown;
    const float f = stock.stockTrendFactor;
    const int32_t d = stock.duration;
    float level = offset * f;
    if (d >= 2) {
        const float u = Random::Range(-stock.stockDefaultOffsetDown, stock.stockDefaultOffsetUp);
        const float monthly = offset * f / months + offset * f / months * u;
        // With 10 months, offset 0.5, factor 1 and u at 0, monthly is 0.05. The first month (d =
        // 10) gives 0.1 and d = 2 gives 0.5; the last month uses the exact target without a random
        // part.
        level = monthly + monthly * (months + 1 - static_cast<float>(d));
    }
    // A level measured from the original price, not a step from the current one.
    const int32_t original = OriginalPrice(stock);
    StoreMirrored(stock, Sum(original, Trunc(level * static_cast<float>(original))));
}

void StockManager::TrendSharp(Card& stock, bool up) const {
    TrendSharpOrSmooth(stock, up, trendDurationSharp, true);
}

void StockManager::TrendSmooth(Card& stock, bool up) const {
    TrendSharpOrSmooth(stock, up, trendDurationSmooth, false);
}

// Each month before the last moves the price by a fraction of the whole move, one part in
// stockSharpSmoothDeep(), and the last month sets the exact target, whatever the rounded steps
// added up to.
void StockManager::TrendSharpOrSmooth(Card& stock, bool up, int32_t trendMonths, bool sharp) const {
    const int32_t d = stock.duration;
    const float offset = up ? stock.stockDefaultOffsetUp : -stock.stockDefaultOffsetDown;
    int32_t move = Trunc(offset * stock.stockTrendFactor * static_cast<float>(OriginalPrice(stock)));
    if (d <= 1) {
        // The last month jumps to the trend's target from the price at which it began.
        const std::vector<int32_t>& history = stock.stockHistory;
        int32_t start = stock.price();
        if (!history.empty()) {
            // In the last of 10 months this looks 9 entries back, past the 9 steps already taken.
            // The clamp falls back to the oldest entry when the history is shorter.
            const int64_t back =
                std::clamp<int64_t>(int64_t{trendMonths} - d, 0, static_cast<int64_t>(history.size()) - 1);
            start = history[history.size() - 1 - static_cast<std::size_t>(back)];
        }
        StoreMirrored(stock, Sum(start, move));
        return;
    }
    // Sharp makes its largest move first, smooth its largest move last.
    const int32_t reductions = sharp ? trendMonths - d : d - 1;
    // Each pass takes one part off the move. With a depth of 4 a move of -100 becomes -75 and then
    // -57, so the steps are -25, -18 and -14. A depth of 0 gives no step until the last month.
    for (int32_t i = 0; i < reductions; ++i)
        move = Sum(move, -int64_t{TruncDivided(move, SettingsManager::stockSharpSmoothDeep())});
    StoreMirrored(stock, Sum(stock.price(), TruncDivided(move, SettingsManager::stockSharpSmoothDeep())));
}

void StockManager::TrendDividends(Card& stock, bool up, int32_t priceDelta) const {
    const int64_t oldSharePrice =
        std::llabs(stock.stockHistory.empty() ? int64_t{stock.price()} : int64_t{stock.stockHistory.back()});
    // From a share price of 100 a delta of 8 gives -108 on the way up and -92 on the way down.
    const int32_t newPrice = up ? Sum(0, -(int64_t{priceDelta} + oldSharePrice)) : Sum(priceDelta, -oldSharePrice);
    const std::string change = " до " + std::to_string(std::llabs(int64_t{newPrice}));
    if (up) {
        // StepStock lowers this to -1 after the step, so the lift happens once, however many
        // months the trend was given.
        stock.duration = 0;
        Debug::Log(stock.id() + " TrendDividends Повышение цены с " + std::to_string(oldSharePrice) + change +
                   "(дельта=" + std::to_string(priceDelta) + ")");
    } else {
        Debug::Log(stock.id() + " TrendDividends Падение цены с " + std::to_string(oldSharePrice) + change +
                   " (дельта=" + std::to_string(priceDelta) + ")");
    }
    stock.setPrice(newPrice);
}

void StockManager::AdventureTime(std::string_view targets, StockTrend trend, float offset) {
    for (const std::string& target : Helpers::SeparateString(std::string(targets))) {
        // Ids are compared exactly, so the target is put in lower case before the lookup.
        const std::shared_ptr<Card> stock = StockCardForID(UnicodeText::ToLower(target));
        if (!stock)
            continue;
        // Replaces any trend under way; the first step of the new one comes with the next
        // MonthlyUpdate.
        stock->stockTrend = trend;
        if (trend == StockTrend::DividendsUp) {
            stock->stockTrendFactor = offset;
        } else {
            const float base = IsUpTrend(trend)     ? stock->stockDefaultOffsetUp
                               : IsDownTrend(trend) ? stock->stockDefaultOffsetDown
                                                    : (stock->stockDefaultOffsetUp + stock->stockDefaultOffsetDown) / 2;
            // A stock without offsets has nothing to scale by: the offset is taken as it is.
            stock->stockTrendFactor = base == 0 ? offset : offset / base;
        }
        stock->duration = DurationForTrend(trend);
        if (!stock->stockHistory.empty())
            stock->stockHistory[0] = stock->price();
    }
}

// Returns the first match, or null. The card is shared with the market, so a change to it changes
// the market's stock.
std::shared_ptr<Card> StockManager::FindStock(std::string_view cardID) const {
    const auto it =
        std::find_if(stockCards.begin(), stockCards.end(), [&](const auto& stock) { return stock->id() == cardID; });
    return it == stockCards.end() ? nullptr : *it;
}

std::shared_ptr<Card> StockManager::StockCardForID(std::string_view cardID) const {
    std::shared_ptr<Card> stock = FindStock(cardID);
    if (!stock)
        Debug::Log("StockCardForID not found, return null");
    return stock;
}

int32_t StockManager::StockPriceForID(std::string_view cardID) const {
    if (const std::shared_ptr<Card> stock = FindStock(cardID))
        return stock->price();
    Debug::Log("StockPriceForID " + std::string(cardID) + " not found, return 0");
    return 0;
}

std::string StockManager::GetDebugInfo() const {
    std::string info;
    for (const auto& stock : stockCards) {
        // The fund takes no trend steps, so its trend fields would say nothing.
        if (stock == mutualFund)
            continue;
        info += stock->title() + " Trend: " + std::string(StockTrendName(stock->stockTrend)) +
                ", factor=" + NumberText::Fixed(stock->stockTrendFactor, 2) +
                " duration=" + std::to_string(stock->duration) + "\n";
    }
    return info;
}
