/*
 * Checks how each kind of trend moves a price, by calling the step methods directly or by setting
 * a trend with AdventureTime and running months. AdventureTime turns a card's offset into a factor
 * and sets the duration; MonthlyUpdate then takes one step a month and frees the stock afterwards.
 * Prices are negative, so a dearer share is a lower number. Tests that use AdventureTime need the
 * stock in the market, as it is found there by id.
 */
#include "StockFixture.h"
#include "engine/Debug.h"

namespace {

using StockTrendStepTest = StockFixture;

TEST_F(StockTrendStepTest, DurationsFollowTheTrendKind) {
    // Five different values, so that a trend reading the wrong setting shows up in the table.
    market->trendDurationSideways = 1;
    market->trendDurationSimple = 2;
    market->trendDurationOnly = 3;
    market->trendDurationSharp = 4;
    market->trendDurationSmooth = 5;
    const std::vector<std::pair<StockTrend, int32_t>> expected{
        {StockTrend::Free, -1},      {StockTrend::Sideways, 1},       {StockTrend::Up, 2},
        {StockTrend::Down, 2},       {StockTrend::UpOnly, 3},         {StockTrend::DownOnly, 3},
        {StockTrend::UpSharp, 4},    {StockTrend::DownSharp, 4},      {StockTrend::UpSmooth, 5},
        {StockTrend::DownSmooth, 5}, {StockTrend::DividendsDown, -1}, {StockTrend::DividendsUp, 4}};
    for (const auto& [trend, duration] : expected)
        EXPECT_EQ(market->DurationForTrend(trend), duration) << StockTrendName(trend);
}

TEST_F(StockTrendStepTest, AFreeStepThatWouldReachZeroIsMirroredAndThenCapped) {
    // u is drawn from [-0.05, -0.05]: s = trunc(-0.05 x -100) = 5, and -3 + 5 is not below 0.
    const auto stock = Stock("x", {-100, -100, -3});
    stock->stockDefaultOffsetDown = 0.05f;
    stock->stockDefaultOffsetUp = -0.05f;
    // The result of 2 is mirrored to -2, which is still short of the limit of -10, so the price
    // ends there.
    market->TrendFree(*stock);
    EXPECT_EQ(stock->stockHistory.back(), -10);
}

TEST_F(StockTrendStepTest, UpOnlyEndsAtItsLevelFromTheOriginalPrice) {
    const auto stock = AddStock("x", {-100, -100});
    stock->stockDefaultOffsetUp = 0.1f;
    stock->stockDefaultOffsetDown = 0.05f;
    market->AdventureTime("x", StockTrend::UpOnly, 0.2f);
    // The offset of 0.2 divided by the stock's own upward step of 0.1. The end level is then 2 x
    // 0.1 of the original -100, that is -20.
    ASSERT_FLOAT_EQ(stock->stockTrendFactor, 2.0f);
    for (int month = 0; month < 10; ++month)
        market->MonthlyUpdate();
    EXPECT_EQ(stock->price(), -100 + -20);
    // After its last step a trend stands at 0 and is not yet free; the reset comes a month later.
    EXPECT_EQ(stock->duration, 0);
}

struct JumpCase {
    StockTrend trend;
    float offset;
};

// Runs the same end-price check for upward and downward, sharp and smooth trends, each with the
// offset a card would give.
class SharpAndSmoothEnd : public StockFixture, public testing::WithParamInterface<JumpCase> {};

TEST_P(SharpAndSmoothEnd, AtTheStartPricePlusTheWholeMoveWhateverTheDepths) {
    const auto stock = AddStock("x", {-200, -150, -180});
    stock->stockDefaultOffsetUp = 0.1f;
    stock->stockDefaultOffsetDown = 0.1f;
    market->AdventureTime("x", GetParam().trend, GetParam().offset);
    const int32_t start = stock->price();
    // The move is measured from the original -150 in entry 1, but added to the current -180. An
    // upward offset of 0.3 gives factor 3 and -45, ending at -225; a downward one of 0.2 gives
    // factor 2 and +30, ending at -150.
    const int32_t move =
        static_cast<int32_t>((IsUpTrend(GetParam().trend) ? 0.1f : -0.1f) * stock->stockTrendFactor * -150.0f);
    for (int month = 0; month < 10; ++month) {
        market->MonthlyUpdate();
        // The prices on the way depend on random depths, so only their sign is checked; the end
        // must not depend on them.
        EXPECT_LT(stock->price(), 0);
    }
    EXPECT_EQ(stock->stockHistory.size(), 13u);
    EXPECT_EQ(stock->price(), start + move);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SharpAndSmoothEnd,
                         testing::Values(JumpCase{StockTrend::UpSharp, 0.3f}, JumpCase{StockTrend::UpSmooth, 0.3f},
                                         JumpCase{StockTrend::DownSharp, 0.2f},
                                         JumpCase{StockTrend::DownSmooth, 0.2f}));

TEST_F(StockTrendStepTest, SharpAndSmoothStepsStayInsideAShortHistory) {
    for (StockTrend trend : {StockTrend::UpSharp, StockTrend::DownSmooth}) {
        // Neither history has an entry 1, where the original price normally stands, so the step
        // must not read there.
        for (std::vector<int32_t> history : {std::vector<int32_t>{}, std::vector<int32_t>{-50}}) {
            const auto stock = Stock("x", history);
            stock->setPrice(-50);
            stock->stockDefaultOffsetUp = 0.1f;
            stock->stockDefaultOffsetDown = 0.1f;
            stock->stockTrend = trend;
            stock->stockTrendFactor = 2;
            stock->duration = 1;
            market->TrendSharp(*stock, IsUpTrend(trend));
            // The start is the oldest price there is; the move is 0.1 x 2 of -50.
            EXPECT_EQ(stock->price(), IsUpTrend(trend) ? -60 : -40);
        }
    }
}

TEST_F(StockTrendStepTest, AMirroredStepEndsTheTrendAndTheNextMonthTakesAFreeStep) {
    // The last month of a DownOnly trend of factor 2 and offset 1 lands on -100 - (-100) x -2 = +100.
    const auto stock = AddStock("x", {-100, -100});
    stock->stockDefaultOffsetDown = 1;
    stock->stockTrend = StockTrend::DownOnly;
    stock->stockTrendFactor = 2;
    stock->duration = 1;
    market->MonthlyUpdate();
    EXPECT_EQ(stock->price(), -100);
    // Mirroring ends the trend at once with -1 instead of counting down to 0. The trend's name
    // stays until the next month resets it.
    EXPECT_EQ(stock->duration, -1);
    EXPECT_EQ(stock->stockTrend, StockTrend::DownOnly);

    market->MonthlyUpdate();
    EXPECT_EQ(stock->stockTrend, StockTrend::Free);
    EXPECT_EQ(stock->stockTrendFactor, 1);
    // Unlike a trend that ran out, this one is followed by a step in the month of its reset: two
    // entries, the mirrored step and the Free one.
    EXPECT_EQ(stock->stockHistory.size(), 4u);
    EXPECT_EQ(stock->stockHistory[0], -100);
}

TEST_F(StockTrendStepTest, ATrendEndsTheMonthAfterItsLastStepWithoutAStep) {
    const auto stock = AddStock("x", {-100, -100});
    stock->stockDefaultOffsetUp = 0.1f;
    market->trendDurationOnly = 2;
    market->AdventureTime("x", StockTrend::UpOnly, 0.1f);
    market->MonthlyUpdate();
    market->MonthlyUpdate();
    // Two starting entries and one for each of the two months of the trend. The third month below
    // only resets it, so the length stays at 4.
    ASSERT_EQ(stock->stockHistory.size(), 4u);
    EXPECT_EQ(stock->duration, 0);
    market->MonthlyUpdate();
    EXPECT_EQ(stock->stockHistory.size(), 4u);
    EXPECT_EQ(stock->stockTrend, StockTrend::Free);
    EXPECT_EQ(stock->duration, -1);
    EXPECT_EQ(stock->stockHistory[0], stock->price());
}

TEST_F(StockTrendStepTest, DividendsUpMovesThePriceOnceAndThenTheStockIsFreeAgain) {
    const auto stock = AddStock("x", {-100, -100});
    market->AdventureTime("x", StockTrend::DividendsUp, 30);
    // A dividend trend takes its number as a price difference and does not scale it by the stock's
    // step size.
    EXPECT_EQ(stock->stockTrendFactor, 30);
    Debug::Capture log;
    market->MonthlyUpdate();
    EXPECT_EQ(stock->price(), -130);
    EXPECT_TRUE(log.contains("x TrendDividends Повышение цены с 100 до 130(дельта=30)"));
    market->MonthlyUpdate();
    EXPECT_EQ(stock->stockTrend, StockTrend::Free);
    EXPECT_EQ(stock->price(), -130);
    // The second month takes a Free step, which repeats -130 because the stock has no offsets.
    EXPECT_EQ(stock->stockHistory.size(), 4u);
}

TEST_F(StockTrendStepTest, DividendsDownLowersTheSharePriceByTheDelta) {
    const auto stock = Stock("x", {-100, -100});
    Debug::Capture log;
    // Called directly, because a stock marked DividendsDown through AdventureTime takes no such
    // step in the monthly update. The price moves from -100 by +30 to -70.
    market->TrendDividends(*stock, false, 30);
    EXPECT_EQ(stock->price(), -70);
    EXPECT_TRUE(log.contains("x TrendDividends Падение цены с 100 до 70 (дельта=30)"));
}

TEST_F(StockTrendStepTest, ACardSetFreeOrDividendsDownTrendNeverStepsAndIsFreeNextMonth) {
    for (StockTrend trend : {StockTrend::Free, StockTrend::DividendsDown}) {
        const auto stock = AddStock("x", {-100, -100, -90});
        stock->stockDefaultOffsetUp = 0.1f;
        market->AdventureTime("x", trend, 5);
        EXPECT_EQ(stock->duration, -1);
        market->MonthlyUpdate();
        EXPECT_EQ(stock->stockTrend, StockTrend::Free);
        // One Free step: at most 0.1 of the original price, upward.
        ASSERT_EQ(stock->stockHistory.size(), 4u);
        EXPECT_LE(stock->price(), -90);
        EXPECT_GE(stock->price(), -100);
        // Both rounds use the id "x", so the old stock is removed; otherwise the second round
        // could find it instead of the new one.
        market->stockCards.clear();
    }
}

TEST_F(StockTrendStepTest, CardSetTrendsScaleTheOffsetByTheStocksOwnStepSize) {
    const auto stock = AddStock("нефтегаз", {-100, -100, -90});
    stock->stockDefaultOffsetUp = 0.2f;
    stock->stockDefaultOffsetDown = 0.1f;
    // Each factor is 0.5 over the step size of its direction: 0.2 upward, 0.1 downward, and the
    // mean of the two, 0.15, for Sideways.
    const std::vector<std::pair<StockTrend, float>> expected{
        {StockTrend::UpSharp, 2.5f}, {StockTrend::DownOnly, 5.0f}, {StockTrend::Sideways, 0.5f / 0.15f}};
    for (const auto& [trend, factor] : expected) {
        // The id list is split at commas, spaces and letter case are ignored, and an id the market
        // does not hold is passed over.
        market->AdventureTime(" НЕФТЕГАЗ , неизвестная", trend, 0.5f);
        EXPECT_EQ(stock->stockTrend, trend);
        EXPECT_FLOAT_EQ(stock->stockTrendFactor, factor);
        EXPECT_EQ(stock->duration, 10);
        // Setting a trend records the current price in entry 0 as its start.
        EXPECT_EQ(stock->stockHistory[0], -90);
    }
    // Without offsets there is nothing to scale by.
    stock->stockDefaultOffsetUp = 0;
    market->AdventureTime("нефтегаз", StockTrend::Up, 0.5f);
    EXPECT_FLOAT_EQ(stock->stockTrendFactor, 0.5f);
}

TEST_F(StockTrendStepTest, ZeroOriginalPricesAndDurationsGiveDefinedSteps) {
    const auto flat = Stock("x", {0, 0, -20});
    flat->stockTrendFactor = 3;
    flat->stockDefaultOffsetUp = 0.5f;
    flat->duration = 3;
    market->TrendSimple(*flat, true);
    // A move is a share of the original price, here 0, so the step repeats the current -20.
    EXPECT_EQ(flat->stockHistory.back(), -20);

    // A trend of no months counts as one: the level is 0.1 x (1 + u) of the original, u in [0, 0.1].
    market->trendDurationOnly = 0;
    const auto stock = Stock("y", {-100, -100});
    stock->stockDefaultOffsetUp = 0.1f;
    stock->stockTrendFactor = 1;
    stock->duration = 2;
    market->TrendOnly(*stock, true);
    EXPECT_LE(stock->price(), -110);
    // The largest draw gives 0.1 x 1.1 of -100, which is -11 and ends at -111.
    EXPECT_GE(stock->price(), -111);
}

}  // namespace
