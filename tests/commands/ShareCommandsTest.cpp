/*
 * Covers buying and selling shares: the reasons a command is refused, how many shares the cash
 * allows, and what a long, short, partial or full trade does to money and holdings. Purchase
 * prices are negative, as card prices are, so a cost is the count times the price with its sign
 * turned. Buying resumes the paused queue, while selling leaves it paused.
 */
#include "commands/CommandsFixture.h"

#include "commands/BuyShares.h"
#include "commands/SellShares.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "utils/Helpers.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using ShareCommandsTest = CommandsFixture;

TEST_F(ShareCommandsTest, APurchaseSaysWhyItCannotRun) {
    GiveMoney(*anna, 1000);
    const auto gas = Offered("газ");
    struct Case {
        const char* name;
        Player* seat;
        std::shared_ptr<Card> card;
        int32_t price;
        int32_t count;
        bool shortPosition;
        std::optional<CommandRefusal> refusal;
    };
    // Each refused row breaks one condition. With 1000 in cash at 100 a share, 10 shares use up
    // exactly everything and pass, while 11 would need 1100 and fail unless the position is short.
    const Case cases[] = {
        {"no seat", nullptr, gas, -100, 1, false, CommandRefusal::NoSeat},
        {"no card", anna, nullptr, -100, 1, false, CommandRefusal::NoCard},
        {"not a stock", anna, Offered("ремонт"), -100, 1, false, CommandRefusal::NotAStock},
        {"no market price", anna, gas, 0, 1, false, CommandRefusal::NoSharePrice},
        {"no shares", anna, gas, -100, 0, false, CommandRefusal::NoShares},
        {"more than the cash pays", anna, gas, -100, 11, false, CommandRefusal::NotEnoughMoney},
        {"all the cash pays", anna, gas, -100, 10, false, std::nullopt},
        {"short, paid later", anna, gas, -100, 11, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Reason(BuyShares(c.seat, c.card, c.price, c.count, c.shortPosition).check()), Reason(c.refusal));
    }
    EXPECT_FALSE(BuyShares(anna, gas, -100, 11, false).run());
    // Neither the refused run nor the earlier check() calls, including those that found no
    // refusal, may have changed the seat.
    EXPECT_EQ(anna->money(), 1000);
    EXPECT_FALSE(anna->HasCard("газ"));
}

TEST_F(ShareCommandsTest, TheAffordableSharesAreWhatTheCashPaysWithinA32BitHolding) {
    GiveMoney(*anna, 1050);
    // 1050 / 100 is rounded down to 10 whole shares.
    EXPECT_EQ(BuyShares::AffordableShares(*anna, -100), 10);
    // A price of 0 has to give 0 shares instead of a division by zero.
    EXPECT_EQ(BuyShares::AffordableShares(*anna, 0), 0);
    GiveMoney(*anna, -5);
    // Negative cash also gives 0, not a negative count.
    EXPECT_EQ(BuyShares::AffordableShares(*anna, -100), 0);
    GiveMoney(*anna, int64_t{1} << 40);
    // 2^40 would pay for far more shares than 32 bits can count. The limit is 2147483647 / 3 =
    // 715827882, which keeps the count times the price within 32 bits as well.
    EXPECT_EQ(BuyShares::AffordableShares(*anna, -3), std::numeric_limits<int32_t>::max() / 3);
}

TEST_F(ShareCommandsTest, ALongPurchasePaysNowAShortOneOpensForItsTermAndBothGiveTheQueueBack) {
    for (const bool shortPosition : {false, true}) {
        SCOPED_TRACE(shortPosition ? "short" : "long");
        GiveMoney(*anna, 5000);
        game->PauseQueue();
        logLines.clear();
        const auto gas = Offered("газ");
        ASSERT_TRUE(BuyShares(anna, gas, -120, 7, shortPosition).run());
        // The command's own price of 120 applies, not the card's 100: 7 * 120 = 840 is paid at
        // once for a long position, and nothing yet for a short one.
        EXPECT_EQ(anna->money(), shortPosition ? 5000 : 5000 - 840);
        const std::optional<std::string> base = Helpers::idFromRandomString(gas->id());
        ASSERT_TRUE(base);
        EXPECT_EQ(*base, "газ");
        // The holding is looked up by the full id the card has after the run, while the check
        // above reduces that id to the market card's base id.
        const auto held = anna->FindCard(gas->id());
        ASSERT_TRUE(held);
        EXPECT_EQ(held->stockCount, 7);
        EXPECT_EQ(held->buyedStockPrice, -120);
        EXPECT_EQ(held->shortPosition, shortPosition);
        if (shortPosition) {
            EXPECT_EQ(held->duration, SettingsManager::shortPositionDuration);
        }
        ExpectOneLineFrom(shortPosition ? "logTakedStockShort" : "logTakedStock");
        EXPECT_TRUE(game->QueueRuns());
    }
}

TEST_F(ShareCommandsTest, ASaleSaysWhyItCannotRun) {
    const auto market = deck->GetCardByID("газ");
    const auto held = StockHolding(*market, 5, 100, false, "aaaaaaaa");
    // The holding is put straight into the stock deck, so the sale is tested without a purchase
    // before it.
    anna->decks[CategoryIndex(CardCategory::Stock)].Add(held);
    // This holding differs from the first only in its last argument and is never added to the
    // deck, so the refusal must come from looking up that particular holding.
    const auto notHeld = StockHolding(*market, 5, 100, false, "bbbbbbbb");
    EXPECT_EQ(Reason(SellShares(nullptr, held, 1).check()), Reason(CommandRefusal::NoSeat));
    EXPECT_EQ(Reason(SellShares(anna, nullptr, 1).check()), Reason(CommandRefusal::NoCard));
    EXPECT_EQ(Reason(SellShares(anna, notHeld, 1).check()), Reason(CommandRefusal::NotHeld));
    EXPECT_EQ(Reason(SellShares(anna, held, 0).check()), Reason(CommandRefusal::NoShares));
    EXPECT_EQ(Reason(SellShares(anna, held, 1).check()), Reason(std::nullopt));
}

TEST_F(ShareCommandsTest, APartSaleKeepsTheRestAndACountAboveTheHoldingSellsItAll) {
    GiveMoney(*anna, 0);
    const auto held = StockHolding(*deck->GetCardByID("газ"), 5, 100, false, "aaaaaaaa");
    anna->decks[CategoryIndex(CardCategory::Stock)].Add(held);
    SellShares part(anna, held, 2);
    EXPECT_FALSE(part.sellsAll());
    ASSERT_TRUE(part.run());
    // The sale changes the held card itself: 5 - 2 leaves 3 shares, and 2 * 100 brings 200.
    EXPECT_EQ(held->stockCount, 3);
    EXPECT_EQ(anna->money(), 200);
    // Built only after the first sale, so 999 is cut down to the 3 shares that remain. They bring
    // 300 more, for 500 in all.
    SellShares rest(anna, held, 999);
    EXPECT_EQ(rest.shares(), 3);
    EXPECT_TRUE(rest.sellsAll());
    ASSERT_TRUE(rest.run());
    EXPECT_FALSE(anna->HasCard(held->id()));
    EXPECT_EQ(anna->money(), 500);
    EXPECT_FALSE(game->QueueRuns());
}

}  // namespace
