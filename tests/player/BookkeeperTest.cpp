/*
 * Checks how cards and their delayed events become bookkeeping steps, the QueueItems that tell a
 * player which balance entries to write down. A step carries two lists: bookItems, the entries to
 * book on or off, and balanceItems, the entries shown on the sheet beside them. Both are compared
 * in order, so a changed order fails as surely as a wrong amount. The fixture seats its player as
 * current before each test, because a step takes its seat from the current player and not from the
 * card.
 */
#include "PlayerFixture.h"
#include "player/BalanceCategories.h"
#include "player/Bookkeeper.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using S = BalanceState;

// One kind of card with the entries it should book. An empty entries list means that no step is
// expected at all.
struct CardCase {
    std::string name;
    std::function<std::shared_ptr<Card>()> make;
    BalanceEntries entries;
};

class BookkeeperTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // Bookkeeper reads the current player to fill in the step's seat, so one must be seated
        // before the first call.
        game->SeatAsCurrent(player);
    }

    // The event's income and hours replace the card's own amounts when it comes; they are not
    // added to them.
    static DelayedEvent Event(int32_t income, int32_t time) {
        DelayedEvent event;
        event.income = income;
        event.time = time;
        return event;
    }

    static std::vector<CardCase> CardKinds() {
        return {
            {"a job books its salary, then its hours",
             [] { return MakeCard(CardCategory::Work, "инженер", 900, -160); },
             {{S::Income, 900}, {S::Time, -160}}},
            {"a habit books its expense",
             [] { return MakeCard(CardCategory::Habit, "кофе", -300); },
             {{S::Expense, -300}}},
            {"a stock books the value of all its shares",
             [] {
                 // The price is per share and negative because it is paid, so 3 shares at -200
                 // book an active of 600.
                 auto stock = MakeCard(CardCategory::Stock, "газ#AB12CD34", 0, 0, -200);
                 stock->stockCount = 3;
                 return stock;
             },
             {{S::Active, 600}}},
            {"a business being set up books its value but no income yet",
             [] {
                 auto shop = MakeCard(CardCategory::BusinessSmall, "ларёк", 0, 0, -1000);
                 DelayedEvent opening;
                 // The income of 500 still waits behind a delay, so taking the card books its
                 // value of 1000 and leaves the income out.
                 opening.delay = 3;
                 opening.income = 500;
                 shop->delayed.push_back(opening);
                 return shop;
             },
             {{S::Active, 1000}}},
            {"a deposit books its interest and its principal",
             [] { return MakeCard(CardCategory::Deposit, "@deposit_short", 10, 0, -1000); },
             {{S::Income, 10}, {S::Active, 1000}}},
            {"a loan books its payment and the principal owed",
             [] {
                 auto loan = MakeCard(CardCategory::Loan, "@loan#AB12CD34", -12000);
                 // The principal owed is the monthly part times the months, 10000 * 12 = 120000,
                 // while the payment of 12000 is booked as it stands.
                 loan->duration = 12;
                 loan->loanMonthlyMain = 10000;
                 return loan;
             },
             {{S::Expense, -12000}, {S::Passive, 120000}}},
            {"a card without amounts books nothing", [] { return MakeCard(CardCategory::People, "друг"); }, {}},
        };
    }
};

// Taking and removing must list the same entries for the same card, so that what was booked on can
// be booked off again, entry by entry.
TEST_F(BookkeeperTest, EachKindOfCardBooksItsOwnEntriesInOrder) {
    for (const CardCase& kind : CardKinds()) {
        SCOPED_TRACE(kind.name);
        const auto card = kind.make();
        const std::optional<QueueItem> taking = Bookkeeper::BookTaking(card);
        const std::optional<QueueItem> removing = Bookkeeper::BookRemoving(card);
        if (kind.entries.empty()) {
            EXPECT_FALSE(taking.has_value());
            EXPECT_FALSE(removing.has_value());
            // A card without amounts yields no step rather than an empty one, so there is nothing
            // to dereference below.
            continue;
        }
        ASSERT_TRUE(taking && removing);
        EXPECT_EQ(taking->type, QueueItemType::BookkeeperTaking);
        EXPECT_EQ(taking->bookItems, kind.entries);
        EXPECT_TRUE(taking->balanceItems.empty());
        // A removal shows the present entries on the sheet and asks to book them off.
        EXPECT_EQ(removing->type, QueueItemType::BookkeeperRemoving);
        EXPECT_EQ(removing->bookItems, kind.entries);
        EXPECT_EQ(removing->balanceItems, kind.entries);
        for (const QueueItem* step : {&*taking, &*removing}) {
            EXPECT_EQ(step->card, card);
            EXPECT_EQ(step->seat, player->seat());
        }
    }
}

// SetUp has already seated the fixture's player; seating another one afterwards must move the next
// step to that player's seat.
TEST_F(BookkeeperTest, TheStepBelongsToTheCurrentPlayerWhoeverOwnsTheCard) {
    Player* other = NewPlayer("Other");
    game->SeatAsCurrent(other);
    const std::optional<QueueItem> step = Bookkeeper::BookTaking(MakeCard(CardCategory::Habit, "кофе", -300));
    ASSERT_TRUE(step);
    EXPECT_EQ(step->seat, other->seat());
}

