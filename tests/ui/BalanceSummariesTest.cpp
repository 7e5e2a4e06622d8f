/*
 * Checks the figures and colours on the sheet's Common, Time, Character and liabilities tabs,
 * mostly at the exact values where a row changes. Most tests are tables: each case sets up the one
 * shared player, rebuilds a tab through Lines and compares rows, so the decks have to be emptied
 * between cases. Several tests run while a booking is open in the bookkeeper, because the sheet
 * then has to show amounts that are not yet, or no longer, in the player's cards. Such a booking
 * is opened with Setup and closed with Done.
 */
#include "BalanceSheetFixture.h"

#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "player/Bookkeeper.h"
#include "player/TemplateText.h"

#include <functional>

namespace {

using S = BalanceState;

class BalanceSummariesTest : public BalanceSheetFixture {
public:
    // Red and Green go through the same tag conversion as the game's texts, so that expected
    // titles carry the same rich text as the rows.
    static std::string Red(const std::string& text) { return Localization::RichStrFromTaggedStr("^R" + text); }
    static std::string Green(const std::string& text) { return Localization::RichStrFromTaggedStr("^G" + text); }
    // The Common tab's row of that title key (plain or red).
    const BalanceRow* CommonRow(const std::string& key) {
        for (const BalanceRow& row : sheet->rows)
            if (row.title == Key(key) || row.title == Red(Key(key)))
                return &row;
        return nullptr;
    }
};

// The expected value is a function so that it is worked out when the case runs, with the fixture
// in place. With red set, the title must be red too.
struct CommonCase {
    std::string name;
    std::function<void(BalanceSummariesTest&)> hold;
    std::string key;
    bool red;
    std::function<std::string(BalanceSummariesTest&)> value;
};

// The limits differ: a cash flow turns red below 0, while a mood is red from 10 downwards. Missing
// hours do not colour the free time row but bring up a row of their own.
TEST_F(BalanceSummariesTest, TheCommonTabMarksTheFiguresThatAreBadInRed) {
    const std::vector<CommonCase> cases = {
        {"a cash flow of exactly 0 is not red",
         [](BalanceSummariesTest& t) {
             // 1000 - 1000 gives exactly 0, the last value that is not red.
             t.Give(CardCategory::Work, "инженер", 1000);
             t.Give(CardCategory::Habit, "кофе", -1000);
         },
         "balance_cashflow", false, [](BalanceSummariesTest& t) { return t.Money(0); }},
        {"a cash flow below 0 is red",
         [](BalanceSummariesTest& t) {
             // 1000 - 1001 gives -1, the first value that is red.
             t.Give(CardCategory::Work, "инженер", 1000);
             t.Give(CardCategory::Habit, "кофе", -1001);
         },
         "balance_cashflow", true, [](BalanceSummariesTest& t) { return Red(t.Money(-1)); }},
        {"a mood of exactly 10 is red", [](BalanceSummariesTest& t) { t.player->setMood(10); }, "balance_mood", true,
         [](BalanceSummariesTest&) { return Red(Localization::StringFromMood(10)); }},
        {"a mood of 11 is not", [](BalanceSummariesTest& t) { t.player->setMood(11); }, "balance_mood", false,
         [](BalanceSummariesTest&) { return Localization::StringFromMood(11); }},
        {"no free time left is free time of 0 hours",
         [](BalanceSummariesTest& t) { t.Give(CardCategory::Work, "инженер", 0, -SettingsManager::timeFree); },
         "balance_timeFree", false, [](BalanceSummariesTest& t) { return t.Hours(0); }},
        {"hours short are red digits with the hour word straight after",
         [](BalanceSummariesTest& t) { t.Give(CardCategory::Work, "инженер", 0, -SettingsManager::timeFree - 5); },
         "balance_timeNeed", true, [](BalanceSummariesTest&) { return Red("-5" + Localization::units::time()); }},
    };
    for (const CommonCase& common : cases) {
        SCOPED_TRACE(common.name);
        // Cards left from the case before would add to this one's cash flow and hours.
        for (auto& set : player->decks)
            set.clear();
        // Well above the limit of 10, and set before the case's own setup, which may replace it.
        player->setMood(50);
        common.hold(*this);
        // Called for the rebuild alone; the row is then read from the sheet itself.
        Lines(S::Common);
        const BalanceRow* row = CommonRow(common.key);
        // Stops here on a missing row, since the lines below read through the pointer.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->title, common.red ? Red(Key(common.key)) : Key(common.key));
        EXPECT_EQ(row->value, common.value(*this));
    }
}

TEST_F(BalanceSummariesTest, TheCommonTabGivesTheKeyFiguresInOrder) {
    player->Age = 31;
    const auto lines = Lines(S::Common);
    // A header, a category and twelve figures. The figures checked below by position pin the order
    // at the start, in the middle and at the end.
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], "H|Анна");
    EXPECT_EQ(lines[1], "C|" + Key("balance_common"));
    EXPECT_EQ(lines[2], "E|" + Key("balance_money") + "|" + Money(player->money()) + "|-");
    EXPECT_EQ(lines[9], "E|" + Key("balance_hourPrice") + "|" + Localization::units::CurrencyPerHourFormat(0) + "|-");
    EXPECT_EQ(lines[12], "E|" + Key("balance_year") + "|" + player->yearsPassedToString() + "|-");
    EXPECT_EQ(lines[13], "E|" + Key("balance_age") + "|31 " + Localization::units::yearForValue(31) + "|-");
}

