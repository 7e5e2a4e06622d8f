/*
 * Covers what a player holds and may be offered: lookups over the card sets, the tests that decide
 * whether a card or option can be taken, the achievement flags set by taken cards and what
 * declining a card does. Cards are mostly put straight into the sets, so no purchase logic runs
 * before the checks. The second group adds a log, loaded texts and a seated player, because
 * declining writes a message and acts on the queue.
 */
#include "PlayerFixture.h"
#include "config/Localization.h"
#include "engine/Debug.h"
#include "player/LogManager.h"

#include <vector>

namespace {

// Keeps the set's own order, so comparing the result also checks the order of the cards.
std::vector<std::string> Ids(const CardSet& cards) {
    std::vector<std::string> ids;
    for (const auto& card : cards)
        ids.push_back(card->id());
    return ids;
}

using PlayerHoldingsTest = PlayerFixture;

// The cards are added out of order on purpose. Results follow the categories, and within one
// category the order of adding, which is why GetWork returns the first of the two jobs.
TEST_F(PlayerHoldingsTest, QueriesWalkTheSetsInCategoryOrder) {
    Give(CardCategory::RealtyBig, "вилла");
    Give(CardCategory::Work, "инженер");
    Give(CardCategory::Work, "сторож");
    Give(CardCategory::RealtySmall, "гараж");
    Give(CardCategory::Dream, "яхта");
    EXPECT_EQ(Ids(player->cards()), (std::vector<std::string>{"яхта", "инженер", "сторож", "гараж", "вилла"}));
    EXPECT_EQ(Ids(player->GetRealty()), (std::vector<std::string>{"гараж", "вилла"}));
    EXPECT_EQ(player->GetWork()->id(), "инженер");
    // Compares shared pointers, so the very card in the set must come back and not an equal one.
    EXPECT_EQ(player->FindCard("сторож"), *++player->decks[CategoryIndex(CardCategory::Work)].begin());
    EXPECT_TRUE(player->HasCard("вилла"));
    // Card ids are matched with regard to case, unlike variable names in conditions.
    EXPECT_FALSE(player->HasCard("Вилла"));
    // The sets are copies: the holdings may change while one is walked.
    for (const auto& card : player->cards())
        player->decks[CategoryIndex(card->category)].Remove(card.get());
    EXPECT_TRUE(player->cards().empty());
    EXPECT_EQ(player->GetWork(), nullptr);
}

TEST_F(PlayerHoldingsTest, AStartedBusinessAlreadyEarns) {
    const auto shop = Give(CardCategory::BusinessSmall, "ларёк", 0);
    // With no income and a pending event this business has not started. It stays first in its set,
    // so the later lookup has to pass over it to find the café.
    StillInProcess(*shop);
    EXPECT_EQ(player->GetStartedBusiness(CardCategory::BusinessSmall), nullptr);
    const auto cafe = Give(CardCategory::BusinessSmall, "кафе", 5000);
    EXPECT_EQ(player->GetStartedBusiness(CardCategory::BusinessSmall), cafe);
    EXPECT_EQ(player->GetStartedBusiness(CardCategory::BusinessBig), nullptr);
    Give(CardCategory::RealtySmall, "гараж", 5000);
    // Income alone is not enough: a property that earns is still not a business.
    EXPECT_EQ(player->GetStartedBusiness(CardCategory::RealtySmall), nullptr);
}

TEST_F(PlayerHoldingsTest, StudyingCountsOnlyRunningCoursesOfThatCategory) {
    StillInProcess(*Give(CardCategory::Workshop, "курсы"));
    // Held with no pending event, so the education counts as finished and not as being studied.
    Give(CardCategory::HighEducation, "диплом");
    EXPECT_TRUE(player->isStudying(CardCategory::Workshop));
    EXPECT_FALSE(player->isStudying(CardCategory::HighEducation));
    EXPECT_FALSE(player->isStudying(CardCategory::TimeManagement));
}

TEST_F(PlayerHoldingsTest, TheBusinessPlanAndQuittingByHandAreReadFromFlagsAndVariables) {
    // The exclamation mark is the in-process form of a flag, and a plan still in process does not
    // count as having one.
    player->giveCache = {"!биплан"};
    EXPECT_FALSE(player->hasBusinessPlan());
    player->giveCache = {"биплан"};
    EXPECT_TRUE(player->hasBusinessPlan());
    EXPECT_FALSE(player->HasLeftWorkManually());
    player->AddValueToVariableForKey(1, "byeByeFuckingWork");
    EXPECT_TRUE(player->HasLeftWorkManually());
}

TEST_F(PlayerHoldingsTest, AnOwnedCardIsOfferedAgainOnlyWhenItMayBeReused) {
    Give(CardCategory::Habit, "кофе");
    const auto offered = MakeCard(CardCategory::Habit, "кофе");
    EXPECT_FALSE(player->canGetACard(*offered));
    // The mark is read from the card on offer; the owned copy stays unchanged.
    offered->reuse = true;
    EXPECT_TRUE(player->canGetACard(*offered));
    EXPECT_TRUE(player->canGetACard(*MakeCard(CardCategory::Habit, "чай")));
}

TEST_F(PlayerHoldingsTest, AShieldingFlagCountsWhileItsCourseStillRuns) {
    const auto offer = MakeCard(CardCategory::Work, "директор");
    // Cash is 0, so this need holds and any refusal that follows comes from the shield.
    offer->setNeed("money>-1");
    offer->setShield("менеджер");
    // Shields are evaluated without requiring readiness, so the in-process form blocks the offer
    // just as the finished flag does.
    player->giveCache = {"!менеджер"};
    EXPECT_FALSE(player->canGetACard(*offer));
    player->giveCache = {"менеджер"};
    EXPECT_FALSE(player->canGetACard(*offer));
    player->giveCache = {};
    EXPECT_TRUE(player->canGetACard(*offer));
    // No shield applies now, so the refusal comes from the need alone: 0 > 0 is false.
    offer->setNeed("money>0");
    EXPECT_FALSE(player->canGetACard(*offer));
}

TEST_F(PlayerHoldingsTest, ACardIsOfferedOnlyWithAnOptionThatMayBeTaken) {
    const auto offer = MakeCard(CardCategory::BusinessSmall, "кафе");
    CardOption rich;
    rich.setNeed("money>1000000");
    CardOption shielded;
    // An absent variable reads as 0, so the shield x=0 blocks this option until x is given another
    // value.
    shielded.setShield("x=0");
    offer->options = {rich, shielded};
    EXPECT_FALSE(player->canGetACard(*offer));
    EXPECT_FALSE(player->canGetACardOption(rich));
    EXPECT_FALSE(player->canGetACardOption(shielded));
    player->variables["x"] = 3;
    EXPECT_TRUE(player->canGetACardOption(shielded));
    // The rich option is still out of reach, so one option that can be taken is enough for the
    // card.
    EXPECT_TRUE(player->canGetACard(*offer));
}

TEST_F(PlayerHoldingsTest, ComputerOpponentsAreOfferedOnlyGoldSilverAndTheFund) {
    const auto gold = MakeCard(CardCategory::Stock, "золото");
    // A need the player cannot meet shows that it is skipped for a computer opponent, while the
    // same card is refused to a human player.
    gold->setNeed("money>1000000");
    const auto oil = MakeCard(CardCategory::Stock, "нефтегаз");
    player->isBot = true;
    EXPECT_TRUE(player->canGetACard(*gold));
    EXPECT_TRUE(player->canGetACard(*MakeCard(CardCategory::Stock, "серебро")));
    EXPECT_TRUE(player->canGetACard(*MakeCard(CardCategory::Stock, "пиф")));
    EXPECT_FALSE(player->canGetACard(*oil));
    // The restriction concerns stocks, so other categories stay open to computer opponents.
    EXPECT_TRUE(player->canGetACard(*MakeCard(CardCategory::Habit, "кофе")));
    player->isBot = false;
    EXPECT_FALSE(player->canGetACard(*gold));
    EXPECT_TRUE(player->canGetACard(*oil));
}

TEST_F(PlayerHoldingsTest, TakenCardsSetTheAchievementFlagsForGood) {
    const auto lazyWeekend = MakeCard(CardCategory::Weekend, "диван");
    lazyWeekend->setGive("mood=-5");
    player->CheckCardForAchievements(*lazyWeekend);
    EXPECT_FALSE(player->workaholic);
    const auto busyWeekend = MakeCard(CardCategory::Weekend, "работа в выходные");
    // The weekends differ in their mood term: -5 leaves the flag alone and +10 sets it. The term
    // is found even after another one and a space.
    busyWeekend->setGive("x, mood=10");
    player->CheckCardForAchievements(*busyWeekend);
    EXPECT_TRUE(player->workaholic);
    // Taking the lazy weekend again must not clear the flag.
    player->CheckCardForAchievements(*lazyWeekend);
    EXPECT_TRUE(player->workaholic);

    player->CheckCardForAchievements(*MakeCard(CardCategory::BusinessMedium, "кафе"));
    player->CheckCardForAchievements(*MakeCard(CardCategory::RealtyBig, "вилла"));
    EXPECT_TRUE(player->investedInBusiness);
    EXPECT_TRUE(player->investedInRealEstate);
    EXPECT_FALSE(player->investedInStocks);
    player->CheckCardForAchievements(*MakeCard(CardCategory::Stock, "золото"));
    // A habit belongs to none of the invested groups and leaves the flags already set as they are.
    player->CheckCardForAchievements(*MakeCard(CardCategory::Habit, "кофе"));
    EXPECT_TRUE(player->investedInStocks);
    EXPECT_TRUE(player->investedInBusiness);
}

}  // namespace

