/*
 * Checks what happens when a player takes a card, leaves a job or gets a delayed event on a held
 * card, along with the notices, loans and names around these. Taking stores a copy of the card,
 * applies its effects and, for a human, queues a booking if the caller asks for one.
 * RaiseDelayedEvent changes the held card in place, while FireFromWork removes the job and moves
 * mood, cash and variables. SetUp starts from a character with one job and a basket, seated as the
 * current player.
 */
#include "PlayerFixture.h"
#include "ScopedValue.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "player/LogManager.h"
#include "support/RecordingScreen.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kDatabase = R"({
    "Dream": {"яхта": {"title": {"ru": "Яхта", "en": "Yacht"}}},
    "Work": {"инженер": {"title": {"ru": "Инженер", "en": "Engineer"}, "income": 50000, "time": -160}}
})";

class PlayerCardTakingTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        SetUpFromCharacter(kDatabase, {"инженер"});
        game->SeatAsCurrent(player);
        screen = Scene::current().createObject("Screen")->addComponent<RecordingScreen>();
        log = Scene::current().createObject("Log")->addComponent<LogManager>();
        // Cleared last, so that the tests count just the steps their own calls queue.
        game->actionsQueue.clear();
    }

    void FreshParty() {
        // The screen and the log live in the scene that is dropped, and SetUp makes new ones.
        // Pointers copied before this call must not be used after it.
        Scene::resetCurrent();
        SetUp();
    }

    RecordingScreen* screen = nullptr;
    LogManager* log = nullptr;
};

using Q = QueueItemType;

TEST_F(PlayerCardTakingTest, AnOwnedIdIsNotAddedAgainButItsEffectsRepeat) {
    const auto habit = MakeCard(CardCategory::Habit, "кофе", -3000);
    // An assignment adds to the variable: taken twice, 0 + 1 + 1 = 2.
    habit->setGive("кофеман=1");
    player->TakeCard(*habit, true);
    player->TakeCard(*habit, true);

    EXPECT_EQ(OwnedIds(), (std::vector<std::string>{"кофе", "инженер", "@basket"}));
    const auto owned = player->FindCard("кофе");
    EXPECT_NE(owned, habit);
    // Changing the source after the taking shows that the player holds a copy: the owned card
    // stays at -3000.
    habit->setIncome(-1);
    EXPECT_EQ(owned->RealIncome(), -3000);
    EXPECT_EQ(player->VariableValueForKey("кофеман"), 2);
    EXPECT_EQ(Queued(), (std::vector<std::optional<Q>>{Q::BookkeeperTaking, Q::BookkeeperTaking}));
    EXPECT_TRUE(game->QueueRuns());
}

