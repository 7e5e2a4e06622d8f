/*
 * Tests the booking window's logic by calling its methods, without a pointer. A QueueItem, built
 * by hand or copied from the game's queue, goes to Show(), rows are booked with BookRow(), and
 * Done() closes the step. Meanwhile a held card is kept out of the player's totals and the sheet
 * adds its booked amounts from a preview. Done() moves the card into the totals, and the queue
 * goes on half a second later.
 */
#include "BalanceSheetFixture.h"

#include "cards/CardVars.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "player/Bookkeeper.h"
#include "player/TemplateText.h"
#include "tutorial/TutorialManager.h"

namespace {

using S = BalanceState;

class BookkeeperViewTest : public BalanceSheetFixture {
protected:
    // A frame here is 0.1 s, so Step(4) stops at 0.4 s, short of the half second after Done(), and
    // one more frame reaches it.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            Scene::current().step(0.1);
    }
    BookkeeperView* view() const { return ui->bookKeeper; }
};

// The expected text is a function, so it is formatted when the row is compared and not when the
// table is built.
struct AmountCase {
    S target;
    int32_t amount;
    std::function<std::string()> text;
};

TEST_F(BookkeeperViewTest, EachBookingRowWritesItsAmountAsItsTabCountsIt) {
    // Signs differ by tab: income and time gain a plus, assets and liabilities show the bare
    // amount, and an expense keeps its minus. The time unit follows a no-break space.
    const std::vector<AmountCase> cases = {
        {S::Income, 1000, [] { return "+" + Money(1000); }},
        {S::Active, 1000, [] { return Money(1000); }},
        {S::Passive, 1000, [] { return Money(1000); }},
        {S::Time, 20, [] { return "+20\u00a0" + Localization::units::time(); }},
        {S::Expense, -500, [] { return Money(-500); }},
    };
    // Parallel to the cases; assets and liabilities share one title key.
    const std::vector<std::string> titles = {"book_income", "book_price", "book_price", "book_time", "book_expense"};
    QueueItem step(QueueItemType::BookkeeperTaking, SeatOf(player), MakeCard(CardCategory::Habit, "кофе"));
    for (const AmountCase& amount : cases)
        step.bookItems.insert_or_assign(amount.target, amount.amount);
    view()->Show(step);
    ASSERT_EQ(view()->_rowsData.size(), cases.size());
    // Rows are expected in the order in which the items were inserted into the step.
    for (std::size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(view()->targets[index], cases[index].target);
        EXPECT_EQ(view()->_rowsData[index].value(), cases[index].text());
        EXPECT_EQ(view()->_rowsData[index].title(), Key(titles[index]));
        EXPECT_EQ(view()->_rowsData[index].Index(), static_cast<int32_t>(index));
        EXPECT_FALSE(view()->_rowsData[index].isDone());
    }
    EXPECT_EQ(view()->message, Key("book_textTaking"));
}

TEST_F(BookkeeperViewTest, TheWizardButtonFollowsTheSettingAndTheTutorial) {
    SettingsManager* settings = Scene::current().createObject("Settings")->addComponent<SettingsManager>();
    QueueItem step(QueueItemType::BookkeeperTaking, SeatOf(player), MakeCard(CardCategory::Habit, "кофе", -10));
    step.bookItems.insert_or_assign(S::Expense, -10);
    view()->Show(step);
    for (const bool autoBalance : {true, false})
        for (const bool tutorial : {false, true}) {
            settings->autoBalance = autoBalance;
            TutorialManager::TutorialEnabled = tutorial;
            // Assigning the two flags does not redraw anything, so the window is asked to work out
            // the button again for each pair. Of the four pairs, only auto-balance on with the
            // tutorial off shows it.
            view()->UpdateUI();
            EXPECT_EQ(view()->wizardShown, autoBalance && !tutorial) << autoBalance << tutorial;
        }
    // The flag is static and would carry over into later tests.
    TutorialManager::TutorialEnabled = false;
}

