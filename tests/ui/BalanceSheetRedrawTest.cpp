/*
 * Checks that the balance sheet redraws in place when money or cards change. The tests keep
 * pointers to the visible row widgets, change a player's balance, let Qt deliver its events and
 * compare the widgets afterwards. A human and a computer opponent share the game, with the sheet
 * tied to the human's seat, so that a change to the one shown can be told from a change to the
 * other.
 */
#include "support/screens/ScreenFixture.h"

#include "config/Localization.h"
#include "game/GameManager.h"
#include "player/Player.h"
#include "ui/BalanceRowWidget.h"
#include "ui/BalanceView.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using S = BalanceState;

// Counts the hide events of the widgets it watches.
class HideCounter : public QObject {
public:
    int count = 0;

protected:
    // Passes the event on to the base class, so watching does not alter how the rows behave.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

// The balance sheet on the window layer over a human whose turn it is, beside a computer opponent.
class BalanceSheetRedrawTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        game = GameManager::instance();
        anna = Seat("Анна");
        boris = Seat("Борис");
        boris->isBot = true;
        game->SeatAsCurrent(anna);
        game->state = GameState::Waiting;
        sheet = ui->balanceView;
        // Ties the sheet to a seat, so that it need not follow whoever is the current player.
        sheet->seat = anna->seat();
        ui->ShowHUD();
        // The pools fill a row a frame; the sheet fades in.
        StepSeconds(3);
    }
    Player* Seat(const std::string& name) {
        Player* seat = game->GetInstantiatedPlayer();
        seat->title = name;
        game->players.push_back(seat);
        return seat;
    }
    // Puts the cards straight into the deck and recomputes the balance once at the end. Incomes
    // run -100, -101, -102 and so on, so the rows differ. Card ids start again from 0 on each
    // call.
    void GiveExpenses(Player& seat, int count) {
        for (int i = 0; i < count; ++i) {
            auto card = std::make_shared<::Card>("расход" + std::to_string(i));
            card->category = CardCategory::Habit;
            card->setIncome(-100 - i);
            card->SetTitleDict(NewLanguageTexts({{"ru", "Расход " + std::to_string(i)}, {"en", "Expense"}}));
            seat.decks[CategoryIndex(card->category)].Add(card);
        }
        seat.UpdateBalance();
    }
    // A QPointer turns null when its widget is deleted, so a list taken earlier stays usable and
    // no longer equals the new one if a row was replaced.
    std::vector<QPointer<QWidget>> RowWidgets() const {
        std::vector<QPointer<QWidget>> shown;
        for (BalanceRowWidget* row : sheet->root()->findChildren<BalanceRowWidget*>())
            if (row->isVisible())
                shown.emplace_back(row);
        return shown;
    }
    QScrollBar* ScrollBar() const { return sheet->root()->findChild<QScrollArea*>("scrollRect")->verticalScrollBar(); }
    static std::string Money(int64_t value) { return Localization::units::CurrencyFormat(value); }

    GameManager* game = nullptr;
    Player* anna = nullptr;
    Player* boris = nullptr;
    BalanceView* sheet = nullptr;
};

TEST_F(BalanceSheetRedrawTest, ABalanceChangeRedrawsTheRowsThatChangedAndTakesNoRowDown) {
    anna->moneyOp(5000, false);
    sheet->UpdateUI(S::Common);
    // Lets the pending events of this first build pass before the watching starts, so they are not
    // counted.
    QApplication::processEvents();
    const std::vector<QPointer<QWidget>> before = RowWidgets();
    ASSERT_GT(before.size(), 5u);
    // Needed besides the pointer comparison: a row that is hidden and shown again keeps its
    // pointer, but the player would see it flicker.
    HideCounter hides;
    for (const QPointer<QWidget>& row : before)
        row->installEventFilter(&hides);
    // No UpdateUI follows, so the sheet has to pick up the change by itself.
    anna->moneyOp(2000, false);
    QApplication::processEvents();
    EXPECT_EQ(hides.count, 0);
    EXPECT_EQ(RowWidgets(), before);
    // 5000 and then 2000 on a starting cash of 0.
    const QString cash = QString::fromStdString(Money(7000));
    EXPECT_TRUE(std::any_of(before.begin(), before.end(), [&cash](const QPointer<QWidget>& row) {
        // The pointer is tested first, since a row may have been deleted since the list was taken.
        return row && row->findChild<QLabel*>("value")->text().contains(cash);
    })) << "the cash row shows the new cash";
}

TEST_F(BalanceSheetRedrawTest, AnOpponentsBalanceChangeLeavesTheHumansSheetWhereItWasScrolled) {
    GiveExpenses(*anna, 40);
    sheet->UpdateUI(S::Expense);
    QApplication::processEvents();
    QScrollBar* bar = ScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "forty rows scroll";
    // A refresh puts the list back to 0, so standing at the very end makes any refresh show.
    bar->setValue(bar->maximum());
    const std::vector<QPointer<QWidget>> before = RowWidgets();
    // The opponent now has the turn and changes both his money and his cards, neither of which may
    // reach the human's sheet.
    game->SeatAsCurrent(boris);
    boris->moneyOp(3000, false);
    GiveExpenses(*boris, 2);
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(RowWidgets(), before);
    EXPECT_EQ(sheet->seat, anna->seat());
    // The human shown is followed in any case.
    GiveExpenses(*anna, 1);
    EXPECT_EQ(bar->value(), 0) << "a refresh of the sheet starts at the top of its list";
}

}  // namespace