TEST_F(PlayerCardTakingTest, InstantHolyAndUnbookedCardsAreStoredAsTheirKindSays) {
    struct Case {
        const char* name;
        int32_t duration;
        bool holy;
        bool book;
        bool isBot;
        bool stored;
        int32_t storedPrice;
        std::vector<std::optional<Q>> queued;
    };
    // A duration of 0 applies the effects without storing the card; holy stores it at price 0 in
    // place of -700. Booking depends on the caller and on the player being human, not on whether
    // the card is stored.
    const Case cases[] = {
        {"instant: effects only, still booked", 0, false, true, false, false, 0, {Q::BookkeeperTaking}},
        {"holy: stored free of charge", -1, true, true, false, true, 0, {Q::BookkeeperTaking}},
        {"plain", -1, false, true, false, true, -700, {Q::BookkeeperTaking}},
        {"not booked by the caller", -1, false, false, false, true, -700, {}},
        {"a computer opponent books nothing", -1, false, true, true, true, -700, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshParty();
        player->isBot = c.isBot;
        const auto car = MakeCard(CardCategory::Other, "машина", -2000, 0, -700);
        car->duration = c.duration;
        car->holy = c.holy;
        car->setGive("водитель=1");
        player->TakeCard(*car, c.book);
        const auto owned = player->FindCard("машина");
        EXPECT_EQ(owned != nullptr, c.stored);
        if (owned) {
            EXPECT_EQ(owned->price(), c.storedPrice);
            EXPECT_EQ(owned->takedCellIndex, player->cellIndex);
        }
        // Expected in every row: neither storing nor booking decides whether the variable is set.
        EXPECT_EQ(player->VariableValueForKey("водитель"), 1);
        EXPECT_EQ(Queued(), c.queued);
    }
}

TEST_F(PlayerCardTakingTest, RealtyBusinessAndCoursesLiftTheMoodUnlessThePlayerIsDepressed) {
    struct Case {
        CardCategory category;
        bool depressed;
        int32_t rise;
    };
    // The rises are taken from SettingsManager, so the table follows the settings. The habit is
    // the control: no rise and no message about depression.
    const Case cases[] = {
        {CardCategory::RealtySmall, false, SettingsManager::moodRealty},
        {CardCategory::BusinessMedium, false, SettingsManager::moodBusiness},
        {CardCategory::Workshop, false, SettingsManager::moodEducational},
        {CardCategory::Habit, false, 0},
        {CardCategory::RealtySmall, true, 0},
        {CardCategory::BusinessMedium, true, 0},
        {CardCategory::Workshop, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.category)) + (c.depressed ? " depressed" : ""));
        FreshParty();
        if (c.depressed)
            player->variables["депрессия"] = 1;
        // setMood still works under depression; what is blocked is the rise that taking a card
        // would bring, so the mood ends at 40.
        player->setMood(40);
        Debug::Capture diagnostics;
        player->TakeCard(*MakeCard(c.category, "карта"), false);
        EXPECT_EQ(player->mood(), 40 + c.rise);
        EXPECT_EQ(diagnostics.contains("У персонажа депрессия, игнорирование mood"), c.depressed);
    }
}

TEST_F(PlayerCardTakingTest, AJobEndsTheJoblessSpellAndCountsDistinctJobs) {
    player->SetValueToVariableForKey(2, SettingsManager::kAfterFired);
    player->SetValueToVariableForKey(1, SettingsManager::kByeWork);
    // Makes sure a variable was there, as the check for an empty set below would otherwise prove
    // little.
    ASSERT_EQ(player->VariableValueForKey(SettingsManager::kByeWork), 1);
    Debug::Capture diagnostics;
    player->TakeCard(*MakeCard(CardCategory::Work, "повар", 30000), false);
    // Without the removal the second taking would meet an owned id and not test a new hiring.
    player->RemoveCardWithID("повар", false, false);
    player->TakeCard(*MakeCard(CardCategory::Work, "повар", 30000), false);

    // Both variables are erased, not just set to 0.
    EXPECT_EQ(player->variables.size(), 0u);
    EXPECT_EQ(player->WorksCounter, (std::vector<std::string>{"повар"}));
    // The job is taken and reported twice, but the same id counts once. The character's first job
    // is not in the list.
    EXPECT_EQ(diagnostics.count("Work counter: 1"), 2);
}

TEST_F(PlayerCardTakingTest, SalaryAndBusinessBonusesReachEveryJobAndBusiness) {
    const auto cafe = Give(CardCategory::BusinessSmall, "кафе");
    const auto plant = Give(CardCategory::BusinessBig, "завод");
    const auto course = MakeCard(CardCategory::Habit, "курсы");
    course->bonusSalary = 0.25f;
    course->bonusBusiness = 0.5f;
    player->TakeCard(*course, false);
    // Zero-income cards keep what was added; earning ones are recomputed by the balance.
    EXPECT_FLOAT_EQ(cafe->bonusBusiness, 0.5f);
    EXPECT_FLOAT_EQ(plant->bonusBusiness, 0.5f);
    // The bonus also stays on the held course, not just on the cards it reaches.
    EXPECT_FLOAT_EQ(player->FindCard("курсы")->bonusSalary, 0.25f);
}

