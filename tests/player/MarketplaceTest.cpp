/*
 * Checks the arithmetic of selling a card, the totals and kinds of market lots, and the list
 * gathered from the players. PriceForChance and ChanceForPrice are two directions of one linear
 * band around the card's worth: the bottom sells for certain and the top not at all. Card prices
 * are negative because they are costs, while asking sums are positive. The lots themselves belong
 * to the players, and Marketplace collects them through the GameManager's player list.
 */
#include "config/Localization.h"
#include "engine/Scene.h"
#include "game/GameManager.h"
#include "player/Marketplace.h"
#include "player/Player.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

// The category must be set first, because isRealty() decides by it where the price goes: realty
// keeps it in basePrice, other cards take it through setPrice.
std::shared_ptr<Card> CardOf(CardCategory category, int32_t price) {
    auto card = std::make_shared<Card>("лот");
    card->category = category;
    if (card->isRealty())
        card->basePrice = price;
    else
        card->setPrice(price);
    return card;
}

struct BandCase {
    const char* what;
    CardCategory category;
    int32_t cardPrice;
    // Paired with askingSum: each is computed from the other, so a case has to hold in both
    // directions.
    float chance;
    int32_t askingSum;
    friend void PrintTo(const BandCase& c, std::ostream* os) { *os << c.what; }
};

class SalePriceBand : public testing::TestWithParam<BandCase> {};

TEST_P(SalePriceBand, CouplesTheAskingSumWithTheChanceOfASale) {
    const BandCase& c = GetParam();
    const auto card = CardOf(c.category, c.cardPrice);
    EXPECT_EQ(Marketplace::PriceForChance(c.chance, *card), c.askingSum);
    EXPECT_FLOAT_EQ(Marketplace::ChanceForPrice(c.askingSum, *card), c.chance);
}

// A business costing 600 has a band from half to one and a half times its cost, 300 to 900, and
// realty costing 400 one from three quarters to five quarters, 300 to 500. A chance of 0.5 falls
// on the cost itself.
INSTANTIATE_TEST_SUITE_P(Examples, SalePriceBand,
                         testing::Values(BandCase{"business bottom", CardCategory::BusinessSmall, -600, 1.0f, 300},
                                         BandCase{"business middle", CardCategory::BusinessMedium, -600, 0.5f, 600},
                                         BandCase{"business top", CardCategory::BusinessBig, -600, 0.0f, 900},
                                         BandCase{"realty bottom", CardCategory::RealtySmall, -400, 1.0f, 300},
                                         BandCase{"realty top", CardCategory::RealtyBig, -400, 0.0f, 500},
                                         BandCase{"other middle", CardCategory::Habit, -1000, 0.5f, 1000}));

// Half of 333 is 166.5 and one and a half times it is 499.5, and both ends lose their fraction
// before anything is computed from them.
TEST(MarketplaceTest, BandsAreTruncatedAndChancesClamped) {
    const auto odd = CardOf(CardCategory::BusinessSmall, -333);
    // 166 to 499
    EXPECT_EQ(Marketplace::PriceForChance(1, *odd), 166);
    EXPECT_EQ(Marketplace::PriceForChance(0, *odd), 499);
    // Halfway between the truncated ends is 332.5, cut to 332, so the middle of an odd band can
    // lie one below the card's cost of 333.
    EXPECT_EQ(Marketplace::PriceForChance(0.5f, *odd), 332);
    const auto business = CardOf(CardCategory::BusinessSmall, -600);
    // Sums outside the band of 300 to 900 are clamped, so the chance does not go above 1 or below
    // 0.
    EXPECT_EQ(Marketplace::ChanceForPrice(250, *business), 1.0f);
    EXPECT_EQ(Marketplace::ChanceForPrice(950, *business), 0.0f);
}

// Both ends of the band are 0 here, so its width cannot serve as a divisor. The sum is compared
// with that single point instead: 0 and -5 sell for certain, 5 does not sell.
TEST(MarketplaceTest, ACardWorthNothingSellsOnlyAtOrBelowItsEmptyBand) {
    const auto worthless = CardOf(CardCategory::BusinessSmall, 0);
    EXPECT_EQ(Marketplace::PriceForChance(0.3f, *worthless), 0);
    EXPECT_EQ(Marketplace::ChanceForPrice(0, *worthless), 1.0f);
    EXPECT_EQ(Marketplace::ChanceForPrice(-5, *worthless), 1.0f);
    EXPECT_EQ(Marketplace::ChanceForPrice(5, *worthless), 0.0f);
}

