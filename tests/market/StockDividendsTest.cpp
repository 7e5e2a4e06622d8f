/*
 * Runs the market's dividend day for two players and checks money, report text, price gap and
 * pending lifts. The market draws a percent per stock, pays or charges each player by the shares
 * in their stock deck, marks a paying stock DividendsDown and gives the first player a card of
 * delayed DividendsUp events. The percent comes from the random generator, so tests either seed it
 * for a known draw or set DivDebug, which fixes it at 10. Order in the player list matters,
 * because index 0 receives the lifts.
 */
#include "StockFixture.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "game/GameManager.h"
#include "player/LogManager.h"
#include "player/Player.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

class StockDividendsTest : public StockFixture {
protected:
    // Table tests call this again after resetting the scene, so it must set every pointer anew and
    // leave nothing from the last case. The first player made is the first in the game's list.
    void SetUp() override {
        StockFixture::SetUp();
        game = Scene::current().createObject("Game")->addComponent<GameManager>();
        game->boardCells.resize(96);
        log = Scene::current().createObject("Log")->addComponent<LogManager>();
        first = NewPlayer("First");
        second = NewPlayer("Second");
        oil = AddStock("нефтегаз", {-250, -250});
        oil->SetTitleDict(NewLanguageTexts({{"ru", "Нефтегаз"}, {"en", "Oil"}}));
        oil->dividendMax = 10;
    }
    Player* NewPlayer(const std::string& name) {
        Player* made = Scene::current().createObject(name)->addComponent<Player>();
        made->title = name;
        game->players.push_back(made);
        return made;
    }
    // Shares held as the market hands them out: the stock's id, "#" and a random suffix.
    static std::shared_ptr<Card> Hold(Player* player, const Card& stock, int32_t count, bool isShort = false,
                                      const std::string& suffix = "#AB12CD34") {
        // A deep copy keeps the count, the short flag and the new id away from the market's own
        // card.
        std::shared_ptr<Card> shares = stock.DeepCopy();
        shares->setId(stock.id() + suffix);
        shares->stockCount = count;
        shares->shortPosition = isShort;
        player->decks[CategoryIndex(CardCategory::Stock)].Add(shares);
        return shares;
    }
    // Seeds the generator so that the day's draw for a lone stock gives that percent.
    void SeedForPercent(int32_t percent) {
        // Tries seeds until a trial draw gives the wanted percent. If none does, FAIL leaves only
        // this helper and the calling test runs on, already marked as failed.
        for (uint32_t seed = 1; seed < 10000; ++seed) {
            Random::Seed(seed);
            const StockManager::StockDivData data(oil);
            if (data.HasDividends() && data.Percent() == percent) {
                // The trial draw has moved the generator on, so the same seed is set again and the
                // market's next draw repeats it.
                Random::Seed(seed);
                return;
            }
        }
        FAIL() << "no seed draws " << percent << "%";
    }
    // Builds the expected report line. For 3 percent of a price of 250 and 40 shares it gets 7.5
    // per share and a sum of 300; both are negative for shorts.
    static std::string Line(const std::string& title, int32_t percent, float perShare, float sum) {
        using units = Localization::units;
        return title + ": " + std::to_string(percent) + "% (" + units::CurrencyFormatForDividends(perShare) + " " +
               Localization::StringForKey("dividendTextBetween") + " " + units::CurrencyFormatForDividends(sum) + ")\n";
    }
    static std::shared_ptr<Card> Lifts(const Player* player) {
        return player->FindCard(StockManager::kDividendLiftCardId);
    }

    GameManager* game = nullptr;
    LogManager* log = nullptr;
    Player* first = nullptr;
    Player* second = nullptr;
    std::shared_ptr<Card> oil;
};

TEST_F(StockDividendsTest, LongAndShortSharesAreCreditedAndChargedThePercentOfTheirValue) {
    struct Case {
        int32_t longs, shorts;
        int64_t paid;
        std::string report;
    };
    const std::string longs = Localization::StringForKey("dividendTextForLongs") + "\n";
    const std::string shorts = Localization::StringForKey("dividendTextForShorts") + "\n";
    const std::vector<Case> cases{
        {40, 0, 300, longs + Line("Нефтегаз", 3, 7.5f, 300)},
        {0, 40, -300, shorts + Line("Нефтегаз", 3, -7.5f, -300)},
        // Netted before rounding: nothing to pay, nothing to report.
        {40, 40, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.longs) + " long, " + std::to_string(c.shorts) + " short");
        // Money, shares and the price gap would carry over between cases, so each starts in a new
        // scene.
        Scene::resetCurrent();
        SetUp();
        if (c.longs)
            Hold(first, *oil, c.longs);
        if (c.shorts)
            Hold(first, *oil, c.shorts, true, "#SHORT001");
        // Seeding comes last, right before the update, so that no other draw can slip in between.
        SeedForPercent(3);
        EXPECT_EQ(market->UpdateDividends(game->players), c.report);
        // 3 percent of 250 is 7.5 a share, so 40 long shares earn 300 and 40 short ones cost 300.
        EXPECT_EQ(first->money(), c.paid);
        // The gap: ceiling(250 / 100 x 3) at the next market month.
        EXPECT_EQ(oil->stockTrend, StockTrend::DividendsDown);
        EXPECT_EQ(oil->stockTrendFactor, 8);
        EXPECT_EQ(oil->duration, 1);
    }
}