// With ownHours at 0 the player holds no work card at all. A preview of 0 is still a preview,
// which is why the field is optional and 0 does not stand for none.
struct TimeCase {
    std::string name;
    int32_t ownHours;
    std::optional<int32_t> preview;
    std::function<std::vector<std::string>(BalanceSummariesTest&)> rows;
};

TEST_F(BalanceSummariesTest, TheTimeTabCountsTheBookingPreview) {
    const std::string free = Key("balance_timeFree") + ":";
    const std::string need = Key("balance_timeNeed") + ":";
    // The row of the card being booked. Its hours come from the preview, since the card itself is
    // in none of the player's decks.
    const auto course = [](BalanceSummariesTest& t, int32_t hours) {
        return "E|Курсы|" + t.Hours(hours) + "|курсы|drag";
    };
    const std::vector<TimeCase> cases = {
        {"a preview that turns the free time negative shows 0 free and the hours short", 0, -300,
         [&](BalanceSummariesTest& t) {
             // 200 free hours - 300 give -100. Free time never shows less than 0, so the shortage
             // goes into a second row, and the course stands in the passive group because its
             // hours are negative.
             return std::vector<std::string>{"H|" + Key("balance_time"),
                                             "E|" + free + "|" + t.Hours(0) + "|-",
                                             "E|" + need + "|" + t.Hours(-100) + "|-",
                                             "C|" + Key("balance_timeActive"),
                                             "C|" + Key("balance_timePassive"),
                                             "E|" + Key("balance_ageTime") + "|" + t.Hours(0) + "|-",
                                             course(t, -300)};
         }},
        {"a preview that brings negative time back to 0 shows no hours short", -250, 50,
         [&](BalanceSummariesTest& t) {
             // 200 - 250 + 50 give 0, so the row of missing hours is gone. The sign decides the
             // group: the course with +50 is active, the job with -250 passive.
             return std::vector<std::string>{"H|" + Key("balance_time"),
                                             "E|" + free + "|" + t.Hours(0) + "|-",
                                             "C|" + Key("balance_timeActive"),
                                             course(t, 50),
                                             "C|" + Key("balance_timePassive"),
                                             "E|" + Key("balance_ageTime") + "|" + t.Hours(0) + "|-",
                                             "E|Работа|" + t.Hours(-250) + "|работа|drag"};
         }},
        {"a preview of exactly 0 lists the card in neither group", 0, 0,
         [&](BalanceSummariesTest& t) {
             // Nothing is taken from the 200 hours, and a card with 0 hours has no sign to place
             // it in a group. The age row stays even at 0.
             return std::vector<std::string>{"H|" + Key("balance_time"), "E|" + free + "|" + t.Hours(200) + "|-",
                                             "C|" + Key("balance_timeActive"), "C|" + Key("balance_timePassive"),
                                             "E|" + Key("balance_ageTime") + "|" + t.Hours(0) + "|-"};
         }},
    };
    for (const TimeCase& time : cases) {
        SCOPED_TRACE(time.name);
        for (auto& set : player->decks)
            set.clear();
        if (time.ownHours != 0)
            Own(Titled(MakeCard(CardCategory::Work, "работа", 0, time.ownHours), "Работа"));
        // A removal being booked: the card is gone, its hours still shown until they are booked off.
        QueueItem step(QueueItemType::BookkeeperRemoving, SeatOf(player),
                       Titled(MakeCard(CardCategory::Workshop, "курсы"), "Курсы"));
        if (time.preview) {
            step.bookItems.insert_or_assign(S::Time, *time.preview);
            step.balanceItems.insert_or_assign(S::Time, *time.preview);
        } else
            step.bookItems.insert_or_assign(S::Income, 1);
        // The preview counts from here until Done, so the tab has to be built between the two.
        ui->bookKeeper->Setup(step);
        EXPECT_EQ(Lines(S::Time), time.rows(*this));
        ui->bookKeeper->Done();
    }
}

