/*
 * Checks the rows a balance sheet builds for a player's cards and what happens when a row or a tab
 * button is used. A test puts cards into the player's decks, refreshes the sheet for one tab, and
 * compares the rows flattened to text: H is the tab header, C a card group, and E an entry with
 * its title, value, card id or "-", and "click" if it can be pressed. Others refresh the sheet
 * indirectly through the player's balance or through names given to children. The rest press rows,
 * drag a booking row over stepped frames, and look up tab titles. The tutorial switch is static,
 * so tests that turn it on also turn it off.
 */
#include "BalanceSheetFixture.h"
#include "ui/tutorial/TutorialGuide.h"

#include "config/AmountText.h"
#include "config/SettingsManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/turn/BankView.h"
#include "ui/turn/CardView.h"
#include "ui/turn/StockView.h"
#include "ui/turn/TimeView.h"
#include "utils/UnicodeText.h"

#include <functional>

namespace {

using S = BalanceState;

class BalanceViewTest : public BalanceSheetFixture {
public:
    // The text starts with a space so that it can be appended straight to a row title, as in
    // "Нефть (200) (6 months)".
    std::string MonthSuffix(int32_t months) const {
        return " (" + std::to_string(months) + " " + Localization::units::month() + ")";
    }
    // The price is negative, as for something bought, and the sheet counts it as a positive worth:
    // -200 for 3 pieces gives 600. Each holding gets a duration of 6, long ones too, so the
    // expected rows also prove that the months appear only on short positions.
    std::shared_ptr<Card> Stock(const std::string& id, const std::string& title, int32_t price, int32_t count,
                                bool isShort) {
        auto stock = Titled(MakeCard(CardCategory::Stock, id, 0, 0, price), title);
        stock->stockCount = count;
        stock->shortPosition = isShort;
        stock->duration = 6;
        return Own(stock);
    }
};

// One tab and the cards held for it. The expected rows come from a function rather than a fixed
// list because they need the fixture to format money, and it is called only after the cards are in
// place.
struct TabCase {
    std::string name;
    // Puts the cards of the case into the player's decks, which the loop has just emptied.
    std::function<void(BalanceViewTest&)> hold;
    BalanceState tab;
    std::function<std::vector<std::string>(BalanceViewTest&)> rows;
};

TEST_F(BalanceViewTest, EachMoneyTabListsItsCardsAsRows) {
    // Expected texts are built from localization keys and the money formatter, so a change of
    // wording or currency format does not break the cases.
    const std::vector<TabCase> cases = {
        {"a tab without a matching card shows the header and the total",
         [](BalanceViewTest& t) { t.Own(Titled(MakeCard(CardCategory::People, "друг"), "Друг")); }, S::Income,
         [](BalanceViewTest& t) {
             // The person held has no place among incomes, so no group line appears. The total
             // line is still there with 0, and its "-" and missing "click" mark it as a row
             // without a card.
             return std::vector<std::string>{"H|" + Key("balance_income"),
                                             "E|" + Key("balance_total") + ":|" + t.Money(0) + "|-"};
         }},
        {"long holdings and short positions stand in two groups, each at what it counts",
         [](BalanceViewTest& t) {
             // The short position is added first, yet its group is expected last, so the order of
             // groups does not come from the order of holding.
             t.Stock("нефть", "Нефть", -100, 2, true);
             t.Stock("газ", "Газ", -200, 3, false);
         },
         S::Active,
         [](BalanceViewTest& t) {
             // Long: 200 × 3 = 600. Short: 100 × 2 = 200, counted against the player. The total is
             // therefore 400, while the short row shows 200 in its title and -200 as its value.
             return std::vector<std::string>{
                 "H|" + Key("balance_active"),
                 "E|" + Key("balance_total") + ":|" + t.Money(600 - 200) + "|-",
                 "C|" + Key("Stock"),
                 "E|Газ (" + t.Money(600) + ")|" + t.Money(600) + "|газ|click",
                 "C|" + Key("ShortPosition"),
                 "E|Нефть (" + t.Money(200) + ")" + t.MonthSuffix(6) + "|" + t.Money(-200) + "|нефть|click",
             };
         }},
        {"short positions alone show no group of long holdings",
         [](BalanceViewTest& t) { t.Stock("нефть", "Нефть", -100, 2, true); }, S::Active,
         [](BalanceViewTest& t) {
             // With only the short position held, the total goes below zero and the "Stock" group
             // line is left out rather than shown empty.
             return std::vector<std::string>{
                 "H|" + Key("balance_active"), "E|" + Key("balance_total") + ":|" + t.Money(-200) + "|-",
                 "C|" + Key("ShortPosition"),
                 "E|Нефть (" + t.Money(200) + ")" + t.MonthSuffix(6) + "|" + t.Money(-200) + "|нефть|click"};
         }},
        {"a business being set up earns 0 and shows its delay as a range; one whose opening pays nothing is not listed",
         [](BalanceViewTest& t) {
             // The price of -1000 must not leak into the income tab, and neither may the 500 that
             // comes only when the delay of 3 is over. Until then the shop's row and the total
             // both show 0.
             auto shop = t.Own(Titled(MakeCard(CardCategory::BusinessSmall, "ларёк", 0, 0, -1000), "Ларёк"));
             DelayedEvent opening;
             opening.delay = 3;
             opening.income = 500;
             shop->delayed.push_back(opening);
             auto stall = t.Own(Titled(MakeCard(CardCategory::BusinessSmall, "палатка", 0, 0, -1000), "Палатка"));
             // The income is left untouched here, so this opening brings no money and the stall
             // gets no row, although it is being set up just like the shop.
             DelayedEvent nothing;
             nothing.delay = 2;
             stall->delayed.push_back(nothing);
         },
         S::Income,
         [](BalanceViewTest& t) {
             // The delay is built with the same helper and blur setting the row is expected to
             // use, so the case follows the setting instead of fixing one range of months.
             const std::string range =
                 Helpers::BlurStringFromInt(3, false, false, -SettingsManager::blurOffsetEmotional);
             return std::vector<std::string>{
                 "H|" + Key("balance_income"), "E|" + Key("balance_total") + ":|" + t.Money(0) + "|-",
                 "C|" + Key("BusinessSmall"),
                 "E|Ларёк (" + range + " " + Localization::units::month() + ")|" + t.Money(0) + "|ларёк|click"};
         }},
        {"a child held 23 months is one year old by name; one still without a name keeps the card's title",
         [](BalanceViewTest& t) {
             // Both children are alike except for the name. The empty one must fall back to the
             // card's title and then shows no age either.
             for (const char* id : {"сын", "дочь"}) {
                 auto child = t.Own(Titled(MakeCard(CardCategory::Family, id, -5000), "Ребёнок"));
                 child->isNamedCard = true;
                 child->hasOwnCard = true;
                 // Ages count whole years: 23 months is 1 year and 11 months, so the row says 1.
                 // Rounding to the nearest year would give 2.
                 child->ownCardInMonths = 23;
                 if (std::string(id) == "сын")
                     child->name = "Миша";
                 else
                     child->name = "";
             }
         },
         S::Expense,
         [](BalanceViewTest& t) {
             // Two children at -5000 each make the total of -10000. The number and the year word
             // are joined by a no-break space, so a comparison with an ordinary space would fail.
             return std::vector<std::string>{
                 "H|" + Key("balance_expense"), "E|" + Key("balance_total") + ":|" + t.Money(-10000) + "|-",
                 "C|" + Key("Family"),
                 "E|Миша, 1\u00a0" + Localization::units::yearForValue(1) + "|" + t.Money(-5000) + "|сын|click",
                 "E|Ребёнок|" + t.Money(-5000) + "|дочь|click"};
         }},
        {"titles sort alphabetically, Ё beside Е",
         [](BalanceViewTest& t) {
             // The cards are added out of order, with each title doubling as the card id.
             for (const char* title : {"Яблоко", "Ель", "Жара", "Ёлка", "Арбуз"})
                 t.Own(Titled(MakeCard(CardCategory::Habit, title, -10), title));
         },
         S::Expense,
         [](BalanceViewTest& t) {
             std::vector<std::string> rows = {"H|" + Key("balance_expense"),
                                              "E|" + Key("balance_total") + ":|" + t.Money(-50) + "|-",
                                              "C|" + Key("Habit")};
             // Ё counts as Е, so "Ёлка" and "Ель" are decided by their third letters, and К comes
             // before Ь. Sorting by raw character code would put "Ёлка" ahead of "Арбуз", because
             // Ё lies outside the main alphabet range. The ids are expected in lower case, hence
             // the conversion.
             for (const char* title : {"Арбуз", "Ёлка", "Ель", "Жара", "Яблоко"})
                 rows.push_back(std::string("E|") + title + "|" + t.Money(-10) + "|" + UnicodeText::ToLower(title) +
                                "|click");
             return rows;
         }},
        {"a loan is a liability at what is still owed: its monthly principal for each month left",
         [](BalanceViewTest& t) {
             // The monthly payment of -1200 is larger than the principal of 1000. Only the
             // principal counts towards the debt, so 10 months give 10000 and not 12000.
             auto loan = t.Own(Titled(MakeCard(CardCategory::Loan, "@loan#abc", -1200), "Кредит"));
             loan->duration = 10;
             loan->loanMonthlyMain = 1000;
         },
         S::Passive,
         [](BalanceViewTest& t) {
             return std::vector<std::string>{"H|" + Key("balance_passive"),
                                             "E|" + Key("balance_total") + ":|" + t.Money(10000) + "|-",
                                             "C|" + Key("Loan"),
                                             "E|Кредит (10 " + Localization::units::month() + " × " + t.Money(1000) +
                                                 ")|" + t.Money(10000) + "|@loan#abc|click"};
         }},
    };
    for (const TabCase& tabCase : cases) {
        SCOPED_TRACE(tabCase.name);
        // All cases share one player. Without emptying the decks, cards of an earlier case would
        // add rows and change the totals of the next.
        for (auto& set : player->decks)
            set.clear();
        tabCase.hold(*this);
        EXPECT_EQ(Lines(tabCase.tab), tabCase.rows(*this));
    }
}

// The basket takes a share of the player's income: 23% of 100000 is 23000, and the card's own
// -3500 does not show up in the sum. The share has to be worked out for the player whose sheet is
// shown, not for the one whose turn it is.
TEST_F(BalanceViewTest, ABasketExpenseDuringAnotherPlayersTurnAddsUpToTheShownTotal) {
    Give(CardCategory::Work, "инженер", 100000);
    auto basket = Own(Titled(MakeCard(CardCategory::Habit, "корзина", -3500), "Корзина"));
    basket->bonusBasket = 0.23f;
    player->UpdateBalance();
    // Fixes the player's own figure first, so a later mismatch points to the sheet and not to the
    // balance calculation.
    ASSERT_EQ(player->expense, -23000);
    Player* other = NewPlayer("Other");
    other->isBot = true;
    // From here the current player is a bot without these cards. The sheet is then pointed at the
    // first player's seat, and both the row and the total must still come from that player.
    game->SeatAsCurrent(other);
    sheet->seat = player->seat();
    sheet->UpdateUI(S::Expense);
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "H|" + Key("balance_expense"), "E|" + Key("balance_total") + ":|" + Money(-23000) + "|-",
                           "C|" + Key("Habit"), "E|Корзина (23%)|" + Money(-23000) + "|корзина|click"}));
}