TEST_F(PlayerCardTakingTest, ANamedCardAsksForANameForAComputerOpponentToo) {
    for (bool isBot : {false, true}) {
        SCOPED_TRACE(isBot);
        FreshParty();
        player->isBot = isBot;
        // A human at the table types the name.
        NewPlayer("Human");
        const auto cat = MakeCard(CardCategory::Family, "кот");
        cat->isNamedCard = true;
        player->TakeCard(*cat, false);
        // One name field, for the one card.
        ASSERT_EQ(screen->asked, std::vector<std::string>{"names 1"});
        // The name goes to the card the player holds, which is a copy, so cat itself would be the
        // wrong object to check.
        screen->namesAnswer({"Мурзик"});
        EXPECT_EQ(player->FindCard("кот")->name, "Мурзик");
    }
}

TEST_F(PlayerCardTakingTest, NamesGoToTheNamelessNamedCardsInOrder) {
    const auto first = Give(CardCategory::Family, "сын");
    const auto named = Give(CardCategory::Family, "дочь");
    const auto second = Give(CardCategory::Family, "кот");
    for (const auto& card : {first, named, second})
        card->isNamedCard = true;
    named->name = "Маша";
    // One name for two nameless cards: the first in owned order gets it, the card already named is
    // skipped, and the last stays nameless.
    player->OnNameForCardsViewClosed({"Петя"});
    EXPECT_EQ(first->name, "Петя");
    EXPECT_EQ(named->name, "Маша");
    EXPECT_FALSE(second->name.has_value());
}

class DelayedEventTest : public PlayerCardTakingTest {
protected:
    std::shared_ptr<Card> Cafe() {
        const auto cafe = Give(CardCategory::BusinessSmall, "кафе", 0, 0, -5000);
        cafe->setIncome(1000);
        cafe->time = -10;
        return cafe;
    }
    // Income and time are the new values the card will have, not differences; price is a change
    // that goes to the player's cash.
    static DelayedEvent Event(int32_t income, int32_t time, int32_t price = 0) {
        DelayedEvent event;
        event.income = income;
        event.time = time;
        event.price = price;
        // The text is the same in both languages, so the check does not depend on which one the
        // log shows.
        event.SetLogDict(NewLanguageTexts({{"ru", "@oldIncome|@deltaIncome|@oldTime|@deltaTime"},
                                           {"en", "@oldIncome|@deltaIncome|@oldTime|@deltaTime"}}));
        return event;
    }
    static std::string Hours(int64_t value) { return std::to_string(value) + "\u00a0" + Localization::units::time(); }
};

TEST_F(DelayedEventTest, TheHeldCardChangesAtOnceAndTheLogShowsTheChange) {
    for (bool isBot : {false, true}) {
        SCOPED_TRACE(isBot);
        FreshParty();
        player->isBot = isBot;
        const auto cafe = Cafe();
        const int64_t cash = player->money();
        // Changes a running income and time: nothing to book.
        player->RaiseDelayedEvent(Event(3000, -25, -400), cafe);
        EXPECT_EQ(player->FindCard("кафе"), cafe);
        EXPECT_EQ(cafe->RealIncome(), 3000);
        EXPECT_EQ(cafe->time, -25);
        EXPECT_EQ(player->money(), cash - 400);
        EXPECT_TRUE(game->actionsQueue.empty());
        // Income going from 1000 to 3000 is a change of 2000, time going from -10 to -25 a change
        // of -15. The old values must be kept from before the card is changed, or the log would
        // show 3000 and -25 as old.
        const std::string expected = Localization::units::CurrencyFormat(1000) + "|" +
                                     Localization::units::CurrencyFormat(2000) + "|" + Hours(-10) + "|" + Hours(-15);
        EXPECT_NE(log->text().find(expected), std::string::npos) << log->text();
    }
}

