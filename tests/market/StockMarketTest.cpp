/*
 * Exercises the market as a whole: filling it from the card database or from a save, running
 * months, moving the fund with its members, looking up stocks and printing debug text. The
 * database must be loaded into the scene before Init or InitFromSave, which take their stocks from
 * it. Each month then steps the stocks, and the fund is worked out from the changes of its
 * members. In a history, entry 1 stays the original price and the last entry is the current one.
 */
#include "StockFixture.h"
#include "cards/CardsDeck.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"

#include <algorithm>

namespace {

// The order of these entries matters, since the tests expect the market to list the stocks in it
// and find the realty index at 0 and the fund at 1. The trend chances differ so that the stocks
// behave differently over a run of months.
constexpr const char* kDatabase = R"({
    "Stock": {
        "недвижимость": {"title": {"ru": "Индекс", "en": "Realty"}, "price": -100, "mutualMember": false},
        "пиф": {"title": {"ru": "ПИФ", "en": "Fund"}, "price": -100, "mutualMember": false},
        "нефтегаз": {"title": {"ru": "Нефтегаз", "en": "Oil"}, "price": -250, "trendChance": 0.5},
        "технософт": {"title": {"ru": "Технософт", "en": "Soft"}, "price": -80, "trendChance": 1},
        "золото": {"title": {"ru": "Золото", "en": "Gold"}, "price": -1000, "trendChance": 0.1}
    }
})";

class StockMarketTest : public StockFixture {
protected:
    void LoadDatabase(const char* json = kDatabase) {
        CardsDeck* database = Scene::current().createObject("Cards")->addComponent<CardsDeck>();
        // A failed assertion returns from this helper only; the calling test would go on with an
        // empty database.
        ASSERT_TRUE(database->InitCardsData(json));
    }
    std::vector<std::string> MarketIds() const {
        std::vector<std::string> ids;
        for (const auto& stock : market->stockCards)
            ids.push_back(stock->id());
        return ids;
    }
};

TEST_F(StockMarketTest, InitCopiesTheDatabaseStocksAndRunsAFullPastOfMonths) {
    LoadDatabase();
    market->Init();
    EXPECT_EQ(MarketIds(), (std::vector<std::string>{"недвижимость", "пиф", "нефтегаз", "технософт", "золото"}));
    ASSERT_EQ(market->realty, market->stockCards[0]);
    ASSERT_EQ(market->mutualFund, market->stockCards[1]);
    // Two starting entries and one for each of graphStepsX + 1 months.
    const std::size_t months = static_cast<std::size_t>(SettingsManager::graphStepsX) + 1;
    // The fund gets an entry every month, so its length is exact, while the other stocks are only
    // bounded from above.
    EXPECT_EQ(market->mutualFund->stockHistory.size(), 2 + months);
    EXPECT_EQ(market->mutualFund->stockHistory[0], market->mutualFund->price());
    const std::vector<int32_t> databasePrices{-100, -100, -250, -80, -1000};
    for (std::size_t i = 0; i < databasePrices.size(); ++i) {
        const Card& stock = *market->stockCards[i];
        // Entry 1 must survive all the months of the made-up past, since later steps are measured
        // against it.
        EXPECT_EQ(stock.stockHistory[1], databasePrices[i]) << stock.id();
        // A month in which a trend was reset without a step adds no entry.
        EXPECT_LE(stock.stockHistory.size(), 2 + months);
    }
    // The database keeps its own cards untouched.
    EXPECT_EQ(CardsDeck::instance()->GetCardByID("золото")->stockHistory.size(), 1u);
}

// The database here has neither index stock, so Init has nothing to replace the two old pointers
// with and must clear them. A stale realty card would keep feeding the factor.
TEST_F(StockMarketTest, InitForgetsTheIndexCardsOfTheMarketBefore) {
    LoadDatabase(R"({"Stock": {"золото": {"price": -1000}}})");
    market->realty = Stock("недвижимость", {-100, -100});
    market->mutualFund = Stock("пиф", {-100, -100});
    market->Init();
    EXPECT_EQ(market->realty, nullptr);
    EXPECT_EQ(market->mutualFund, nullptr);
    EXPECT_EQ(StockManager::realtyFactor(), 1.0f);
}