// One card may stand under two tabs. The sign of the income picks the first: 900 puts the job
// under Income, -12000 puts the loan under Expense and keeps it out of Income. Hours add Time, and
// a debt adds Passive.
TEST_F(BookkeeperTest, BalanceTabsOfACard) {
    const auto job = MakeCard(CardCategory::Work, "инженер", 900, -160);
    const auto loan = MakeCard(CardCategory::Loan, "@loan#AB12CD34", -12000);
    // Duration and monthly principal together form the debt that the Passive check relies on.
    loan->duration = 12;
    loan->loanMonthlyMain = 10000;
    for (S state : {S::Undefined, S::Common, S::Character, S::Expense, S::Active, S::Passive})
        EXPECT_FALSE(BalanceCategories::IsCardForBalanceList(*job, state)) << static_cast<int>(state);
    EXPECT_TRUE(BalanceCategories::IsCardForBalanceList(*job, S::Income));
    EXPECT_TRUE(BalanceCategories::IsCardForBalanceList(*job, S::Time));
    EXPECT_TRUE(BalanceCategories::IsCardForBalanceList(*loan, S::Expense));
    EXPECT_TRUE(BalanceCategories::IsCardForBalanceList(*loan, S::Passive));
    EXPECT_FALSE(BalanceCategories::IsCardForBalanceList(*loan, S::Income));
    // A business being set up earns once its first delayed event brings an income.
    const auto shop = MakeCard(CardCategory::BusinessSmall, "ларёк");
    // The shop has no income of its own, so the answer for Income turns on this delayed event
    // alone, which is changed through front() below.
    StillInProcess(*shop);
    EXPECT_FALSE(BalanceCategories::IsCardForBalanceList(*shop, S::Income));
    shop->delayed.front().income = 500;
    EXPECT_TRUE(BalanceCategories::IsCardForBalanceList(*shop, S::Income));
}

// An amount is booked when it starts from zero or ends at zero. A change between two nonzero
// amounts, such as 500 to 700, books nothing by itself, but an amount that stays is shown in
// balanceItems when something else is booked.
TEST_F(BookkeeperTest, ADelayedEventBooksWhatGoesAwayThenWhatStarts) {
    // Every business of the player earns half again as much.
    Give(CardCategory::Other, "реклама")->bonusBusiness = 0.5f;
    // One expected step. A removal has its ending entries in both lists, since they are still on
    // the sheet; a taking has its new entries in bookItems alone.
    struct Step {
        QueueItemType type;
        BalanceEntries bookItems;
        BalanceEntries balanceItems;
    };
    struct Case {
        std::string name;
        int32_t cardIncome;
        int32_t cardTime;
        int32_t cardPrice;
        DelayedEvent event;
        std::vector<Step> steps;
    };
    // Incomes are compared with the bonus applied: a new 600 is booked as 600 * 1.5 = 900, and an
    // ending 500 goes off as 750. Where hours start beside an income going from 500 to 600, the
    // sheet shows 900, not 750. The bonus leaves the value alone, so a price of -1000 remains an
    // active of 1000.
    const std::vector<Case> cases = {
        {"a running income that changes books nothing", 500, 0, 0, Event(700, 0), {}},
        {"a new income is booked with the player's bonus for the card",
         0,
         0,
         0,
         Event(600, 0),
         {{QueueItemType::BookkeeperTaking, {{S::Income, 900}}, {}}}},
        {"a new expense", 0, 0, 0, Event(-200, 0), {{QueueItemType::BookkeeperTaking, {{S::Expense, -300}}, {}}}},
        {"an income that ends is booked off the sheet",
         500,
         0,
         0,
         Event(0, 0),
         {{QueueItemType::BookkeeperRemoving, {{S::Income, 750}}, {{S::Income, 750}}}}},
        {"hours that end beside an expense that stays",
         -20,
         -10,
         0,
         Event(-20, 0),
         {{QueueItemType::BookkeeperRemoving, {{S::Time, -10}}, {{S::Expense, -10}, {S::Time, -10}}}}},
        {"hours and value that stay are shown beside an income that starts",
         0,
         -40,
         -1000,
         Event(2000, -40),
         {{QueueItemType::BookkeeperTaking, {{S::Income, 3000}}, {{S::Time, -40}, {S::Active, 1000}}}}},
        {"an income that stays is shown beside hours that start, at its new amount",
         500,
         0,
         0,
         Event(600, -30),
         {{QueueItemType::BookkeeperTaking, {{S::Time, -30}}, {{S::Income, 900}}}}},
        {"the removal comes before the taking",
         500,
         0,
         0,
         Event(0, -20),
         {{QueueItemType::BookkeeperRemoving, {{S::Income, 750}}, {{S::Income, 750}}},
          {QueueItemType::BookkeeperTaking, {{S::Time, -20}}, {}}}},
        {"an asset stays on the sheet beside the change, unbooked",
         500,
         0,
         -1000,
         Event(0, 0),
         {{QueueItemType::BookkeeperRemoving, {{S::Income, 750}}, {{S::Income, 750}, {S::Active, 1000}}}}},
        {"an asset whose income only changes its amount books nothing", 500, 0, -1000, Event(700, 0), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto card = MakeCard(CardCategory::BusinessSmall, "кафе", c.cardIncome, c.cardTime, c.cardPrice);
        // The card carries the same bonus as the one given to the player, yet 600 is booked as 900
        // and not as 1200: one 0.5 counts, not both.
        card->bonusBusiness = 0.5f;
        const std::vector<QueueItem> steps = Bookkeeper::BookDelayed(card, c.event);
        // The loop below indexes both lists with one counter, so their sizes must agree before it
        // starts.
        ASSERT_EQ(steps.size(), c.steps.size());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(steps[i].type, c.steps[i].type);
            EXPECT_EQ(steps[i].bookItems, c.steps[i].bookItems);
            EXPECT_EQ(steps[i].balanceItems, c.steps[i].balanceItems);
            EXPECT_EQ(steps[i].card, card);
            EXPECT_EQ(steps[i].seat, player->seat());
        }
    }
}

}  // namespace
