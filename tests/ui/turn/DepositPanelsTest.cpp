/*
 * Drives the bank's deposit tab through real typing and clicks, then compares the panels with the
 * player's money and the deposit cards behind them. Money typed into a field decides which buttons
 * are enabled, a press moves it between cash and a card, and the panels are then read again for
 * their new texts. A deposit's card holds its balance as a negative price, so the checks flip the
 * sign. The tests set money and hours first, open the tab next, and fetch the panels through the
 * fixture after each press.
 */
#include "ui/turn/BankFixture.h"

#include "config/Localization.h"
#include "player/TemplateText.h"
#include "ui/RichText.h"
#include "ui/turn/DepositLongView.h"
#include "ui/turn/DepositShortView.h"

#include <QLabel>
#include <QPushButton>

#include <limits>
#include <string>

namespace {

// Adds to the bank fixture the way to the deposit tab and short names for its two kinds of panel.
class DepositPanelsTest : public BankFixture {
protected:
    void OpenDeposits() {
        OpenBank();
        Click(bank().depositTab());
    }
    // Looks the panel up in the bank on each call, because a press rebuilds the panels; a
    // reference kept across a click could name an old one.
    DepositShortView& onDemand() const { return *bank().depositShortView(); }
    // The row that opens a new deposit stands last, after the running ones. This relies on the
    // list having at least one row.
    DepositLongView& opening() const { return *bank().depositRows().back(); }
    // Builds the expected text by the same steps a label needs: the string of the key, its
    // variables filled in, then the conversion to rich text. Comparing with the raw string would
    // fail on markup.
    std::string Filled(const char* key, const OrderedMap<std::string, std::string>& vars) const {
        return RichText::FromModel(Helpers::StringWithVars(Localization::StringForKey(key), vars)).toStdString();
    }
    std::string Text(const QLabel* label) const { return label->text().toStdString(); }
};

TEST_F(DepositPanelsTest, WithoutAnOnDemandDepositThePanelShowsTheEmptyTextsAtTheRateTheModelPays) {
    Prepare(*anna, 100000, 100);
    OpenDeposits();
    EXPECT_EQ(onDemand().balance(), 0);
    EXPECT_EQ(Text(onDemand().sum()), Filled("bank_depositShortSumEmpty", {}));
    // The setting 5 % earns 2.75 % a year with the default coefficient 0.55.
    EXPECT_EQ(Text(onDemand().description()), Filled("bank_depositShortTextEmpty", {{"percent", "2.75%"}}));
    EXPECT_FALSE(onDemand().minusButton()->isEnabled());
    EXPECT_FALSE(onDemand().plusButton()->isEnabled()) << "an amount of 0 moves nothing";
    // With nothing deposited, an amount can only go in: 50,000 lies within the 100,000 of cash,
    // while there is no balance to take from.
    TypeMoney(onDemand().sumField(), 50000);
    EXPECT_FALSE(onDemand().minusButton()->isEnabled());
    EXPECT_TRUE(onDemand().plusButton()->isEnabled());
    Click(onDemand().plusButton());
    EXPECT_EQ(anna->money(), 50000);
    const auto card = anna->FindCard("@deposit_short");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(-card->price(), 50000);
    // Rebuilt: the field back at 0, the texts of a balance.
    EXPECT_EQ(onDemand().amount(), 0);
    EXPECT_EQ(onDemand().card, card);
    EXPECT_EQ(Text(onDemand().sum()),
              Filled("bank_depositShortSum", {{"sum", Localization::units::CurrencyFormat(50000)}}));
}

TEST_F(DepositPanelsTest, ABalanceAboveTheMoneyCanAllBeWithdrawnWhileADepositAboveTheMoneyStaysOff) {
    Prepare(*anna, 200000, 100);
    // Leaves 50,000 in cash against a balance of 150,000, so the same typed amount is too much to
    // pay in and exactly enough to take out.
    ASSERT_TRUE(anna->ShortDepositOperation(150000));
    OpenDeposits();
    EXPECT_FALSE(onDemand().minusButton()->isEnabled()) << "an amount of 0 takes nothing out";
    EXPECT_FALSE(onDemand().plusButton()->isEnabled());
    TypeMoney(onDemand().sumField(), 150000);
    EXPECT_EQ(onDemand().amount(), 150000);
    EXPECT_FALSE(onDemand().plusButton()->isEnabled()) << "more than the money";
    ASSERT_TRUE(onDemand().minusButton()->isEnabled());
    Click(onDemand().minusButton());
    EXPECT_EQ(anna->money(), 200000);
    EXPECT_EQ(anna->FindCard("@deposit_short"), nullptr);
    EXPECT_EQ(Text(onDemand().sum()), Filled("bank_depositShortSumEmpty", {}));
}

TEST_F(DepositPanelsTest, OnePressEmptiesADepositOfAnUnroundedBalance) {
    Prepare(*anna, 100000, 100);
    OpenDeposits();
    // 12,300 and 950 make 13,250, a balance that no single typed amount matched. Withdrawing it
    // must bring the price to zero, which removes the card.
    TypeMoney(onDemand().sumField(), 12300);
    Click(onDemand().plusButton());
    TypeMoney(onDemand().sumField(), 950);
    Click(onDemand().plusButton());
    ASSERT_EQ(onDemand().balance(), 13250);
    // Any amount from the balance up takes exactly the balance.
    TypeMoney(onDemand().sumField(), 20000);
    EXPECT_EQ(onDemand().withdrawal(), 13250);
    ASSERT_TRUE(onDemand().minusButton()->isEnabled());
    Click(onDemand().minusButton());
    EXPECT_EQ(anna->FindCard("@deposit_short"), nullptr);
    EXPECT_EQ(anna->money(), 100000);
}

TEST_F(DepositPanelsTest, APaymentNeverPassesWhatTheDepositCanStillHold) {
    Prepare(*anna, 100000, 100);
    ASSERT_TRUE(anna->ShortDepositOperation(1000));
    const auto card = anna->FindCard("@deposit_short");
    // Puts the balance 300 short of the largest 32-bit value without touching the cash. Of the
    // 5,000 typed only 300 fit, so 300 is also all the player pays: 99,000 becomes 98,700.
    card->setPrice(-(std::numeric_limits<int32_t>::max() - 300));
    OpenDeposits();
    TypeMoney(onDemand().sumField(), 5000);
    EXPECT_EQ(onDemand().payment(), 300);
    Click(onDemand().plusButton());
    EXPECT_EQ(-card->price(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(anna->money(), 99000 - 300);
}

// Only the first case scales with the money. Ten and a debt of 500 both fall to the floor of 1,
// which keeps the step positive whatever the player owns.
TEST_F(DepositPanelsTest, TheAmountStepFollowsTheMoneyAndIsAtLeastOne) {
    const struct {
        int64_t money;
        int32_t step;
    } cases[] = {{200000, 10000}, {10, 1}, {-500, 1}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.money);
        Prepare(*anna, test.money, 100);
        OpenDeposits();
        EXPECT_EQ(onDemand().sumField()->step, test.step);
        EXPECT_EQ(opening().sumField()->step, test.step);
        ui->ShowBank(nullptr);
        StepSeconds(0.6);
    }
}

TEST_F(DepositPanelsTest, TheOpeningRowComesLastAtTheSettingsRateAndARunningDepositShowsOnlyItsClose) {
    Prepare(*anna, 300000, 100);
    OpenDeposits();
    ASSERT_EQ(bank().depositRows().size(), 1u);
    EXPECT_EQ(opening().card, nullptr);
    // 10 % earns 5.5 % with the default coefficient.
    EXPECT_EQ(Text(opening().description()), Filled("bank_depositLongTextEmpty", {{"percent", "5.5%"}}));
    EXPECT_TRUE(Shown(opening().plusButton(), bank()));
    EXPECT_TRUE(Shown(opening().sumField(), bank()));
    EXPECT_FALSE(Shown(opening().minusButton(), bank()));
    EXPECT_FALSE(opening().plusButton()->isEnabled()) << "an amount of 0 opens nothing";

    TypeMoney(opening().sumField(), 100000);
    ASSERT_TRUE(opening().plusButton()->isEnabled());
    Click(opening().plusButton());
    EXPECT_EQ(anna->money(), 200000);
    // A copy of the row list as it stands after the opening. Its pointers are used up to the click
    // that closes the deposit; after that the list is fetched anew.
    const auto rows = bank().depositRows();
    ASSERT_EQ(rows.size(), 2u);
    DepositLongView* running = rows.front();
    ASSERT_NE(running->card, nullptr);
    EXPECT_TRUE(Shown(running->minusButton(), bank()));
    EXPECT_FALSE(Shown(running->plusButton(), bank()));
    EXPECT_FALSE(Shown(running->sumField(), bank()));
    // A year pays trunc(5.5 % of 100,000).
    EXPECT_EQ(Text(running->description()),
              Filled("bank_depositLongText", {{"sum", Localization::units::CurrencyFormat(100000)},
                                              {"percent", "5.5%"},
                                              {"income", Localization::units::CurrencyFormat(5500)}}));
    EXPECT_EQ(rows.back()->card, nullptr);

    // Closing pays the full 100,000 back, so 200,000 becomes 300,000 again and just the opening
    // row remains.
    Click(running->minusButton());
    EXPECT_EQ(anna->money(), 300000);
    EXPECT_EQ(bank().depositRows().size(), 1u);
}

}  // namespace
