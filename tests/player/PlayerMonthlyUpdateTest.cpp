/*
 * Runs Player::MonthlyUpdate a month at a time and checks what it leaves behind: money, mood,
 * variables, held cards, queued steps and log lines. A case gives the player cards, sets the field
 * that makes something fall due, runs the update and compares. Money is mostly read through
 * MonthChange, which takes the ordinary cash flow out so that only the payment under test remains.
 * Where a case relies on the player's income or time totals, it calls UpdateBalance after Give and
 * before the month. Loops that need untouched state reset the scene and call SetUp again.
 */
#include "PlayerFixture.h"
#include "ScopedValue.h"
#include "config/GameSettingsManager.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "config/TemporaryResources.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "market/StockManager.h"
#include "player/LogManager.h"
#include "player/TokenAnimation.h"
#include "support/RecordingScreen.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr const char* kDatabase = R"({
    "Dream": {"яхта": {"title": {"ru": "Яхта", "en": "Yacht"}}}
})";

using Q = QueueItemType;

class PlayerMonthlyUpdateTest : public PlayerFixture {
protected:
    // The queue is cleared last, so steps queued while the character is set up cannot be mistaken
    // for steps of the month. Cases read front() and Queued() on that assumption.
    void SetUp() override {
        PlayerFixture::SetUp();
        SetUpFromCharacter(kDatabase, {}, 50000);
        game->SeatAsCurrent(player);
        log = Scene::current().createObject("Log")->addComponent<LogManager>();
        screen = Scene::current().createObject("Screen")->addComponent<RecordingScreen>();
        // No drift unless a case asks for one.
        player->BaseMood = player->mood();
        game->actionsQueue.clear();
    }
    // The money the month brings besides what a case looks at: the cash flow, which the month's
    // own recomputation leaves as it finds it.
    int64_t MonthChange() {
        // cashflow() is read after the update, because the update recomputes it. With a cash flow
        // of 700 and a payout of 1055, money rises by 1755 and the result is 1055.
        const int64_t before = player->money();
        player->MonthlyUpdate();
        return player->money() - before - player->cashflow();
    }
    // A delay of 1 makes the event due in the very next update. A chance of 0 gives it no odds,
    // and the default empty targets leave it untargeted; both decide how due events are picked.
    static DelayedEvent Event(const std::string& give, float chance, const std::string& targets = "",
                              StockTrend trend = StockTrend::Free) {
        DelayedEvent event;
        event.delay = 1;
        event.chance = chance;
        event.setGive(give);
        event.setTargets(targets);
        event.trend = trend;
        return event;
    }
    int32_t Var(const std::string& name) const { return player->VariableValueForKey(name); }

    LogManager* log = nullptr;
    RecordingScreen* screen = nullptr;
};

// A human who reaches the winning sum gets the win screen directly instead of a queued notice, and
// the queue stops. The profile flags belong to the first player of the game alone.
TEST_F(PlayerMonthlyUpdateTest, AHumanWinOpensTheWinScreenAndOnlyTheFirstPlayersFillsTheRecord) {
    struct Case {
        bool first;
        GameDifficulty difficulty;
        bool easy, medium, high;
    };
    // Special and HardCore count as High in the record, and Tutorial records nothing. The last
    // case wins at High from the second seat and must leave every flag unset.
    const std::vector<Case> cases{
        {true, GameDifficulty::Easy, true, false, false},     {true, GameDifficulty::Medium, false, true, false},
        {true, GameDifficulty::High, false, false, true},     {true, GameDifficulty::Special, false, false, true},
        {true, GameDifficulty::HardCore, false, false, true}, {true, GameDifficulty::Tutorial, false, false, false},
        {false, GameDifficulty::High, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.difficulty));
        // The flags live in the settings singleton, which outlives the scene. Without the unload,
        // the easy win of the first case would still be set in the second.
        Scene::resetCurrent();
        GameSettings::GameSettingsManager::Unload();
        SetUp();
        if (!c.first) {
            Player* other = NewPlayer("Other");
            // NewPlayer has appended the other player at the end of the list; moving it to the
            // front makes the winner second.
            game->players.pop_back();
            game->players.insert(game->players.begin(), other);
        }
        player->Difficulty = c.difficulty;
        player->MoneyOpValue(SettingsManager::totalMoneyForWin);
        // The queue must be running beforehand, or the later check that it stopped would prove
        // nothing.
        game->ResumeQueue();

        // The winner is still paid for the month.
        EXPECT_EQ(MonthChange(), 0);
        EXPECT_EQ(screen->asked, std::vector<std::string>{"game over win"});
        EXPECT_FALSE(game->QueueRuns());
        EXPECT_TRUE(Queued().empty());
        const GameSettings::GameSettings& profile = GameSettings::GameSettingsManager::Settings();
        EXPECT_EQ(profile.IsEasyDone, c.easy);
        EXPECT_EQ(profile.IsMediumDone, c.medium);
        EXPECT_EQ(profile.IsHighDone, c.high);
    }
}