// A loan's header is a template filled from the card, while another card is headed by its plain
// title. The second step also checks that a removal has its own message.
TEST_F(BookkeeperViewTest, ALoansBookingIsHeadedByWhatTheLoanIsFor) {
    auto loan = Titled(MakeCard(CardCategory::Loan, "@loan_target#abcdefgh", -1100), "Кредит");
    loan->setTargets("ларёк");
    QueueItem step(QueueItemType::BookkeeperTaking, SeatOf(player), loan);
    step.bookItems.insert_or_assign(S::Expense, -1100);
    view()->Show(step);
    EXPECT_EQ(view()->header, Helpers::StringWithVars(Key("bank_loanFor"), Helpers::VarsDictWithCard(*loan)));
    view()->Done();
    auto shop = Titled(MakeCard(CardCategory::BusinessSmall, "ларёк", 500), "Ларёк");
    QueueItem other(QueueItemType::BookkeeperRemoving, SeatOf(player), shop);
    other.bookItems.insert_or_assign(S::Income, 500);
    view()->Show(other);
    EXPECT_EQ(view()->header, "Ларёк");
    EXPECT_EQ(view()->message, Key("book_textRemoving"));
}

// Two cards share an id but are separate objects, the first at -100 and the copy at -300. A lookup
// by id would withhold the wrong one from the balance.
TEST_F(BookkeeperViewTest, TheHeldCardIsThatVeryObjectNotTheFirstWithItsId) {
    const auto first = Give(CardCategory::Habit, "кофе", -100);
    const auto copy = MakeCard(CardCategory::Habit, "кофе", -300);
    QueueItem step(QueueItemType::BookkeeperTaking, SeatOf(player), copy);
    step.bookItems.insert_or_assign(S::Expense, -300);
    view()->Show(step);
    // The copy is not in a deck yet, so there is no held card to withhold and the first keeps
    // counting.
    EXPECT_TRUE(view()->finnalyRemoving);
    EXPECT_FALSE(player->IsUnderBooking(*first));
    EXPECT_EQ(player->expense, -100);
    view()->Done();
    Own(copy);
    QueueItem held(QueueItemType::BookkeeperTaking, SeatOf(player), copy);
    held.bookItems.insert_or_assign(S::Expense, -300);
    view()->Show(held);
    EXPECT_FALSE(view()->finnalyRemoving);
    EXPECT_TRUE(player->IsUnderBooking(*copy));
    EXPECT_FALSE(player->IsUnderBooking(*first));
    // Now the copy is owned but under booking, so the expense is still -100 and not -400.
    EXPECT_EQ(player->expense, -100);
}

TEST_F(BookkeeperViewTest, DoneWithoutACurrentPlayerLogsAndLeavesTheQueueFree) {
    QueueItem step(QueueItemType::BookkeeperTaking, SeatOf(player), Give(CardCategory::Habit, "кофе", -100));
    step.bookItems.insert_or_assign(S::Expense, -100);
    view()->Show(step);
    // Paused first, so that a running queue afterwards can only come from Done(). With no player
    // the queue is freed at once: no frame is stepped before the check.
    game->PauseQueue();
    game->SeatAsCurrent(nullptr);
    Debug::Capture log;
    view()->Done();
    EXPECT_TRUE(
        log.containsAt(Debug::Level::Error, "BookkeeperView GameManager.instance.currentPlayerScript is null!"));
    EXPECT_TRUE(game->QueueRuns());
    EXPECT_FALSE(view()->action);
    EXPECT_TRUE(sheet->tempItems->empty());
}

TEST_F(BookkeeperViewTest, DoneOnAWindowClosedMeanwhileStillFreesTheQueue) {
    QueueItem step(QueueItemType::BookkeeperTaking, SeatOf(player), Give(CardCategory::Habit, "кофе", -100));
    step.bookItems.insert_or_assign(S::Expense, -100);
    view()->Show(step);
    game->PauseQueue();
    // Hiding the window by force keeps its step, so Done() still has something to finish and must
    // let the queue run without the usual delay.
    view()->ForceHide();
    view()->Done();
    EXPECT_TRUE(game->QueueRuns());
    // A second press finds no step and closes nothing twice.
    game->PauseQueue();
    view()->Done();
    EXPECT_FALSE(game->QueueRuns());
}