TEST_F(BalanceSummariesTest, TheKeyFiguresAgreeWithTheTabsWhileABusinessFirstIncomeWaitsToBeBooked) {
    // A shop being set up: its value and its hours count, its income comes with its opening.
    auto shop = Titled(MakeCard(CardCategory::BusinessSmall, "лавка", 0, -40, -100000), "Лавка");
    DelayedEvent opening;
    opening.delay = 1;
    opening.income = 2000;
    opening.time = -40;
    // The card itself carries an income of 0; the 2000 stay in the delayed event until it is
    // applied.
    shop->delayed.push_back(opening);
    Own(shop);
    // Row 1 is the tab's total, right after the header. The tab is rebuilt on each call, so no
    // figure is left over from an earlier stage.
    const auto total = [this](S tab) {
        Lines(tab);
        return sheet->rows.at(1).value;
    };
    // On the Time tab the row after the header is the free time.
    const auto freeHours = [this] {
        Lines(S::Time);
        return sheet->rows.at(1).value;
    };
    // A missing row gives the word "none", which fails the comparison with a readable message and
    // avoids a null pointer.
    const auto common = [this](const std::string& key) {
        Lines(S::Common);
        const BalanceRow* row = CommonRow(key);
        return row ? row->value : std::string("none");
    };
    // The same three figures are read from the Common tab and from their own tabs, so both ways of
    // reckoning have to agree at every stage of the booking.
    const auto expectAgreement = [&](const std::string& when, int64_t income, int64_t freeTime) {
        SCOPED_TRACE(when);
        EXPECT_EQ(common("balance_income"), Money(income));
        EXPECT_EQ(total(S::Income), Money(income));
        EXPECT_EQ(common("balance_active"), Money(100000));
        EXPECT_EQ(total(S::Active), Money(100000));
        EXPECT_EQ(common("balance_timeFree"), Hours(freeTime));
        EXPECT_EQ(freeHours(), Hours(freeTime));
        // Expenses are held as a negative number, so adding them gives the cash flow.
        EXPECT_EQ(common("balance_cashflow"), Money(income + player->expense));
    };
    // 200 - 40 = 160 hours at every stage: the shop takes its 40 hours from the start, and the
    // opening brings the same -40, which must not count twice.
    const int64_t free = int64_t{SettingsManager::timeFree} - 40;
    expectAgreement("before the opening", 0, free);

    // The opening, as the month brings it: the shop changes, and its first income is to be booked.
    std::vector<QueueItem> steps = Bookkeeper::BookDelayed(shop->DeepCopy(), opening);
    ASSERT_EQ(steps.size(), 1u);
    // The step was made from a copy of the shop as it was before the opening. It now has to name
    // the card the player holds, so that the sheet can link the waiting income to it.
    steps[0].card = shop;
    // Only now does the held shop take on its income; the booking above was worked out from the
    // earlier state.
    shop->UpdateForDelayed(opening);
    // The lookup gives null when the step books no income, and the next line reads through it.
    ASSERT_NE(steps[0].bookItems.find(S::Income), nullptr);
    const int32_t firstIncome = *steps[0].bookItems.find(S::Income);
    // The shop already has its income by now, yet the sheet must still show 0 until the player has
    // booked it.
    ui->bookKeeper->Setup(steps[0]);
    expectAgreement("while the income waits", 0, free);
    // A right drop puts the entry into the sheet's preview.
    sheet->tempItems->insert_or_assign(S::Income, firstIncome);
    expectAgreement("once the income is booked", firstIncome, free);
    // The preview ends here and the card's own income takes over, so the total must neither drop
    // to 0 nor double.
    ui->bookKeeper->Done();
    expectAgreement("after the booking", firstIncome, free);
}