// A bot's win shows no screen. It queues a notice without a seat, meant for the whole table, and
// after it the kick of the winner's own seat; the order lets the notice run first.
TEST_F(PlayerMonthlyUpdateTest, AnOpponentsWinQueuesTheGlobalNoticeBeforeItsKick) {
    player->isBot = true;
    player->MoneyOpValue(SettingsManager::totalMoneyForWin);
    player->MonthlyUpdate();

    EXPECT_TRUE(screen->asked.empty());
    ASSERT_EQ(Queued(), (std::vector<std::optional<Q>>{Q::Notification, Q::Kick}));
    const QueueItem& notice = *game->actionsQueue.front();
    EXPECT_FALSE(notice.seat);
    EXPECT_EQ(notice.notificationTitle.Text(), Localization::StringForKey("notificationBotWinTitle"));
    EXPECT_EQ(notice.notificationText.Text(), Localization::StringForKey("notificationBotWinText"));
    EXPECT_EQ(game->actionsQueue.back()->seat, player->seat());
    EXPECT_FALSE(GameSettings::GameSettingsManager::Settings().IsEasyDone);
}

// The penalty is the share time / timeMin of what the basket percentage leaves of the income,
// capped at the whole. An income of 1000 less 23 % leaves 770: 50 hours short of a limit of 100
// cost 385, while 100 and 150 hours short both cost 770.
TEST_F(PlayerMonthlyUpdateTest, MissingHoursCostAShareOfTheIncomeLeftAfterTheBasket) {
    struct Case {
        int32_t time;
        int32_t timeMin;
        int64_t penalty;
    };
    // The last case has a limit of 0, which cannot serve as a divisor: no penalty is taken and a
    // warning naming timeMin is logged instead.
    for (const Case& c : std::vector<Case>{{-50, -100, 385}, {-150, -100, 770}, {-100, -100, 770}, {-50, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.time) + " / " + std::to_string(c.timeMin));
        Scene::resetCurrent();
        SetUp();
        ScopedValue basket(SettingsManager::basketDefaultPercent, 0.23f);
        ScopedValue timeMin(SettingsManager::timeMin, c.timeMin);
        Give(CardCategory::Work, "инженер", 1000);
        // The balance is computed before the second card is given, because that card's hours are
        // the gap between the wanted time and player->time. It carries no income, so the 1000
        // stays as it is.
        player->UpdateBalance();
        Give(CardCategory::Routine, "завал", 0, c.time - player->time);
        player->UpdateBalance();
        ASSERT_EQ(player->income, 1000);
        ASSERT_EQ(player->time, c.time);

        Debug::Capture diagnostics;
        EXPECT_EQ(MonthChange(), -c.penalty);
        EXPECT_EQ(diagnostics.containsAt(Debug::Level::Warning, "timeMin"), c.timeMin >= 0);
    }
}