TEST_F(StockMarketTest, ALoadedMarketIsBroughtInLineWithTheDatabaseWithoutRunningAMonth) {
    LoadDatabase();
    // One save shows three cases: stocks known to the database, one that it no longer has, and, by
    // omission, stocks that must be added.
    std::vector<std::shared_ptr<Card>> saved{Stock("золото", {-900, -1000, -950}), Stock("снятая", {-5, -5}),
                                             Stock("пиф", {-120, -100, -120})};
    Debug::Capture log;
    market->InitFromSave(saved);
    // Saved stocks keep the order of the save, and the missing ones follow in database order. The
    // withdrawn stock is gone.
    EXPECT_EQ(MarketIds(), (std::vector<std::string>{"золото", "пиф", "недвижимость", "нефтегаз", "технософт"}));
    EXPECT_TRUE(log.contains("В сейве нет карты которая есть на рынке = нефтегаз"));
    EXPECT_TRUE(log.contains("В сейве есть карта которой нет на рынке = снятая"));
    // The market takes over the saved card object itself, not a copy, and its three entries show
    // that no month has run.
    EXPECT_EQ(market->stockCards[0], saved[0]);
    EXPECT_EQ(saved[0]->stockHistory.size(), 3u);
    // A stock added from the database starts with its price twice, as current start and as
    // original.
    EXPECT_EQ(market->stockCards[3]->stockHistory, (std::vector<int32_t>{-250, -250}));
    EXPECT_EQ(market->mutualFund, saved[2]);
    EXPECT_EQ(market->realty, market->stockCards[2]);
}

TEST_F(StockMarketTest, ADamagedSavedEntryGivesWayToTheDatabaseStock) {
    LoadDatabase();
    // The id is right but the category is not, so the entry is dropped and the database's fund
    // takes its place, with -100 instead of the saved -120.
    auto notAStock = Stock("пиф", {-120, -100, -120});
    notAStock->category = CardCategory::Habit;
    Debug::Capture log;
    market->InitFromSave({Stock("золото", {-900, -1000, -950}), nullptr, notAStock});
    EXPECT_EQ(MarketIds(), (std::vector<std::string>{"золото", "недвижимость", "пиф", "нефтегаз", "технософт"}));
    EXPECT_TRUE(log.containsAt(Debug::Level::Warning, "a saved market entry that is no stock card is dropped: null"));
    EXPECT_TRUE(log.containsAt(Debug::Level::Warning, "a saved market entry that is no stock card is dropped: пиф"));
    ASSERT_NE(market->mutualFund, nullptr);
    EXPECT_EQ(market->mutualFund->stockHistory, (std::vector<int32_t>{-100, -100}));
    // A month is run to show that nothing left in the list breaks it, such as the null entry.
    market->MonthlyUpdate();
    EXPECT_EQ(market->mutualFund->stockHistory.size(), 3u);
}

TEST_F(StockMarketTest, TheFundFollowsItsMembersGainsAtThreeQuartersAndLossesAtHalf) {
    const auto fund = AddStock("пиф", {-100, -100});
    market->mutualFund = fund;
    // The deterministic last months of Only trends: -100 to -110 and -200 to -180.
    const auto rising = AddStock("a", {-100, -100, -100});
    rising->stockDefaultOffsetUp = 0.1f;
    rising->stockTrend = StockTrend::UpOnly;
    rising->duration = 1;
    const auto falling = AddStock("b", {-200, -200, -200});
    falling->stockDefaultOffsetDown = 0.1f;
    falling->stockTrend = StockTrend::DownOnly;
    falling->duration = 1;
    rising->mutualMember = falling->mutualMember = true;
    AddStock("c", {-50, -50, -500})->mutualMember = false;

    // The fund was added first, yet it needs this month's changes of its members, so it has to be
    // worked out after all of them.
    market->MonthlyUpdate();
    ASSERT_EQ(rising->price(), -110);
    ASSERT_EQ(falling->price(), -180);
    // (0.1 x 0.75 - 0.1 x 0.5) / 2 of -100 is -1.25.
    EXPECT_EQ(fund->price(), -101);
    // The fund's entry 0 follows its current price: -100 and -1.25 make -101.25, cut to -101.
    EXPECT_EQ(fund->stockHistory[0], -101);
    EXPECT_EQ(fund->stockHistory.size(), 3u);
}

TEST_F(StockMarketTest, AMemberWithoutOriginalPriceMovesTheFundByNothing) {
    const auto fund = AddStock("пиф", {-100, -100});
    market->mutualFund = fund;
    // Its last month lands on 0, which the cap lifts to -10: a change of -5 over an original of 0.
    const auto member = AddStock("d", {-10, 0, -5});
    member->mutualMember = true;
    member->stockTrend = StockTrend::UpOnly;
    member->duration = 1;
    market->MonthlyUpdate();
    ASSERT_EQ(member->price(), -10);
    // Dividing the member's change by its original price of 0 would give infinity, so that member
    // counts as no change.
    EXPECT_EQ(fund->price(), -100);
}

TEST_F(StockMarketTest, AFundWithoutMembersRepeatsItsPrice) {
    const auto fund = AddStock("пиф", {-100, -100, -130});
    market->mutualFund = fund;
    AddStock("a", {-100, -100})->mutualMember = false;
    market->MonthlyUpdate();
    // The last price is appended again and also written to entry 0, while the original -100 in
    // entry 1 stays.
    EXPECT_EQ(fund->stockHistory, (std::vector<int32_t>{-130, -100, -130, -130}));
}

