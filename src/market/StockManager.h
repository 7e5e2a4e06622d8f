#pragma once

#include "cards/Card.h"
#include "cards/RealtyIndex.h"
#include "cards/StockTrend.h"
#include "engine/SceneInstance.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Player;

// The stock market of a party: it owns the market's stock cards, moves every price once a round
// by a trend state machine, derives the mutual fund from its member stocks and gives the realty
// price index. Prices are negative like every cost; the share price is the magnitude, so a rising
// price becomes more negative. The last history entry is the current price, entry 1 the original
// price and entry 0 the price at which the last trend was reset.
class StockManager : public SceneInstance<StockManager, RealtyIndex> {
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

    // The realty price change since the market started, as a fraction; the factor (1 without a
    // market, without a realty card or before it has moved) is the market's realtyFactor().
    static float realtyBonus() { return realtyFactor() - 1; }

    // A fresh market of the card database's stocks, with graphStepsX + 1 months of past.
    void Init();
    // The market of a loaded game, brought in line with the card database; no month runs.
    void InitFromSave(std::vector<std::shared_ptr<Card>> savedStocks);
    // One market month: every stock's step, then the fund.
    void MonthlyUpdate();
    // Sets a trend on the stocks named in the comma list; unknown ids are skipped.
    void AdventureTime(std::string_view targets, StockTrend trend, float offset);

    std::shared_ptr<Card> StockCardForID(std::string_view cardID) const;
    // 0 for an id the market does not hold.
    int32_t StockPriceForID(std::string_view cardID) const;
    int32_t DurationForTrend(StockTrend trend) const;

    // One month of one trend kind on one stock.
    void TrendFree(Card& stock) const;
    void TrendSideways(Card& stock) const;
    void TrendSimple(Card& stock, bool up) const;
    void TrendOnly(Card& stock, bool up) const;
    void TrendSharp(Card& stock, bool up) const;
    void TrendSmooth(Card& stock, bool up) const;
    void TrendDividends(Card& stock, bool up, int32_t priceDelta) const;

    // The debug panel's text: a line per market stock, the fund excepted.
    std::string GetDebugInfo() const;

    // One market stock's dividend on one dividend day, drawn when it is made (StockDividends.cpp).
    class StockDivData {
    public:
        // Draws for every stock: a chance roll, and a percent for a dividend stock.
        explicit StockDivData(std::shared_ptr<Card> stock);

        const std::shared_ptr<Card>& Stock() const { return stock_; }
        bool IsDividendsStock() const { return isDividendsStock_; }
        bool HasDividends() const { return hasDividends_; }
        // Of the share price, paid per share.
        int32_t Percent() const { return percent_; }

    private:
        std::shared_ptr<Card> stock_;
        bool isDividendsStock_ = false;
        bool hasDividends_ = false;
        int32_t percent_ = 0;
    };

    // The dividend day: every paying stock pays its percent of the market value on the long shares
    // held and charges it on the short ones, each player's net rounded to the money step; every
    // paying stock gaps down at the next market month and is lifted back some months later by
    // events held by the first player. The first player's report is returned ("" when it has
    // none); the others' go to the game log.
    std::string UpdateDividends(const std::vector<Player*>& players);
    // The id of the hidden card that holds the pending lifts.
    static constexpr std::string_view kDividendLiftCardId = "delayedstockfactor";
    // The pending lifts of one player move to another (the kick of the first player hands them to
    // the next first player), added to the lifts it already holds.
    static void PassDividendLifts(Player& from, Player& to);

private:
    // Adds the lifts to the player's hidden card, or gives it one holding them.
    static void GiveDividendLifts(Player& player, const std::vector<DelayedEvent>& lifts);
    float RealtyFactorOfMarket() const override;
    void StepStock(Card& stock);
    void StepMutualFund();
    void ApplyTrendStep(Card& stock);
    // Sharp and smooth trends share their arithmetic and differ in how many reductions a month takes.
    void TrendSharpOrSmooth(Card& stock, bool up, int32_t trendMonths, bool sharp) const;
    void FindIndexCards();
    std::shared_ptr<Card> FindStock(std::string_view cardID) const;
};