// The mood moves by at most 10 a month and stops at the base instead of passing it: 55 falls to
// 50, not 45, and 35 rises to 45. MoodCoeff scales a fall, so at 150 the step is 15 and 80 becomes
// 65.
TEST_F(PlayerMonthlyUpdateTest, MoodDriftsTowardTheBaseMood) {
    struct Case {
        int32_t mood, base, coeff, expected;
    };
    const std::vector<Case> cases{{60, 50, 100, 50}, {55, 50, 100, 50}, {80, 50, 150, 65},
                                  {40, 50, 100, 50}, {35, 50, 100, 45}, {50, 50, 100, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mood) + " " + std::to_string(c.coeff));
        player->setMood(c.mood);
        player->BaseMood = c.base;
        player->MoodCoeff = c.coeff;
        player->MonthlyUpdate();
        EXPECT_EQ(player->mood(), c.expected);
    }
}

// A mood change during the month suppresses the drift for that month only, since the update clears
// moodChanged again.
TEST_F(PlayerMonthlyUpdateTest, MoodSetThisMonthOrADepressionStopsTheDrift) {
    player->setMood(80);
    player->BaseMood = 50;
    player->moodChanged = true;
    player->MonthlyUpdate();
    EXPECT_EQ(player->mood(), 80);
    EXPECT_FALSE(player->moodChanged);

    // The presence of the key is what counts, not its value: 0 is enough. moodChanged is false by
    // now, so without the key the mood would drift from 80 to 70.
    player->variables["депрессия"] = 0;
    player->MonthlyUpdate();
    EXPECT_EQ(player->mood(), 80);
}

// The drift follows the same forgiveness as a direct loss. The first fall to zero leaves a human
// at 1 and sets a mark; the next one reaches 0 and removes it. A bot stops at 1 and gets no mark.
TEST_F(PlayerMonthlyUpdateTest, AFirstDriftToZeroIsForgivenOnceForAHumanOnly) {
    player->BaseMood = 0;
    player->setMood(5);
    player->MonthlyUpdate();
    EXPECT_EQ(player->mood(), 1);
    EXPECT_TRUE(player->variables.contains("первое mood"));

    player->MonthlyUpdate();
    EXPECT_EQ(player->mood(), 0);
    EXPECT_FALSE(player->variables.contains("первое mood"));

    player->isBot = true;
    player->setMood(5);
    player->MonthlyUpdate();
    EXPECT_EQ(player->mood(), 1);
    EXPECT_FALSE(player->variables.contains("первое mood"));
}

// The need is tested once, in the month the event falls due. If it fails, the event is removed
// from the card, while the event that is not yet due merely counts down from 3 to 2.
TEST_F(PlayerMonthlyUpdateTest, ADueEventWhoseNeedFailsIsDiscardedNotPostponed) {
    auto shop = Give(CardCategory::Habit, "лавка");
    DelayedEvent later = Event("позже=1", 0);
    later.delay = 3;
    DelayedEvent needy = Event("сделано=1", 0);
    needy.setNeed("лицензия");
    shop->delayed = {needy, later};

    player->MonthlyUpdate();
    ASSERT_EQ(shop->delayed.size(), 1u);
    EXPECT_EQ(shop->delayed[0].delay, 2);
    EXPECT_EQ(Var("сделано"), 0);

    // The need holding later brings nothing back.
    Give(CardCategory::Habit, "патент")->setGive("лицензия");
    // The balance is updated so that the variable given by the new card is in force before the
    // month runs; otherwise the check below would pass for the wrong reason.
    player->UpdateBalance();
    player->MonthlyUpdate();
    EXPECT_EQ(Var("сделано"), 0);
}

// When the chances of the due events add up to 0, no draw is made and each of them happens. The
// targeted one also sets the trend of the stock its target names.
TEST_F(PlayerMonthlyUpdateTest, DueEventsWithoutOddsAllHappenOnceAndATrendOnlyByTheFirstPass) {
    auto* market = Scene::current().createObject("Stocks")->addComponent<StockManager>();
    auto stock = std::make_shared<Card>("нефтегаз");
    // The market finds the stock by its id, which is why the event's target and this card share
    // one name.
    stock->category = CardCategory::Stock;
    stock->stockHistory = {-100, -100};
    market->stockCards.push_back(stock);

    auto shop = Give(CardCategory::Habit, "лавка");
    shop->delayed = {Event("а=1", 0), Event("тренд=1", 0, "нефтегаз", StockTrend::Up), Event("б=1", 0)};
    player->MonthlyUpdate();
    EXPECT_EQ(Var("а"), 1);
    EXPECT_EQ(Var("б"), 1);
    EXPECT_EQ(Var("тренд"), 1);
    EXPECT_EQ(stock->stockTrend, StockTrend::Up);
    EXPECT_TRUE(shop->delayed.empty());
}