TEST_F(StockMarketTest, LookupsLogWhatTheMarketDoesNotHold) {
    const auto gold = AddStock("золото", {-1000, -1000, -900});
    Debug::Capture log;
    EXPECT_EQ(market->StockCardForID("золото"), gold);
    EXPECT_EQ(market->StockPriceForID("золото"), -900);
    // Checked before the failing lookups, because the capture keeps collecting: a lookup that
    // succeeds logs nothing.
    EXPECT_TRUE(log.lines().empty());
    // Only the capital letter differs, so this lookup is case-sensitive.
    EXPECT_EQ(market->StockCardForID("Золото"), nullptr);
    EXPECT_TRUE(log.contains("StockCardForID not found, return null"));
    EXPECT_EQ(market->StockPriceForID("серебро"), 0);
    EXPECT_TRUE(log.contains("StockPriceForID серебро not found, return 0"));
}

TEST_F(StockMarketTest, TheDebugTextHasALinePerStockButTheFund) {
    const auto gold = AddStock("золото", {-1000, -1000});
    gold->SetTitleDict(NewLanguageTexts({{"ru", "Золото"}, {"en", "Gold"}}));
    gold->stockTrend = StockTrend::UpSharp;
    gold->stockTrendFactor = 2.5f;
    gold->duration = 3;
    // The fund is left out because the market points to it as its fund, not because of its id. The
    // stock after it has no title and appears as "#ru:x".
    market->mutualFund = AddStock("пиф", {-100, -100});
    AddStock("x", {-10, -10});
    EXPECT_EQ(market->GetDebugInfo(),
              "Золото Trend: UpSharp, factor=2.50 duration=3\n"
              "#ru:x Trend: Free, factor=1.00 duration=-1\n");
}

TEST_F(StockMarketTest, ASeededYearKeepsEveryStockWithinTheTrendRules) {
    LoadDatabase();
    market->Init();
    for (int month = 0; month < 12; ++month) {
        // Lengths and durations are noted before the month, since whether a stock may skip its
        // step depends on what it had left beforehand.
        std::vector<std::size_t> sizes;
        std::vector<int32_t> durations;
        for (const auto& stock : market->stockCards) {
            sizes.push_back(stock->stockHistory.size());
            durations.push_back(stock->duration);
        }
        market->MonthlyUpdate();
        for (std::size_t i = 0; i < market->stockCards.size(); ++i) {
            const Card& stock = *market->stockCards[i];
            SCOPED_TRACE(stock.id() + " month " + std::to_string(month));
            EXPECT_LE(stock.price(), -10);
            EXPECT_NE(stock.stockTrend, StockTrend::DownSmooth);
            // Durations count down from the trend's full length, so none may exceed it. For Free
            // both sides are -1.
            EXPECT_LE(stock.duration, market->DurationForTrend(stock.stockTrend));
            const std::size_t grown = stock.stockHistory.size() - sizes[i];
            if (grown == 0) {
                // Only the month after a trend's last step passes without a step.
                EXPECT_EQ(durations[i], 0);
                EXPECT_EQ(stock.stockTrend, StockTrend::Free);
                // Ending a trend writes the current price to entry 0, which the next trend can
                // start from.
                EXPECT_EQ(stock.stockHistory[0], stock.price());
            } else {
                EXPECT_EQ(grown, 1u);
            }
            if (stock.stockTrend == StockTrend::Free) {
                EXPECT_EQ(stock.duration, -1);
            }
        }
        EXPECT_EQ(market->mutualFund->stockHistory[0], market->mutualFund->price());
    }
}

TEST_F(StockMarketTest, StocksWithoutChanceOnlyTakeFreeStepsAndWithFullChanceStartATrendWhenFree) {
    LoadDatabase(R"({"Stock": {"a": {"price": -100, "trendChance": 0}, "b": {"price": -100, "trendChance": 1}}})");
    market->Init();
    const Card& calm = *market->stockCards[0];
    const Card& restless = *market->stockCards[1];
    for (int month = 0; month < 24; ++month) {
        // Read before the update, because the month itself may start the trend.
        const bool wasFree = restless.stockTrend == StockTrend::Free;
        market->MonthlyUpdate();
        EXPECT_EQ(calm.stockTrend, StockTrend::Free);
        EXPECT_EQ(calm.duration, -1);
        // A stock that was Free and now has a duration other than -1 must have started a trend
        // during the month.
        if (wasFree && restless.duration != -1) {
            EXPECT_NE(restless.stockTrend, StockTrend::Free);
        }
    }
    // Two starting entries, 21 months of made-up past and the 24 run here. The 21 is graphStepsX +
    // 1 written out, so it changes with that setting; a stock without trends skips no month.
    EXPECT_EQ(calm.stockHistory.size(), 2u + 21u + 24u);
}

}  // namespace