TEST_F(DelayedEventTest, TwoEventsOfOneMonthBothTakeEffectAndTheirBookingsPointAtTheHeldCard) {
    // Starts with no income and no hours, unlike Cafe(), since a booking is made for an amount
    // that was 0 before.
    const auto cafe = Give(CardCategory::BusinessSmall, "кафе", 0, 0, -5000);
    player->RaiseDelayedEvent(Event(2000, 0), cafe);
    player->RaiseDelayedEvent(Event(2000, -20), cafe);
    EXPECT_EQ(cafe->RealIncome(), 2000);
    EXPECT_EQ(cafe->time, -20);
    EXPECT_EQ(player->FindCard("кафе"), cafe);
    // Newest first: the hours of the second event, then the income of the first.
    ASSERT_EQ(Queued(), (std::vector<std::optional<Q>>{Q::BookkeeperTaking, Q::BookkeeperTaking}));
    for (const auto& step : game->actionsQueue)
        EXPECT_EQ(step->card, cafe);
    // The second event repeats the income of 2000, so the hours are all it has to book.
    EXPECT_TRUE(game->actionsQueue[0]->bookItems.contains(BalanceState::Time));
    EXPECT_TRUE(game->actionsQueue[1]->bookItems.contains(BalanceState::Income));
}

class LeavingWorkTest : public PlayerCardTakingTest {
protected:
    std::shared_ptr<Card> Job(int32_t fired, int32_t quit) {
        // The character's own job goes first, unbooked, so that the new job is the one source of
        // salary and the queue stays empty.
        player->RemoveCardWithID("инженер", false, false);
        const auto job = Give(CardCategory::Work, "повар", 30000);
        job->priceFiredWork = fired;
        job->priceQuitWork = quit;
        return job;
    }
};

TEST_F(LeavingWorkTest, TheLeavingPaymentFollowsHowTheJobEnded) {
    struct Case {
        const char* name;
        bool isBot;
        bool manually;
        bool fired;
        int32_t firedPay;
        int32_t quitPay;
        int64_t paid;
        bool noticed;
    };
    // Being fired pays the firing amount, or the quitting amount if that is 0; quitting pays 4000
    // even with 9000 set for firing. With nothing paid there is no notice.
    const Case cases[] = {
        {"fired with a firing payment", false, false, true, 9000, 4000, 9000, true},
        {"fired without one gets what quitting pays", false, false, true, 0, 4000, 4000, true},
        {"quits", false, true, false, 9000, 4000, 4000, true},
        {"nothing to pay", false, false, true, 0, 0, 0, false},
        {"a computer opponent gets nothing", true, true, true, 9000, 4000, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshParty();
        player->isBot = c.isBot;
        const auto job = Job(c.firedPay, c.quitPay);
        const int64_t cash = player->money();
        player->FireFromWork(*job, c.manually, c.fired);
        EXPECT_EQ(player->money() - cash, c.paid);
        EXPECT_FALSE(player->HasCard("повар"));
        // The same in every row: quit or fired, paid or unpaid, human or not.
        EXPECT_EQ(player->VariableValueForKey(SettingsManager::kAfterFired), SettingsManager::attempsBackToWork);
        // An empty queue and an empty entry are ruled out before the type is read.
        const bool noticed = !game->actionsQueue.empty() && game->actionsQueue.front() &&
                             game->actionsQueue.front()->type == Q::Notification;
        EXPECT_EQ(noticed, c.noticed);
    }
}

TEST_F(LeavingWorkTest, QuittingCheersAndFiringSaddensUnlessDepressed) {
    struct Case {
        bool manually;
        bool depressed;
        int32_t mood;
        bool byeWork;
    };
    // Depression holds the mood at 50, but kByeWork is still set by quitting. After a firing it
    // reads as 0.
    const Case cases[] = {
        {true, false, 50 + SettingsManager::moodResign, true},
        {false, false, 50 + SettingsManager::moodFired, false},
        {true, true, 50, true},
        {false, true, 50, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.manually) + std::to_string(c.depressed));
        FreshParty();
        if (c.depressed)
            player->variables["депрессия"] = 1;
        player->setMood(50);
        player->FireFromWork(*Job(0, 0), c.manually, !c.manually);
        EXPECT_EQ(player->mood(), c.mood);
        EXPECT_EQ(player->VariableValueForKey(SettingsManager::kByeWork), c.byeWork ? 1 : 0);
    }
}