// Once chances add up to more than 0, at most one due event happens. Two events of weight 1 share
// a total of 2 and one always wins. A targeted third raises the total to 3, but the untargeted
// ones cover only 2 of it, so about a third of the draws raise nothing.
TEST_F(PlayerMonthlyUpdateTest, DueEventsWithOddsRaiseOneUntargetedEventByTheDraw) {
    // A targeted event weighs in the total but is never drawn, so the draw may then land beyond
    // the untargeted ones and raise none.
    for (const bool withTargeted : {false, true}) {
        int32_t noneRaised = 0;
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(std::to_string(seed) + (withTargeted ? " with a targeted event" : ""));
            // Variables are cleared for each seed so that the sum below counts this month alone.
            // The card id also changes with the seed and the outer case, as earlier cards stay
            // with the player.
            player->variables.clear();
            auto shop = Give(CardCategory::Habit, "лавка" + std::to_string(seed) + (withTargeted ? "ц" : ""));
            shop->delayed = {Event("а=1", 1), Event("б=1", 1)};
            if (withTargeted)
                shop->delayed.insert(shop->delayed.begin() + 1, Event("цель=1", 1, "нефтегаз"));
            Random::Seed(seed);
            player->MonthlyUpdate();
            const int32_t raised = Var("а") + Var("б");
            EXPECT_LE(raised, 1);
            EXPECT_EQ(Var("цель"), 0);
            noneRaised += raised == 0;
        }
        // That at least one of the twelve seeds raises nothing depends on the generator's
        // sequence; a change to Random may call for other seeds.
        if (withTargeted)
            EXPECT_GT(noneRaised, 0);
        else
            EXPECT_EQ(noneRaised, 0);
    }
}

// A duration of 1 ends the deposit in this update. Principal and interest are paid as two separate
// amounts, 1000 and then 55, and the card leaves the player.
TEST_F(PlayerMonthlyUpdateTest, ALongDepositPaysBackThePrincipalThenTheScaledInterest) {
    player->OpenLongDeposit(1000);
    std::shared_ptr<Card> deposit = *player->decks[CategoryIndex(CardCategory::Deposit)].begin();
    deposit->duration = 1;
    // Strings left from opening the deposit would otherwise take the first two places, which are
    // checked by index.
    player->animation().animatedStringsQueue.clear();

    EXPECT_EQ(MonthChange(), 1055);
    // Other amounts of the month may follow in the same queue, so the size is only bounded from
    // below.
    ASSERT_GE(player->animation().animatedStringsQueue.size(), 2u);
    EXPECT_EQ(player->animation().animatedStringsQueue[0], "+" + Localization::units::CurrencyFormat(1000));
    EXPECT_EQ(player->animation().animatedStringsQueue[1], "+" + Localization::units::CurrencyFormat(55));
    EXPECT_FALSE(player->HasCard(deposit->id()));
    const auto queued = Queued();
    EXPECT_NE(std::find(queued.begin(), queued.end(), std::optional(Q::Notification)), queued.end());
}