TEST_F(BalanceSummariesTest, ALoanOnTheLiabilitiesTabSaysItOwesItsMonthlyPrincipalForEachMonthLeft) {
    // 100,000 over 36 months: the monthly principal of 2,777.78 rounds up to 2,780.
    ASSERT_NE(player->TakeLoanMonths(100000, 36, nullptr), nullptr);
    const auto lines = Lines(S::Passive);
    const std::shared_ptr<Card> loan = *player->decks[CategoryIndex(CardCategory::Loan)].begin();
    ASSERT_EQ(loan->loanMonthlyMain, 2780);
    // 36 × 2780 = 100080. The debt shown is 80 more than the 100000 borrowed, because it is
    // reckoned from the rounded monthly principal.
    const std::string owed = Money(100080);
    EXPECT_EQ(lines.at(1), "E|" + Key("balance_total") + ":|" + owed + "|-");
    EXPECT_EQ(lines.back(), "E|" + loan->title() + " (36 " + Localization::units::month() + " × " + Money(2780) + ")|" +
                                owed + "|" + loan->id() + "|click");
    Lines(S::Common);
    ASSERT_NE(CommonRow("balance_passive"), nullptr);
    // The Common tab must show the same debt as the total of the liabilities tab.
    EXPECT_EQ(CommonRow("balance_passive")->value, owed);

    // While it is booked (the sheet is then a drop target only) the row says the same.
    std::optional<QueueItem> booking = Bookkeeper::BookTaking(loan);
    ASSERT_TRUE(booking.has_value());
    // From here the loan is both in the deck and in an open booking, and its row must still appear
    // with the full debt.
    ui->bookKeeper->Setup(*booking);
    sheet->tempItems->insert_or_assign(S::Passive, 100080);
    // The same text as before but without "click", since a card cannot be opened from the sheet
    // during a booking.
    EXPECT_EQ(Lines(S::Passive).back(), "E|" + loan->title() + " (36 " + Localization::units::month() + " × " +
                                            Money(2780) + ")|" + owed + "|" + loan->id());
    ui->bookKeeper->Done();
}

// The line is a row's position on the Character tab: 2 for the dream, 3 for the money, 4 for the
// cash flow and 5 for the free time.
struct CharacterCase {
    std::string name;
    std::function<void(BalanceSummariesTest&)> situation;
    std::size_t line;
    bool green;
};