TEST_F(LeavingWorkTest, TheFreeTimeFollowsTheMoodTheJobLeftBehind) {
    ScopedValue bonuses(SettingsManager::moodTimeBonuses, {{0, 0}, {40, 10}, {60, 20}});
    for (const bool manually : {true, false}) {
        SCOPED_TRACE(manually ? "quits" : "fired");
        FreshParty();
        player->isBot = true;
        // Both moods start in the band from 40, worth 10 hours. Quitting has to reach 60 and
        // firing to fall below 40, so a time worked out before the mood changed would show 10
        // extra hours in both cases.
        player->setMood(manually ? 55 : 45);
        const auto job = Job(0, 0);
        player->UpdateBalance();
        player->FireFromWork(*job, manually, !manually);
        // Quitting lifts the mood into the band of 20 hours, firing drops it into the band of none.
        EXPECT_EQ(player->time, SettingsManager::timeFree + (manually ? 20 : 0));
    }
}

TEST_F(PlayerCardTakingTest, NotificationsQueueNewestFirstForHumansOnly) {
    player->Notificate(Wording("Первое"), Wording("a"));
    player->Notificate(Wording("Второе"), Wording("b"));
    // New notices go to the front: the second call's title is at index 0 and the first call's text
    // at index 1.
    ASSERT_EQ(game->actionsQueue.size(), 2u);
    EXPECT_EQ(game->actionsQueue[0]->notificationTitle.Text(), "Второе");
    EXPECT_EQ(game->actionsQueue[1]->notificationText.Text(), "a");
    EXPECT_EQ(game->actionsQueue[0]->seat, player->seat());

    game->actionsQueue.clear();
    player->isBot = true;
    player->Notificate(Wording("Первое"), Wording("a"));
    EXPECT_TRUE(game->actionsQueue.empty());
}

TEST_F(PlayerCardTakingTest, ALoanCountsForTheCardItTargets) {
    const auto cafe = MakeCard(CardCategory::BusinessSmall, "кафе");
    // Null is a valid argument and means no loan.
    EXPECT_FALSE(player->HasLoanForCard(nullptr));
    EXPECT_FALSE(player->HasLoanForCard(cafe.get()));
    // A loan with two targets does not count, although the cafe is one of them; the next one, for
    // the cafe alone, does. The cafe need not be owned, as targets hold ids.
    Give(CardCategory::Loan, "@loan_target#AAAA1111")->setTargets("кафе,дом");
    EXPECT_FALSE(player->HasLoanForCard(cafe.get()));
    Give(CardCategory::Loan, "@loan_target#BBBB2222")->setTargets("кафе");
    EXPECT_TRUE(player->HasLoanForCard(cafe.get()));
}

TEST_F(PlayerCardTakingTest, DroppingACardRemovesItWithBookingAndDependants) {
    const auto course = Give(CardCategory::Workshop, "курсы", -500);
    Give(CardCategory::Other, "сертификат")->setTargets("курсы");
    // Leaving a course works as a removal with booking and dependants: the course is booked, the
    // certificate goes without a booking.
    player->LeaveEducation(*course);
    EXPECT_FALSE(player->HasCard("курсы"));
    EXPECT_FALSE(player->HasCard("сертификат"));
    EXPECT_EQ(Queued(), (std::vector<std::optional<Q>>{Q::BookkeeperRemoving}));
}

}  // namespace

namespace {

TEST_F(PlayerCardTakingTest, ATakenCardsActionRunsOnItsTakerNotOnTheCurrentPlayer) {
    Player* other = NewPlayer("Other");
    game->SeatAsCurrent(other);
    const auto tax = MakeCard(CardCategory::Happening, "налоговая");
    // At duration 0 the card is not stored, so it adds nothing to the income that the check below
    // reads after the taking.
    tax->duration = 0;
    tax->action = CardsDeck::DelegateParse("налоговая");
    const int64_t cash = player->money();
    const int64_t otherCash = other->money();
    player->TakeCard(*tax, false);
    // The action takes three incomes from the taker: an income of 50000 would cost 150000.
    // Multiplying in int64_t keeps a large income from overflowing 32 bits.
    EXPECT_EQ(player->money(), cash - 3 * int64_t{player->income});
    EXPECT_EQ(other->money(), otherCash);
}

}  // namespace
