/*
 * Checks the realty index, which static StockManager functions derive from the price history of
 * the market's realty card. The factor is the last entry over entry 1, the original price, and the
 * bonus is what the factor adds to 1. Where no index can be formed the factor is 1, so multiplying
 * by it changes nothing.
 */
#include "engine/Scene.h"
#include "market/StockManager.h"

#include <gtest/gtest.h>

namespace {

class RealtyFactorTest : public testing::Test {
protected:
    static StockManager* NewMarket() { return Scene::current().createObject("Stocks")->addComponent<StockManager>(); }
    static std::shared_ptr<Card> RealtyCardWithHistory(std::vector<int32_t> history) {
        auto card = std::make_shared<Card>();
        card->category = CardCategory::Stock;
        card->stockHistory = std::move(history);
        return card;
    }
};

TEST_F(RealtyFactorTest, IsOneWithoutAMarketARealtyCardOrAMove) {
    // No market exists in the scene yet, so the static call has to manage without an instance.
    EXPECT_EQ(StockManager::realtyFactor(), 1.0f);
    StockManager* market = NewMarket();
    EXPECT_EQ(StockManager::realtyFactor(), 1.0f);
    market->realty = RealtyCardWithHistory({-400, -400});
    EXPECT_EQ(StockManager::realtyFactor(), 1.0f);
    EXPECT_EQ(StockManager::realtyBonus(), 0.0f);
    // A history too short to hold an original price, or an original price of 0, gives no index.
    market->realty = RealtyCardWithHistory({-400});
    EXPECT_EQ(StockManager::realtyFactor(), 1.0f);
    market->realty = RealtyCardWithHistory({0, 0, -50});
    EXPECT_EQ(StockManager::realtyFactor(), 1.0f);
}

TEST_F(RealtyFactorTest, IsTheCurrentPriceOverTheOriginalOne) {
    StockManager* market = NewMarket();
    market->realty = RealtyCardWithHistory({-500, -400, -450, -500});
    EXPECT_FLOAT_EQ(StockManager::realtyFactor(), 1.25f);
    EXPECT_FLOAT_EQ(StockManager::realtyBonus(), 0.25f);
    market->realty->stockHistory.push_back(-300);
    // The new last entry is the current price: -300 / -400 = 0.75, after -500 / -400 = 1.25 before
    // it.
    EXPECT_FLOAT_EQ(StockManager::realtyFactor(), 0.75f);
}

}  // namespace