// Undefined stands for "the tab already shown": the state stays at Time instead of becoming
// Undefined. Equal rows after the second refresh also show that old rows are replaced and not
// added to.
TEST_F(BalanceViewTest, UndefinedRebuildsTheTabShownAndASecondRefreshPutsOutTheSameRows) {
    Give(CardCategory::Work, "инженер", 900, -160);
    const auto first = Lines(S::Time);
    sheet->UpdateUI(S::Undefined);
    EXPECT_EQ(sheet->state, S::Time);
    EXPECT_EQ(Lines(), first);
}

TEST_F(BalanceViewTest, AStateOutsideTheTabsBuildsNothing) {
    Give(CardCategory::Work, "инженер", 900, -160);
    // The tab values run from 0 to 7, so 9 matches none of them. The result is an empty sheet,
    // without even a header or a total.
    sheet->UpdateUI(static_cast<S>(9));
    EXPECT_TRUE(sheet->rows.empty());
}

// The sheet is refreshed by hand only once. The second set of rows has to arrive through the
// player's balance update alone.
TEST_F(BalanceViewTest, TheSheetFollowsTheCurrentPlayersBalance) {
    sheet->UpdateUI(S::Income);
    ASSERT_EQ(sheet->rows.size(), 2u);
    Give(CardCategory::Work, "инженер", 900);
    player->UpdateBalance();
    // The header and the total are joined by a group line and the card's row, which makes 4. The
    // total stays at index 1.
    EXPECT_EQ(sheet->rows.size(), 4u);
    EXPECT_EQ(sheet->rows[1].value, Money(900));
}