// Prices are stored as negative numbers. From 100 down to 60 a short position of 10 earns 40 * 10
// = 400; up to 300 it loses 200 * 10 = 2000. With 20 million shares the loss is 4,000,000,000, so
// the product must be formed in 64 bits.
TEST_F(PlayerMonthlyUpdateTest, AShortPositionEndsWithThePriceChangeTimesTheCountIn64Bits) {
    struct Case {
        int32_t price;
        int32_t count;
        int64_t paid;
    };
    // A rise costs the position; twenty million shares 200 dearer are beyond the 32-bit range.
    for (const Case& c : std::vector<Case>{{-60, 10, 400}, {-300, 10, -2000}, {-300, 20000000, -4000000000}}) {
        SCOPED_TRACE(c.count);
        auto shortPosition = Give(CardCategory::Stock, "нефтегаз");
        shortPosition->stockHistory = {-100, -100, c.price};
        shortPosition->shortPosition = true;
        shortPosition->stockCount = c.count;
        shortPosition->duration = 1;
        // Each pass expects its own notice at the front, so those of the pass before are dropped.
        game->actionsQueue.clear();
        EXPECT_EQ(MonthChange(), c.paid);
        EXPECT_FALSE(player->HasCard("нефтегаз"));
        ASSERT_FALSE(Queued().empty());
        EXPECT_EQ(game->actionsQueue.front()->notificationTitle.Text(),
                  Localization::StringForKey("Stock") + " «" + shortPosition->title() + "»");
    }
}

// The income with bonus follows the realty index, but is refreshed only in the calendar month in
// which the card was taken. The index moves from 100 to 120, so 1000 becomes 1200.
TEST_F(PlayerMonthlyUpdateTest, RealtyIncomeFollowsTheIndexOnceAYearInTheMonthItWasTaken) {
    auto* market = Scene::current().createObject("Stocks")->addComponent<StockManager>();
    market->realty = std::make_shared<Card>("недвижимость");
    market->realty->category = CardCategory::Stock;
    market->realty->stockHistory = {-100, -100, -120};

    auto flat = Give(CardCategory::RealtySmall, "квартира", 1000);
    // Taken in month 3, the cells 16 to 23 of a board of eight cells a month.
    flat->takedCellIndex = 17;
    struct Case {
        int32_t cell;
        int32_t incomeWithBonus;
    };
    // Cells 24 and 8 lie in months 4 and 2 and leave the income alone. Cell 16 opens month 3 and
    // applies the index; cell 40, in month 6, keeps the result.
    for (const Case& c : std::vector<Case>{{24, 1000}, {8, 1000}, {16, 1200}, {40, 1200}}) {
        SCOPED_TRACE(c.cell);
        player->cellIndex = c.cell;
        player->MonthlyUpdate();
        EXPECT_EQ(flat->incomeWithBonus(), c.incomeWithBonus);
    }
    market->realty->stockHistory.push_back(-150);
    player->cellIndex = 112;  // beyond the board: no month
    player->MonthlyUpdate();
    EXPECT_EQ(flat->incomeWithBonus(), 1200);
    // Cell 23 is the last of month 3, so the index of 150 is taken up now: 1500 for a base income
    // of 1000.
    player->cellIndex = 23;
    player->MonthlyUpdate();
    EXPECT_EQ(flat->incomeWithBonus(), 1500);
}

// A cash flow of exactly zero writes neither line. A salary equal to the smallest basket gives
// that zero, and no salary leaves the basket as a pure expense. The money snapshot is added in all
// three cases.
TEST_F(PlayerMonthlyUpdateTest, TheMonthlyLogLineFollowsTheSignOfTheCashFlow) {
    struct Case {
        int32_t salary;
        bool income, expense;
    };
    // The basket takes at least basketMinSize.
    for (const Case& c :
         std::vector<Case>{{SettingsManager::basketMinSize, false, false}, {20000, true, false}, {0, false, true}}) {
        SCOPED_TRACE(c.salary);
        // A new scene gives an empty log, so a line found below was written by this case.
        Scene::resetCurrent();
        SetUp();
        Give(CardCategory::Work, "инженер", c.salary);
        player->UpdateBalance();
        const int64_t before = player->money();
        const std::size_t snapshots = player->history.money.size();
        player->MonthlyUpdate();
        EXPECT_EQ(player->money(), before + player->cashflow());
        EXPECT_EQ(player->cashflow() == 0, !c.income && !c.expense);
        EXPECT_EQ(log->text().find(Localization::StringForKey("logMonthlyIncome")) != std::string::npos, c.income);
        EXPECT_EQ(log->text().find(Localization::StringForKey("logMonthlyExpense")) != std::string::npos, c.expense);
        EXPECT_EQ(player->history.money.size(), snapshots + 1);
    }
}