TEST_F(BookkeeperViewTest, TheQueueGoesOnHalfASecondAfterDoneAndTheTotalsCountTheCardOnce) {
    player->TakeCard(*Titled(MakeCard(CardCategory::Work, "инженер", 900, -160), "Инженер"), true);
    ASSERT_EQ(game->actionsQueue.size(), 1u);
    // The item is copied before the queue is cleared, because clearing may destroy it. The test
    // then shows the step itself instead of letting the queue do so.
    QueueItem step = *game->actionsQueue.front();
    game->actionsQueue.clear();
    game->PauseQueue();
    view()->Show(step);
    EXPECT_EQ(player->income, 0);
    sheet->UpdateUI(S::Income);
    // The card is in the player's deck but held back, so the total goes from 0 to 900 when its row
    // is booked and stays 900 after Done(). Counting preview and card together would give 1800.
    EXPECT_EQ(sheet->rows[1].value, Money(0));
    view()->BookRow(0);
    EXPECT_EQ(sheet->state, S::Income);
    EXPECT_EQ(sheet->rows[1].value, Money(900));
    // One of the two rows, the time row, is still open.
    EXPECT_FALSE(view()->doneInteractable);
    view()->BookRow(1);
    EXPECT_TRUE(view()->doneInteractable);
    EXPECT_EQ(sheet->state, S::Time);
    view()->Done();
    EXPECT_EQ(player->income, 900);
    sheet->UpdateUI(S::Income);
    EXPECT_EQ(sheet->rows[1].value, Money(900));
    EXPECT_EQ(sheet->rows.size(), 4u);
    Step(4);
    EXPECT_FALSE(game->QueueRuns());
    Step(1);
    EXPECT_TRUE(game->QueueRuns());
}

// The booked amount and the balance come from separate calculations. The expected value is read
// from the player and not written as a number, so the test fails if the two drift apart for a
// short position.
TEST_F(BookkeeperViewTest, AShortPositionIsBookedAtWhatItsRowShowsAndTheBalanceCounts) {
    auto stock = Titled(MakeCard(CardCategory::Stock, "нефть", 0, 0, -100), "Нефть");
    stock->stockCount = 2;
    stock->shortPosition = true;
    BalanceEntries entries;
    Bookkeeper::AddFullCardToDict(*stock, entries);
    ASSERT_NE(entries.find(S::Active), nullptr);
    Own(stock);
    player->UpdateBalance();
    // Read before the booking starts, since the card then leaves the player's total until Done().
    const int32_t activeAfter = player->active;
    EXPECT_EQ(*entries.find(S::Active), activeAfter);
    // During the booking the total with the preview is the total after it.
    QueueItem step(QueueItemType::BookkeeperTaking, SeatOf(player), stock);
    step.bookItems = entries;
    view()->Show(step);
    view()->BookRow(0);
    sheet->UpdateUI(S::Active);
    EXPECT_EQ(sheet->rows[1].value, Money(activeAfter));
}

// A change with no delay raises two steps for one card. Both must work on the held object itself,
// not on a replacement.
TEST_F(BookkeeperViewTest, ADelayedChangeBooksTheSameHeldObjectInTwoStepsAndKeepsItsCounters) {
    auto shop = Give(CardCategory::BusinessSmall, "ларёк", 0, -20, -1000);
    shop->hasOwnCard = true;
    shop->ownCardInMonths = 7;
    DelayedEvent opening;
    opening.delay = 0;
    opening.income = 500;
    player->UpdateBalance();
    player->RaiseDelayedEvent(opening, shop);
    ASSERT_EQ(game->actionsQueue.size(), 2u);
    // Copied by value, so the steps outlive the cleared queue and can be shown one after the
    // other.
    std::vector<QueueItem> steps;
    for (const auto& item : game->actionsQueue)
        steps.push_back(*item);
    game->actionsQueue.clear();
    for (QueueItem& step : steps) {
        SCOPED_TRACE(static_cast<int>(step.type));
        EXPECT_EQ(step.card, shop);
        view()->Show(step);
        EXPECT_FALSE(view()->finnalyRemoving);
        // The asset stays in the preview all along.
        ASSERT_NE(sheet->tempItems->find(S::Active), nullptr);
        for (std::size_t row = 0; row < view()->_rowsData.size(); ++row)
            view()->BookRow(static_cast<int32_t>(row));
        EXPECT_NE(sheet->tempItems->find(S::Active), nullptr);
        view()->Done();
        // At 0.1 s a frame this is 0.6 s, past the half-second wait, so the first step's delayed
        // resume does not fall into the second.
        Step(6);
    }
    // The same pointer, a single deck entry and an untouched counter of 7 show that the shop was
    // neither copied nor added twice. Its price of -1000 counts once as an asset of 1000.
    EXPECT_EQ(player->FindCard("ларёк"), shop);
    EXPECT_EQ(player->decks[CategoryIndex(CardCategory::BusinessSmall)].size(), 1u);
    EXPECT_EQ(shop->ownCardInMonths, 7);
    EXPECT_EQ(player->active, 1000);
}