TEST_F(BalanceViewTest, NamesGivenToChildrenReachTheSheet) {
    auto child = Own(Titled(MakeCard(CardCategory::Family, "сын", -5000), "Ребёнок"));
    child->isNamedCard = true;
    child->hasOwnCard = true;
    sheet->UpdateUI(S::Expense);
    ASSERT_EQ(sheet->rows.back().title, "Ребёнок");
    // No refresh is requested here, so closing the naming window must itself bring the new name to
    // the sheet. With no months set on the child, the age reads 0.
    player->OnNameForCardsViewClosed({"Миша"});
    EXPECT_EQ(sheet->rows.back().title, "Миша, 0\u00a0" + Localization::units::yearForValue(0));
}

TEST_F(BalanceViewTest, ATabButtonReportsToTheTutorialAndSwitchesTabsInAnyCase) {
    // The button reports to the tutorial objects in the scene, so they have to exist before the
    // press.
    GameObject* tutorialObject = Scene::current().createObject("Tutorial");
    auto* tutorial = tutorialObject->addComponent<TutorialManager>();
    tutorialObject->addComponent<TutorialGuide>();
    TutorialManager::TutorialEnabled = true;
    sheet->UpdateUIFromButton(static_cast<int32_t>(S::Expense));
    // The tutorial receives the tab as a plain number, and Expense is 3. Reordering the tabs would
    // therefore change what the tutorial sees.
    EXPECT_EQ(tutorial->lastStatClick, 3);
    EXPECT_EQ(sheet->state, S::Expense);
    TutorialManager::TutorialEnabled = false;
}