namespace {

class PlayerRejectTest : public PlayerFixture {
protected:
    // Loads the texts and creates the log before any card is declined, since the checks read the
    // finished message with the player's title in it.
    void SetUp() override {
        PlayerFixture::SetUp();
        Localization::LoadLocalization();
        log = Scene::current().createObject("Log")->addComponent<LogManager>();
        player->title = "Анна";
        game->SeatAsCurrent(player);
    }
    LogManager* log = nullptr;
};

TEST_F(PlayerRejectTest, ADeclinedCardIsLoggedWithItsOwnTextOrTheTextOfItsKind) {
    const auto cafe = MakeCard(CardCategory::BusinessSmall, "кафе");
    cafe->SetTitleDict(NewLanguageTexts({{"ru", "Кафе"}, {"en", "Cafe"}}));
    // Paused first, so that the queue running afterwards can be credited to RejectCard.
    game->PauseQueue();
    player->RejectCard(*cafe);
    EXPECT_NE(log->text().find("Анна отказывается от покупки «Кафе»"), std::string::npos) << log->text();
    EXPECT_TRUE(game->QueueRuns()) << "declining resumes the action queue";
    const auto trip = MakeCard(CardCategory::Weekend, "поход");
    trip->SetTitleDict(NewLanguageTexts({{"ru", "Поход"}, {"en", "Hike"}}));
    player->RejectCard(*trip);
    EXPECT_NE(log->text().find("Анна отказывается от «Поход»"), std::string::npos) << log->text();
    // The card's own text takes precedence over the general one, and @player in it is replaced
    // with the player's title.
    trip->SetLogRejectDict(NewLanguageTexts({{"ru", "@player остаётся дома"}, {"en", "@player stays home"}}));
    player->RejectCard(*trip);
    EXPECT_NE(log->text().find("Анна остаётся дома"), std::string::npos) << log->text();
}

TEST_F(PlayerRejectTest, RejectVariablesActOnlyWhenTheCardMayBeDeclined) {
    const auto offer = MakeCard(CardCategory::Work, "грузчик");
    offer->rejectGive = "Гордость=5, флаг";
    player->moneyOp(100, false);
    // Without the reject mark the card's rejectGive is ignored, so no variable appears.
    player->RejectCard(*offer);
    EXPECT_TRUE(player->variables.empty());
    offer->reject = true;
    Debug::Capture capture;
    player->RejectCard(*offer);
    // The name was written with a capital letter but is found in lower case, as with Y=5 in
    // conditions.
    EXPECT_EQ(player->VariableValueForKey("гордость"), 5);
    EXPECT_TRUE(capture.contains("Дадим/измением vars игрока из поля rejectGive: Гордость=5, флаг"));
    // Declining gives the variables without touching the cash.
    EXPECT_EQ(player->money(), 100);
}

}  // namespace