TEST_F(StockDividendsTest, TheDividendOfALargeHoldingIsA64BitProduct) {
    Prefs::SetInt("DivDebug", 1);
    // Price times count is 10,000,000,000, which does not fit in 32 bits, although the 10 percent
    // of it that is paid would.
    oil->stockHistory = {-1000, -1000};
    Hold(first, *oil, 10000000);
    market->UpdateDividends(game->players);
    EXPECT_EQ(first->money(), 1000000000);
}

TEST_F(StockDividendsTest, TheRunningTotalIsRoundedAfterEveryStock) {
    Prefs::SetInt("DivDebug", 1);
    // 10% of 2345 is 234.5, rounded to 230; 3 more make 233, rounded to 230 again (not 237.5 to 240).
    oil->stockHistory = {-2345, -2345};
    auto cheap = AddStock("копейка", {-30, -30});
    cheap->dividendMax = 10;
    Hold(first, *oil, 1);
    Hold(first, *cheap, 1);
    market->UpdateDividends(game->players);
    EXPECT_EQ(first->money(), 230);
}

TEST_F(StockDividendsTest, DivDebugPaysTenPercentEvenOnAStockThatNeverPays) {
    // With a chance of 100 the stock never pays by itself. The debug percent overrides this and
    // the maximum of 2 as well: 10 percent of 250 x 40 is 1000.
    oil->zeroDividendChance = 100;
    oil->dividendMax = 2;
    Hold(first, *oil, 40);
    EXPECT_EQ(market->UpdateDividends(game->players), Localization::StringForKey("dividendText"));
    EXPECT_EQ(first->money(), 0);

    Prefs::SetInt("DivDebug", 1);
    market->UpdateDividends(game->players);
    EXPECT_EQ(first->money(), 1000);
}