// No step has been shown, so there are no rows and even index 0 is out of range. Each call returns
// null and logs once.
TEST_F(BookkeeperViewTest, ARowOutsideTheRowsIsNoneAndLogged) {
    Debug::Capture log;
    EXPECT_EQ(view()->returnElementTransform(0), nullptr);
    EXPECT_EQ(view()->returnElementTransform(-1), nullptr);
    EXPECT_EQ(log.count("no booking row"), 2);
}

TEST_F(BookkeeperViewTest, TheDebugInfoNamesTheCardAndTheMode) {
    EXPECT_EQ(view()->GetDebugInfo(), " [Card: None, Mode: ?]");
    QueueItem step(QueueItemType::BookkeeperRemoving, SeatOf(player), MakeCard(CardCategory::Habit, "кофе", -10));
    step.bookItems.insert_or_assign(S::Expense, -10);
    view()->Show(step);
    EXPECT_EQ(view()->GetDebugInfo(), " [Card: кофе, Mode: BookkeeperRemoving]");
}

TEST_F(BookkeeperViewTest, WhileATakenCardIsBookedNoSheetRowOpensOrDrags) {
    Give(CardCategory::Habit, "чай", -50);
    QueueItem step(QueueItemType::BookkeeperTaking, SeatOf(player), Give(CardCategory::Habit, "кофе", -100));
    step.bookItems.insert_or_assign(S::Expense, -100);
    view()->Show(step);
    sheet->UpdateUI(S::Expense);
    // Heading, total, category and the tea. The coffee is under booking and has no row yet; with
    // it there would be five.
    ASSERT_EQ(sheet->rows.size(), 4u);
    for (const BalanceRow& row : sheet->rows) {
        EXPECT_FALSE(row.clickable());
        EXPECT_FALSE(row.draggable);
    }
}

// A card being removed stays on the sheet and in the total until its row is booked: -50 and -100
// give -150, then -50 remains.
TEST_F(BookkeeperViewTest, WhileARemovalIsBookedTheCardRowsDragAndTheOthersBehaveAsUsual) {
    Give(CardCategory::Habit, "чай", -50);
    const auto coffee = Give(CardCategory::Habit, "кофе", -100);
    player->RemoveCardWithID("кофе", true, false);
    ASSERT_EQ(game->actionsQueue.size(), 1u);
    QueueItem step = *game->actionsQueue.front();
    game->actionsQueue.clear();
    view()->Show(step);
    EXPECT_TRUE(view()->finnalyRemoving);
    const auto lines = Lines(S::Expense);
    // Both card rows can be dragged, not just the coffee's, so picking the wrong card is possible
    // and is judged when it is dropped. The total row opens no card and cannot be dragged.
    EXPECT_EQ(lines, (std::vector<std::string>{"H|" + Key("balance_expense"),
                                               "E|" + Key("balance_total") + ":|" + Money(-150) + "|-",
                                               "C|" + Key("Habit"), "E|#ru:кофе|" + Money(-100) + "|кофе|drag",
                                               "E|#ru:чай|" + Money(-50) + "|чай|drag"}));
    EXPECT_EQ(sheet->scrollWidthOffset, BalanceView::kScrollWidthOffsetRemoving);
    view()->BookRow(0);
    EXPECT_EQ(Lines(S::Expense)[1], "E|" + Key("balance_total") + ":|" + Money(-50) + "|-");
    // Done() also puts back the normal list width, which the removal had changed.
    view()->Done();
    EXPECT_EQ(sheet->scrollWidthOffset, BalanceView::kScrollWidthOffset);
}

}  // namespace