// One row click: the card's category, the situation at the time of the click, and a check of which
// window is open afterwards.
struct ClickCase {
    std::string name;
    CardCategory category;
    std::function<void(BalanceViewTest&)> situation;
    std::function<bool(UIManager&)> opened;
};

TEST_F(BalanceViewTest, ARowClickOpensItsCardWhereThatKindOfCardIsShown) {
    const auto none = [](BalanceViewTest&) {};
    // Looks at all four windows a row could open, so a click that opens the wrong one is caught as
    // well.
    const auto nothingOpened = [](UIManager& ui) {
        return !ui.bankView->isOn() && !ui.stockView->isOn() && !ui.timeView->isOn() && !ui.cardView->isOn();
    };
    const std::vector<ClickCase> cases = {
        {"a loan opens the bank", CardCategory::Loan, none, [](UIManager& ui) { return ui.bankView->isOn(); }},
        {"a deposit opens the bank", CardCategory::Deposit, none, [](UIManager& ui) { return ui.bankView->isOn(); }},
        {"a stock opens the stock window", CardCategory::Stock, none,
         [](UIManager& ui) { return ui.stockView->isOn(); }},
        {"a course of time management opens the tree, not for study", CardCategory::TimeManagement, none,
         [](UIManager& ui) { return ui.timeView->isOn() && !ui.timeView->edit; }},
        {"any other card opens the owned-card window", CardCategory::Habit, none,
         [](UIManager& ui) { return ui.cardView->isOn(); }},
        {"nothing during a move", CardCategory::Habit, [](BalanceViewTest& t) { t.game->state = GameState::Moving; },
         nothingOpened},
        {"nothing while the screen is blocked", CardCategory::Habit,
         [](BalanceViewTest& t) { t.ui->state = UIState::Blocked; }, nothingOpened},
        {"nothing during the tutorial", CardCategory::Habit,
         [](BalanceViewTest&) { TutorialManager::TutorialEnabled = true; }, nothingOpened},
    };
    for (const ClickCase& click : cases) {
        SCOPED_TRACE(click.name);
        // Windows and states outlive a case. They are reset before the situation is applied; in
        // the other order the reset would wipe out the blocked, moving or tutorial state that the
        // case is about.
        for (BaseView* view : ui->AllWindows())
            view->ForceHide();
        game->state = GameState::Waiting;
        ui->state = UIState::Free;
        TutorialManager::TutorialEnabled = false;
        click.situation(*this);
        // The row is made by hand with nothing but a card, so the click depends on the card's
        // category and the game state and not on a built sheet.
        BalanceRow row;
        row.openCard = MakeCard(click.category, "карта");
        row.OnClick();
        EXPECT_TRUE(click.opened(*ui));
    }
    TutorialManager::TutorialEnabled = false;
}