// Money and free time are met when they equal what is asked, but the cash flow has to be greater
// than the expenses' magnitude. Each condition is tried on both sides of its limit.
TEST_F(BalanceSummariesTest, TheCharacterTabTicksTheDreamWinAsTheWinTestHasIt) {
    const std::vector<CharacterCase> cases = {
        {"free time exactly the time asked is green", [](BalanceSummariesTest&) {}, 5, true},
        {"one hour less is red", [](BalanceSummariesTest& t) { t.Give(CardCategory::Habit, "сериал", 0, -1); }, 5,
         false},
        {"money with deposits exactly the money asked is green",
         [](BalanceSummariesTest& t) {
             // The deposit of 1000 counts towards the goal, so the cash is set 1000 short of it
             // and the two together reach it exactly.
             t.Give(CardCategory::Deposit, "@deposit_short", 0, 0, -1000);
             // moneyOp adds to the cash, so the present amount is taken off to land on the exact
             // sum.
             t.player->moneyOp(SettingsManager::moneyForWin - 1000 - t.player->money(), false);
         },
         3, true},
        {"one less is red",
         [](BalanceSummariesTest& t) {
             // Cash alone and one unit short, with no deposit to make up for it.
             t.player->moneyOp(SettingsManager::moneyForWin - 1 - t.player->money(), false);
         },
         3, false},
        {"a cash flow exactly the expenses' magnitude is red",
         [](BalanceSummariesTest& t) {
             // The cash flow is 2000 - 1000 = 1000, the same as the expenses of 1000, and being
             // equal is not enough.
             t.Give(CardCategory::Work, "инженер", 2000);
             t.Give(CardCategory::Habit, "кофе", -1000);
         },
         4, false},
        {"one more is green",
         [](BalanceSummariesTest& t) {
             // 2001 - 1000 = 1001, one more than the expenses of 1000.
             t.Give(CardCategory::Work, "инженер", 2001);
             t.Give(CardCategory::Habit, "кофе", -1000);
         },
         4, true},
        {"a dream no longer held is red", [](BalanceSummariesTest&) {}, 2, false},
        {"a dream held is green", [](BalanceSummariesTest& t) { t.Own(t.player->dream); }, 2, true},
    };
    // One card serves all cases. Being the player's dream is not the same as being held: only Own
    // puts it into a deck.
    const auto dream = Titled(MakeCard(CardCategory::Dream, "яхта"), "Яхта");
    OrderedMap<std::string, std::string> vars;
    vars.insert_or_assign("winMoney", Money(SettingsManager::moneyForWin));
    vars.insert_or_assign("winTime", Hours(SettingsManager::timeFree));
    // The two empty entries stand for the header and the category above the checklist, so that one
    // index fits both this list and the rows.
    const std::vector<std::string> lines = {"",
                                            "",
                                            "Яхта",
                                            Helpers::StringWithVars(Key("balance_winMoney"), vars),
                                            Key("balance_winCashflow"),
                                            Helpers::StringWithVars(Key("balance_winTime"), vars)};
    for (const CharacterCase& character : cases) {
        SCOPED_TRACE(character.name);
        for (auto& set : player->decks)
            set.clear();
        // Set anew for each case, while the decks are empty, so the dream is known but not held
        // until a case says so.
        player->dream = dream;
        // Brings the cash to exactly 0 before the case sets its own amount.
        player->moneyOp(-player->money(), false);
        character.situation(*this);
        Lines(S::Character);
        // Stops before the row is read if the tab came out too short.
        ASSERT_GT(sheet->rows.size(), character.line);
        const BalanceRow& row = sheet->rows[character.line];
        EXPECT_EQ(row.title, character.green ? Green(lines[character.line]) : Red(lines[character.line]));
        // A checklist row says all it has to say by its title and colour; it has no value and
        // opens nothing.
        EXPECT_TRUE(row.value.empty());
        EXPECT_FALSE(row.clickable());
    }
}

TEST_F(BalanceSummariesTest, TheCharacterTabListsTheLifeCardsAfterTheChecklist) {
    player->dream = Titled(MakeCard(CardCategory::Dream, "яхта"), "Яхта");
    auto course = Own(Titled(MakeCard(CardCategory::HighEducation, "вуз"), "Вуз"));
    // Leaves the course with months to run, which its row then shows behind the title as 3 months.
    StillInProcess(*course);
    Own(Titled(MakeCard(CardCategory::People, "друг"), "Друг"));
    // A habit is not among the cards this tab lists; it must not add an eleventh line.
    Give(CardCategory::Habit, "кофе", -10);
    const auto lines = Lines(S::Character);
    // The header, the checklist's title and its four conditions come first, then two groups of a
    // title and one card each.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "H|" + Key("balance_character"));
    EXPECT_EQ(lines[1], "C|" + Key("balance_winTitle"));
    // People come before education although the course was added first: the order is that of the
    // groups, not of the cards' arrival.
    EXPECT_EQ(lines[6], "C|" + Key("People"));
    EXPECT_EQ(lines[7], "E|Друг||друг|click");
    EXPECT_EQ(lines[8], "C|" + Key("HighEducation"));
    EXPECT_EQ(lines[9], "E|Вуз (3 " + Localization::units::month() + ")||вуз|click");
}

TEST_F(BalanceSummariesTest, APlayerWithoutADreamGetsAnEmptyLineAndALogLineOnEveryBuild) {
    Debug::Capture log;
    player->dream = nullptr;
    // The log line names the player by title and this number, as in "Анна(2)".
    player->ChacaterCardIndx = 2;
    sheet->UpdateUI(S::Character);
    sheet->UpdateUI(S::Character);
    // The dream's row keeps its place with an empty title, so the conditions below it do not move
    // up.
    EXPECT_EQ(sheet->rows[2].title, "");
    // Two builds give two lines: the message is repeated each time and not held back after the
    // first.
    EXPECT_EQ(log.count("У игрока Анна(2) нет мечты!"), 2);
    EXPECT_TRUE(log.containsAt(Debug::Level::Error, "нет мечты"));
}

}  // namespace