// Small, medium and big give 3, 4 and 5 for businesses and realty alike, while the stock and the
// job fall back to 2.
TEST(MarketplaceTest, OpportunitiesLastLongerForBiggerBusinessesAndRealty) {
    const std::vector<std::pair<CardCategory, int32_t>> lifetimes{
        {CardCategory::BusinessSmall, 3}, {CardCategory::RealtySmall, 3}, {CardCategory::BusinessMedium, 4},
        {CardCategory::RealtyMedium, 4},  {CardCategory::BusinessBig, 5}, {CardCategory::RealtyBig, 5},
        {CardCategory::Stock, 2},         {CardCategory::Work, 2}};
    for (const auto& [category, lifetime] : lifetimes)
        EXPECT_EQ(Marketplace::LifetimeForOpportunity(*CardOf(category, -100)), lifetime) << CardCategoryName(category);
}

// The last constructor argument tells the kinds apart: -1 marks an asset, while 0 and above is an
// opportunity, even with nothing left of it. An opportunity costs 300 + 15 = 315. An asset's 450
// is already the full price, so the card's 400 is not added.
TEST(MarketplaceTest, TheTotalPriceOfAnAssetIsItsAskingSumAndOfAnOpportunityTheCostPlusTheMarkUp) {
    const MarketLot opportunity(CardOf(CardCategory::BusinessSmall, -300), nullptr, 15, 0);
    EXPECT_TRUE(opportunity.isOpportunity());
    EXPECT_EQ(opportunity.TotalPrice(), 315);
    const MarketLot asset(CardOf(CardCategory::RealtySmall, -400), nullptr, 450, -1);
    EXPECT_FALSE(asset.isOpportunity());
    EXPECT_EQ(asset.TotalPrice(), 450);
    // The cost of 2147483648 does not fit in 32 bits even before the mark-up is added, so the sum
    // needs a wider type and is then capped at INT32_MAX.
    const MarketLot extreme(CardOf(CardCategory::BusinessSmall, INT32_MIN), nullptr, INT32_MAX, 2);
    EXPECT_EQ(extreme.TotalPrice(), INT32_MAX);
}

TEST(MarketplaceTest, ALotNamesItsKindInTheCurrentLanguage) {
    // The names come from the text table, so it has to be loaded before TypeToString is called.
    Localization::LoadLocalization();
    EXPECT_EQ(MarketLot(CardOf(CardCategory::BusinessSmall, -300), nullptr, 15, 0).TypeToString(), "Возможность");
    EXPECT_EQ(MarketLot(CardOf(CardCategory::RealtySmall, -400), nullptr, 450, -1).TypeToString(), "Актив");
}

TEST(MarketplaceTest, TheLotListIsASnapshotOfEveryPlayersLotsInPartyOrder) {
    GameManager* game = Scene::current().createObject("Game")->addComponent<GameManager>();
    Marketplace* marketplace = Scene::current().createObject("Market")->addComponent<Marketplace>();
    Player* first = Scene::current().createObject("Token 1")->addComponent<Player>();
    Player* second = Scene::current().createObject("Token 2")->addComponent<Player>();
    // The party order is the reverse of the order of creation, which shows that the list follows
    // game->players.
    game->players = {second, first};
    first->lots.push_back(std::make_shared<MarketLot>(CardOf(CardCategory::BusinessSmall, -300), first, 10, 3));
    second->lots.push_back(std::make_shared<MarketLot>(CardOf(CardCategory::RealtySmall, -400), second, 400, -1));
    second->lots.push_back(std::make_shared<MarketLot>(CardOf(CardCategory::RealtyBig, -900), second, 800, -1));

    std::vector<std::shared_ptr<MarketLot>> lots = marketplace->lots();
    ASSERT_EQ(lots.size(), 3u);
    EXPECT_EQ(lots[0], second->lots[0]);
    EXPECT_EQ(lots[2], first->lots[0]);
    // Erasing from the returned vector leaves the second player's two lots alone, and a new call
    // still finds three. The lot objects themselves are shared, not copied.
    lots.erase(lots.begin());
    EXPECT_EQ(second->lots.size(), 2u);
    EXPECT_EQ(marketplace->lots().size(), 3u);
}

}  // namespace