TEST_F(BalanceViewTest, ATimeManagementRowDoesNothingWhileTheTreeIsOpen) {
    const auto first = MakeCard(CardCategory::TimeManagement, "планирование");
    // The tree is opened for study, which sets its edit flag. A row click on its own would open it
    // with the flag off, so a flag that is still on shows that the click was ignored.
    ui->ShowTime(true, first);
    BalanceRow row;
    row.openCard = MakeCard(CardCategory::TimeManagement, "делегирование");
    row.OnClick();
    // Opened to look at a course, the tree would not be for study any more.
    EXPECT_TRUE(ui->timeView->edit);
}

TEST_F(BalanceViewTest, ARowOfNoCardIsNotClickable) {
    // The common tab lists figures rather than cards. The check for rows comes first because the
    // loop would pass without testing anything on an empty sheet.
    sheet->UpdateUI(S::Common);
    ASSERT_FALSE(sheet->rows.empty());
    for (const BalanceRow& row : sheet->rows)
        EXPECT_FALSE(row.clickable()) << row.title;
}

// The light climbs to 0.8 in 0.5 s and then holds. At 0.1 s a frame that is 0.16 a step: 0.16,
// 0.32 and so on, reaching 0.8 on the fifth frame and staying there on the sixth.
TEST_F(BalanceViewTest, ADraggedBookingRowLightsItsTabUntilTheSheetShowsIt) {
    ui->ShowHUD();
    sheet->UpdateUI(S::Common);
    const auto step = [] { Scene::current().step(0.1); };
    sheet->OnBookkeeperViewRowDragBegin(S::Income);
    SimpleFlashImage* income = sheet->FlashOf(S::Income);
    ASSERT_NE(income, nullptr);
    std::vector<float> alphas;
    for (int frame = 0; frame < 6; ++frame) {
        step();
        alphas.push_back(income->alpha());
    }
    EXPECT_NEAR(alphas[0], 0.16f, 1e-4);
    EXPECT_NEAR(alphas[1], 0.32f, 1e-4);
    EXPECT_FLOAT_EQ(alphas[4], 0.8f);
    EXPECT_FLOAT_EQ(alphas[5], 0.8f);
    // Another refresh of another tab leaves it lit; showing its tab puts it out in 0.4 s.
    sheet->UpdateUI(S::Expense);
    step();
    EXPECT_FLOAT_EQ(income->alpha(), 0.8f);
    sheet->UpdateUI(S::Income);
    // Going out takes 0.8 down to 0 in 0.4 s, or 0.2 a frame, so four frames are just enough.
    for (int frame = 0; frame < 4; ++frame)
        step();
    EXPECT_FLOAT_EQ(income->alpha(), 0.0f);
    // A row of the tab shown lights nothing.
    sheet->OnBookkeeperViewRowDragBegin(S::Income);
    step();
    EXPECT_FLOAT_EQ(income->alpha(), 0.0f);
    // The common tab has no light to switch on, so callers must expect null for it.
    EXPECT_EQ(sheet->FlashOf(S::Common), nullptr);
}

TEST_F(BalanceViewTest, ATitleForEachState) {
    // The position in the list is the numeric value of the state, starting with Undefined at 0. A
    // state added or moved in the enum needs the same change here.
    const std::vector<std::string> keys = {"?",
                                           "balance_common",
                                           "balance_income",
                                           "balance_expense",
                                           "balance_active",
                                           "balance_passive",
                                           "balance_time",
                                           "balance_character"};
    for (std::size_t state = 0; state < keys.size(); ++state)
        EXPECT_EQ(sheet->TitleForState(static_cast<S>(state)), Key(keys[state]));
}

}  // namespace