TEST_F(StockDividendsTest, WhatTheFirstPlayerIsToldWhenNothingIsPaid) {
    struct Case {
        const char* name;
        int32_t dividendMax;
        int32_t zeroDividendChance;
        bool holds;
        std::string report;
    };
    const std::string nothing = Localization::StringForKey("dividendText");
    // A held stock that could pay but did not gives the text for nothing paid. Holding no dividend
    // stock, or no shares, gives an empty report.
    const std::vector<Case> cases{
        // A percent of 0 pays nothing and gives no gap, yet the stock counts as held and unpaid.
        {"dividendMax 1", 1, 0, true, nothing},
        {"never pays", 10, 100, true, nothing},
        {"no dividend stock held", 0, 0, true, ""},
        {"no shares at all", 10, 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene::resetCurrent();
        SetUp();
        oil->dividendMax = c.dividendMax;
        oil->zeroDividendChance = c.zeroDividendChance;
        if (c.holds)
            Hold(first, *oil, 40);
        // Only a stock that can pay is seeded; for the others no seed would ever draw 3 and the
        // helper would fail the test.
        if (c.dividendMax > 1 && c.zeroDividendChance == 0)
            SeedForPercent(3);
        const std::string report = market->UpdateDividends(game->players);
        EXPECT_EQ(report, c.report);
        EXPECT_EQ(first->money(), 0);
    }
    // The last case pays: the gap and the lift come whether or not anyone holds the stock.
    EXPECT_EQ(oil->stockTrend, StockTrend::DividendsDown);
    EXPECT_NE(Lifts(first), nullptr);
}

TEST_F(StockDividendsTest, APercentOfZeroGivesNoGapAndNoLift) {
    // A maximum of 1 leaves 0 as the percent, and without a payment the trend must stay as it was.
    oil->dividendMax = 1;
    Hold(first, *oil, 40);
    market->UpdateDividends(game->players);
    EXPECT_EQ(oil->stockTrend, StockTrend::Free);
    EXPECT_EQ(Lifts(first), nullptr);
}

TEST_F(StockDividendsTest, SharesAreMatchedByTheStocksIdNotByTitle) {
    Prefs::SetInt("DivDebug", 1);
    // Another stock of the same title, and a held copy whose title is not the market's.
    auto namesake = AddStock("нефтегаз2", {-100, -100});
    namesake->SetTitleDict(NewLanguageTexts({{"ru", "Нефтегаз"}, {"en", "Oil"}}));
    auto renamed = Hold(first, *oil, 40);
    // If titles were compared, these shares would match no stock and the first player would get
    // nothing instead of 10 percent of 250 x 40.
    renamed->SetTitleDict(NewLanguageTexts({{"ru", "Старое имя"}, {"en", "Old name"}}));
    Hold(second, *oil, 40, false, "");
    market->UpdateDividends(game->players);
    EXPECT_EQ(first->money(), 1000);
    // A share held under the bare id is the stock's too.
    EXPECT_EQ(second->money(), 1000);
    EXPECT_NE(log->text().find(Localization::StringForKey("logDividends")), std::string::npos);
}

TEST_F(StockDividendsTest, LiftsGoToTheFirstPlayerOnlyOnePerPayingStock) {
    Prefs::SetInt("DivDebug", 1);
    auto gold = AddStock("золото", {-1000, -1000});
    gold->dividendMax = 5;
    // This stock is given no dividend maximum, and DivDebug does not make it pay: only two lifts
    // are expected below.
    AddStock("без дивидендов", {-100, -100});
    Hold(first, *oil, 40);
    Hold(second, *oil, 40);

    market->UpdateDividends(game->players);
    const std::shared_ptr<Card> lifts = Lifts(first);
    ASSERT_NE(lifts, nullptr);
    EXPECT_EQ(lifts->category, CardCategory::Stock);
    EXPECT_EQ(Lifts(second), nullptr);
    ASSERT_EQ(lifts->delayed.size(), 2u);
    // The gap is the dividend of one share, 10 percent of 250 and of 1000. Lifts stand in the
    // order of the market's stocks.
    const struct {
        const char* id;
        float gap;
    } expected[] = {{"нефтегаз", 25}, {"золото", 100}};
    for (std::size_t i = 0; i < 2; ++i) {
        const DelayedEvent& lift = lifts->delayed[i];
        EXPECT_EQ(lift.targets(), expected[i].id);
        EXPECT_EQ(lift.trend, StockTrend::DividendsUp);
        EXPECT_EQ(lift.trendFactor, expected[i].gap);
        // The delay is drawn from a half-open range: the minimum can occur, the maximum cannot.
        EXPECT_GE(lift.delay, SettingsManager::stockDivUpTrendDelayMin);
        EXPECT_LT(lift.delay, SettingsManager::stockDivUpTrendDelayMax);
    }

    // A later day's lifts join the card already held.
    market->UpdateDividends(game->players);
    EXPECT_EQ(Lifts(first), lifts);
    // The second day adds two lifts to the first two on the same card object.
    EXPECT_EQ(lifts->delayed.size(), 4u);
    EXPECT_EQ(Lifts(second), nullptr);
}

TEST_F(StockDividendsTest, AKickedFirstPlayersPendingLiftsPassToTheNext) {
    Prefs::SetInt("DivDebug", 1);
    market->UpdateDividends(game->players);
    ASSERT_NE(Lifts(first), nullptr);
    // Copied before the handover, because passing the lifts empties the list they come from.
    const std::vector<DelayedEvent> pending = Lifts(first)->delayed;
    ASSERT_EQ(pending.size(), 1u);

    StockManager::PassDividendLifts(*first, *second);
    // The giver keeps the card itself, now without events.
    EXPECT_TRUE(Lifts(first)->delayed.empty());
    ASSERT_NE(Lifts(second), nullptr);
    ASSERT_EQ(Lifts(second)->delayed.size(), 1u);
    EXPECT_EQ(Lifts(second)->delayed[0].delay, pending[0].delay);
    EXPECT_EQ(Lifts(second)->delayed[0].targets(), "нефтегаз");

    // Passed onto lifts already held, they are added.
    market->UpdateDividends(game->players);
    StockManager::PassDividendLifts(*first, *second);
    // The second player had one lift, the update gave the first player a new one, and passing it
    // makes two.
    EXPECT_EQ(Lifts(second)->delayed.size(), 2u);
}

TEST_F(StockDividendsTest, APlayerInCrisisIsNeitherPaidNorCharged) {
    Prefs::SetInt("DivDebug", 1);
    Hold(first, *oil, 40);
    first->giveCache.insert("кризис");
    // The report is empty, not the text for nothing paid, although the player holds a dividend
    // stock. The lift below still comes, as it does not depend on being paid.
    EXPECT_EQ(market->UpdateDividends(game->players), "");
    EXPECT_EQ(first->money(), 0);
    EXPECT_NE(Lifts(first), nullptr);
}

}  // namespace