// A step with a delay of 2 waits one month and completes in the second. Its income and time
// replace the card's values, while its price is a percentage: 50000 plus 10 % is 55000.
TEST_F(PlayerMonthlyUpdateTest, AnUpgradeStepCompletesWhenItsDelayRunsOut) {
    TemporaryResources resources;
    // The texts are replaced by short templates so that the whole message can be compared. They
    // must be written before LoadLocalization reads them.
    resources.write("Database/newLocalization.csv",
                    "Key,Ru,En\n"
                    "notificationBusinessUpgradeText,Рост @card.,Growth @card.\n"
                    "notificationBusinessUpgradeTextIncome,[доход @incomeDelta],[income @incomeDelta]\n"
                    "notificationBusinessUpgradeTextTime,[время @timeDelta],[time @timeDelta]\n"
                    "notificationBusinessUpgradeTextPrice,[цена @priceDelta],[price @priceDelta]\n");
    Localization::LoadLocalization();
    auto cafe = Give(CardCategory::BusinessSmall, "кафе", 1000, -10, -50000);
    BusinessUpgrade step;
    step.delay = 2;
    step.income = 1500;
    step.time = -12;
    step.pricePercent = 10;
    DelayedEvent opening = Event("расширено=1", 0);
    opening.delay = 2;
    step.delayed = {opening};
    cafe->upgrades = {step};
    // Mood and base are equal, so nothing drifts and the final mood shows the upgrade's bonus
    // alone.
    player->setMood(50);
    player->BaseMood = 50;

    player->MonthlyUpdate();
    EXPECT_EQ(cafe->upgradeLevel, 0);
    EXPECT_EQ(cafe->upgrades[0].delay, 1);

    player->MonthlyUpdate();
    EXPECT_EQ(cafe->upgradeLevel, 1);
    EXPECT_EQ(cafe->RealIncome(), 1500);
    EXPECT_EQ(cafe->time, -12);
    EXPECT_EQ(cafe->price(), -55000);
    // The step's events count down from the month it completes.
    ASSERT_EQ(cafe->delayed.size(), 1u);
    // The event came with a delay of 2 and is already at 1, because the month that completes the
    // step counts for its events too.
    EXPECT_EQ(cafe->delayed[0].delay, 1);
    EXPECT_EQ(player->mood(), 50 + SettingsManager::moodBusinessUpgrade);
    ASSERT_FALSE(Queued().empty());
    const QueueItem& notice = *game->actionsQueue.front();
    EXPECT_EQ(notice.notificationTitle.Text(), Localization::StringForKey("notificationBusinessUpgradeTitle"));
    // The message reports differences, not new values: income 1500 - 1000 = 500, time -12 + 10 =
    // -2, price 55000 - 50000 = 5000. The number and its unit are joined by a non-breaking space.
    EXPECT_EQ(notice.notificationText.Text(),
              "Рост " + cafe->title() + ".[доход " + Localization::units::CurrencyFormat(500) + "][время -2\u00a0" +
                  Localization::units::time() + "][цена " + Localization::units::CurrencyFormat(5000) + "]");
}

// The limit of 2 own months removes the card in the second update, well before its duration of 5
// would. The local pointer keeps the card alive for the last check.
TEST_F(PlayerMonthlyUpdateTest, AnOwnedCardLeavesWhenItsOwnTimeIsUp) {
    auto job = Give(CardCategory::Habit, "стажировка");
    job->hasOwnCard = true;
    job->maxOwnCardInMonths = 2;
    job->duration = 5;
    player->MonthlyUpdate();
    EXPECT_TRUE(player->HasCard("стажировка"));
    player->MonthlyUpdate();
    EXPECT_FALSE(player->HasCard("стажировка"));
    // Done for the month: its duration did not count down.
    EXPECT_EQ(job->duration, 4);
}

}  // namespace
