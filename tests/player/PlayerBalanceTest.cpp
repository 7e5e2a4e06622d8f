/*
 * Checks how income, expense, assets, liabilities and free time follow from the cards a player
 * holds. Typically a test gives the player cards, calls UpdateBalance, directly or through
 * moneyOp, and reads the figures written to the player and the cards. The consumer basket made in
 * SetUp is itself a held card derived from the income, so it appears in the expense. Changing a
 * card leaves the player's figures as they were until the next recomputation.
 */
#include "PlayerFixture.h"
#include "ScopedValue.h"
#include "config/SettingsManager.h"
#include "engine/Notices.h"
#include "engine/NotificationHub.h"
#include "engine/Subscription.h"
#include "game/TokenAnimation.h"
#include "market/StockManager.h"

#include <ostream>

namespace {

class PlayerBalanceTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        basket = std::make_shared<BasketCard>("@basket");
        basket->category = CardCategory::Other;
        Own(basket);
        // The owned card and ConsumerBasket are one object, so the amount written by the
        // recomputation can be read back through this pointer.
        player->ConsumerBasket = basket;
    }
    std::shared_ptr<BasketCard> basket;
};

struct BasketCase {
    int32_t income;
    int32_t basket;
    friend void PrintTo(const BasketCase& c, std::ostream* os) { *os << c.income; }
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class BasketSize : public PlayerBalanceTest, public testing::WithParamInterface<BasketCase> {};

TEST_P(BasketSize, GrowsWithIncomeAboveTheMinimumBasket) {
    // Not a job: a salary is rounded up to its money step.
    Give(CardCategory::Other, "пособие", GetParam().income);
    player->UpdateBalance();
    EXPECT_EQ(player->income, GetParam().income);
    EXPECT_EQ(basket->RealIncome(), -GetParam().basket);
    EXPECT_EQ(player->expense, -GetParam().basket);
    EXPECT_EQ(player->cashflow(), GetParam().income - GetParam().basket);
}

// The amounts fit 23% of the income with a floor of 3500: 10000 gives 2300 and is lifted to 3500,
// 16000 gives 3680 and is kept. Large amounts are rounded: 1234567 gives 283950.41 and becomes
// 284000.
INSTANTIATE_TEST_SUITE_P(Examples, BasketSize,
                         testing::Values(BasketCase{0, 3500}, BasketCase{10000, 3500}, BasketCase{100000, 23000},
                                         BasketCase{16000, 3680}, BasketCase{1234567, 284000}));

TEST_F(PlayerBalanceTest, AnExpenseWithABasketShareGrowsWithIncome) {
    const auto rent = Give(CardCategory::Routine, "аренда", -1000);
    rent->bonusBasket = 0.1f;
    const auto job = Give(CardCategory::Work, "работа", 5000);
    player->UpdateBalance();
    // A tenth of 5000 is 500, less than the rent's own 1000, so the rent stays at 1000. The basket
    // is at its floor.
    EXPECT_EQ(player->expense, -1000 - 3500);
    job->setIncome(20000);
    player->UpdateBalance();
    // A tenth of 20000 is 2000, which replaces the 1000 and is not added to it. The basket is 23%
    // of 20000 = 4600.
    EXPECT_EQ(player->expense, -2000 - 4600);
}

TEST_F(PlayerBalanceTest, ASalaryBonusComesFromTheOtherCardsAndNeverFromJobs) {
    const auto job = Give(CardCategory::Work, "инженер", 50000);
    Give(CardCategory::HighEducation, "вуз")->bonusSalary = 0.1f;
    Give(CardCategory::Workshop, "курсы")->bonusSalary = 0.2f;
    const auto otherJob = Give(CardCategory::Work, "подработка", 1000);
    otherJob->bonusSalary = 0.5f;
    // A course aimed at another job does not count.
    const auto aimed = Give(CardCategory::Workshop, "для врачей");
    aimed->bonusSalary = 0.4f;
    aimed->setTargets("врач");
    player->UpdateBalance();
    // 0.1 from the degree plus 0.2 from the course; the other job's 0.5 and the aimed 0.4 are left
    // out. The salary becomes 50000 * 1.3 = 65000.
    EXPECT_FLOAT_EQ(job->bonusSalary, 0.3f);
    EXPECT_EQ(player->BonusCardsForCard(*job).size(), 2u);
    EXPECT_EQ(job->incomeWithBonus(), 65000);
    EXPECT_EQ(player->income, 65000 + otherJob->incomeWithBonus());
    EXPECT_EQ(player->salary(), player->income);
}

TEST_F(PlayerBalanceTest, BonusesBelowMinusOneStopAtMinusOne) {
    const auto job = Give(CardCategory::Work, "инженер", 50000);
    Give(CardCategory::Habit, "лень")->bonusSalary = -0.8f;
    Give(CardCategory::Habit, "сон")->bonusSalary = -0.7f;
    player->UpdateBalance();
    // The sum is -1.5. Stopped at -1 it cancels the salary exactly; unbounded it would turn 50000
    // into -25000.
    EXPECT_FLOAT_EQ(job->bonusSalary, -1.0f);
    EXPECT_EQ(player->income, 0);
}

TEST_F(PlayerBalanceTest, ABusinessBeingSetUpGetsNoBonus) {
    const auto business = Give(CardCategory::BusinessSmall, "кафе", 10000);
    Give(CardCategory::Workshop, "маркетинг")->bonusBusiness = 0.5f;
    StillInProcess(*business);
    player->UpdateBalance();
    EXPECT_EQ(business->bonusBusiness, 0);
    // Emptying delayed ends the set-up, and the next recomputation applies the bonus: 10000 * 1.5
    // = 15000.
    business->delayed.clear();
    player->UpdateBalance();
    EXPECT_FLOAT_EQ(business->bonusBusiness, 0.5f);
    EXPECT_EQ(player->income, 15000);
}

TEST_F(PlayerBalanceTest, FlagsCarryTheirCardsStateAndAssignmentsNeverEnterTheCache) {
    const auto course = Give(CardCategory::Workshop, "бизнес-школа");
    course->setGive("Биплан, x=5");
    StillInProcess(*course);
    player->Difficulty = GameDifficulty::High;
    player->UpdateBalance();
    // Names are kept in lower case. A card still in process enters its flag with a leading '!',
    // x=5 is left out, and the high difficulty adds a flag of its own.
    EXPECT_EQ(player->giveCache, (std::set<std::string>{"!биплан", "высокий"}));
    course->delayed.clear();
    player->UpdateBalance();
    EXPECT_EQ(player->giveCache, (std::set<std::string>{"биплан", "высокий"}));
}

TEST_F(PlayerBalanceTest, SumsStopAtTheThirtyTwoBitBound) {
    Give(CardCategory::Work, "a", 2000000000);
    Give(CardCategory::BusinessBig, "b", 2000000000);
    player->UpdateBalance();
    // The true sum of 4000000000 does not fit int32_t, so the total stops at the largest value.
    EXPECT_EQ(player->income, 2147483647);
}

TEST_F(PlayerBalanceTest, AssetsAndLiabilitiesCountValuesAsPositiveSums) {
    const auto longPosition = Give(CardCategory::Stock, "золото");
    longPosition->stockHistory = {-100};
    longPosition->stockCount = 10;
    const auto shortPosition = Give(CardCategory::Stock, "нефть");
    shortPosition->stockHistory = {-100};
    shortPosition->stockCount = 10;
    shortPosition->shortPosition = true;
    Give(CardCategory::RealtySmall, "гараж")->basePrice = -5000;
    Give(CardCategory::Habit, "кредитка", -300, 0, -2000);
    Give(CardCategory::HighEducation, "вуз", -300, 0, -2000);
    player->UpdateBalance();
    // Ten shares at 100 count +1000 for the long position and -1000 for the short one, so the
    // garage's 5000 is what remains.
    EXPECT_EQ(player->active, 1000 - 1000 + 5000);
    // The credit card's price counts as a debt; the degree has the same amounts but its category
    // keeps it out.
    EXPECT_EQ(player->passive, 2000);
}

TEST_F(PlayerBalanceTest, HeldSharesFollowTheMarketUnderTheirInstanceIdsOnly) {
    StockManager* market = Scene::current().createObject("Stocks")->addComponent<StockManager>();
    auto gold = std::make_shared<Card>("золото");
    gold->category = CardCategory::Stock;
    gold->stockHistory = {-1000, -1000, -1200};
    market->stockCards.push_back(gold);
    // The part after '#' marks a particular holding of the market's card. The bare id below equals
    // the market's id and still is not updated.
    const auto instance = Give(CardCategory::Stock, "золото#AbCd1234");
    instance->stockHistory = {-1000, -1000};
    const auto bare = Give(CardCategory::Stock, "золото");
    bare->stockHistory = {-1000, -1000};
    player->UpdateBalance();
    EXPECT_EQ(instance->stockHistory, (std::vector<int32_t>{-1000, -1000, -1200}));
    EXPECT_EQ(bare->price(), -1000);
    // The history is now level with the market, so a second pass must not append the last price
    // again.
    player->UpdateBalance();
    EXPECT_EQ(instance->stockHistory.size(), 3u);
}

TEST_F(PlayerBalanceTest, FreeTimeIsTheFreeHoursPlusTheMoodBonusMinusTheAgeFine) {
    // Each pair is a mood threshold and the hours it gives. The highest threshold reached counts,
    // so a mood of 50 gives 10 hours.
    ScopedValue bonuses(SettingsManager::moodTimeBonuses, {{0, 5}, {40, 10}, {90, 30}});
    Give(CardCategory::Work, "работа", 50000, -160);
    player->setMood(50);
    player->AgePassiveFine = 5;
    player->UpdateBalance();
    EXPECT_EQ(player->TimeBonusByMood(), 10);
    // 200 free hours - 160 for the job + 10 for the mood - 5 for age = 45. The hour price is 50000
    // / 160 = 312.5 with the fraction dropped.
    EXPECT_EQ(player->time, 45);
    EXPECT_EQ(player->hourPrice(), 312);
}

TEST_F(PlayerBalanceTest, TheMoodBonusIsZeroBelowEveryThreshold) {
    ScopedValue bonuses(SettingsManager::moodTimeBonuses, {{40, 10}});
    player->setMood(39);
    EXPECT_EQ(player->TimeBonusByMood(), 0);
    // One point from a held card lifts 39 to the threshold of 40, and the bonus sees it without an
    // UpdateBalance.
    Give(CardCategory::Habit, "радость")->bonusMood = 1;
    EXPECT_EQ(player->TimeBonusByMood(), 10);
}

TEST_F(PlayerBalanceTest, CashChangesGiveAHumanAPopUpAndAlwaysRecomputeTheBalance) {
    int coins = 0;
    const Subscription sounds = NotificationHub::Global().Subscribe<SoundCued>(
        [&coins](const SoundCued& sound) { coins += sound.cue == SoundCue::Money ? 1 : 0; });
    Give(CardCategory::Work, "работа", 10000);
    // A change of 0 shows nothing but must still recompute: no UpdateBalance has run since the job
    // was given, so the income comes from this call.
    player->moneyOp(0, true);
    EXPECT_TRUE(player->animation().animatedStringsQueue.empty());
    EXPECT_EQ(player->income, 10000);
    player->moneyOp(500, false);
    EXPECT_TRUE(player->animation().animatedStringsQueue.empty());
    player->moneyOp(500, true);
    player->moneyOp(-200, true);
    ASSERT_EQ(player->animation().animatedStringsQueue.size(), 2u);
    EXPECT_EQ(player->animation().animatedStringsQueue[0].front(), '+');
    EXPECT_EQ(player->animation().animatedStringsQueue[1].front(), '-');
    EXPECT_EQ(player->money(), 800);
    EXPECT_EQ(coins, 2) << "the coins sound once for each pop-up";
    player->isBot = true;
    player->moneyOp(100, true);
    EXPECT_EQ(player->animation().animatedStringsQueue.size(), 2u);
    EXPECT_EQ(coins, 2);
}

TEST_F(PlayerBalanceTest, TheFiguresFromTheCardsAreWhatTheRecomputationWritesAndAskingChangesNothing) {
    const auto job = Give(CardCategory::Work, "инженер", 50000, -160);
    Give(CardCategory::HighEducation, "вуз")->bonusSalary = 0.1f;
    Give(CardCategory::Routine, "аренда", -1000)->bonusBasket = 0.1f;
    Give(CardCategory::Other, "киоск", 2000, 0, -30000);
    Give(CardCategory::Other, "долг", -500, 0, -8000);
    player->UpdateBalance();
    const int32_t basketBefore = basket->RealIncome();
    int notices = 0;
    const Subscription heard =
        NotificationHub::Global().Subscribe<BalanceChanged>([&](const BalanceChanged&) { ++notices; });

    // A change the balance has not been told of yet.
    job->setIncome(80000);
    // BalanceFromCards works out the figures without writing them. The player keeps the old income
    // of 50000 * 1.1 + 2000 = 57000, the basket is untouched and no notice goes out.
    const BalanceFigures fromCards = player->BalanceFromCards();
    EXPECT_EQ(player->income, 55000 + 2000);
    EXPECT_EQ(basket->RealIncome(), basketBefore);
    EXPECT_EQ(notices, 0);

    player->UpdateBalance();
    EXPECT_EQ(fromCards, (BalanceFigures{player->income, player->expense, player->active, player->passive, player->time,
                                         -basket->RealIncome()}));
    EXPECT_EQ(fromCards.income, 88000 + 2000);
    // The kiosk earns, so its price is an asset; the debt costs money, so its price is a
    // liability.
    EXPECT_EQ(fromCards.active, 30000);
    EXPECT_EQ(fromCards.passive, 8000);
    EXPECT_EQ(notices, 1);
}

TEST_F(PlayerBalanceTest, TheBasketDescriptionNamesItsShareInEveryLanguage) {
    basket->SetTitleDict(NewLanguageTexts({{"ru", "Корзина"}, {"en", "Basket"}}));
    player->UpdateBalance();
    const LanguageTexts description = basket->GetDescriptionDict();
    ASSERT_EQ(description.size(), 2u);
    for (const auto& [language, text] : description)
        EXPECT_NE(text.find("\n• Корзина\u00A023"), std::string::npos) << language << ": " << text;
}

}  // namespace
