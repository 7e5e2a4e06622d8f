/*
 * Checks the state from which the event window is drawn: which buttons are shown and enabled,
 * which notices appear, and what the rows, options, share slider and resale panel say. A test
 * prepares the player, offers a card and reads that state again after choosing an option, taking a
 * loan or changing a count. Money and hours must be set before the offer, as the state is worked
 * out from them. Nearly all checks read the state and not the widgets, so they do not depend on
 * layout.
 */
#include "ui/turn/OfferFixture.h"
#include "ui/tutorial/TutorialGuide.h"

#include "config/Localization.h"
#include "engine/Random.h"
#include "market/StockManager.h"
#include "tutorial/TutorialManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

class EventViewStateTest : public OfferFixture {
protected:
    // Gives null when the card has no such row. The pointer leads into the window's current state,
    // so use it before the next update replaces the rows.
    const EventViewState::Row* RowOf(const std::string& key) const {
        const auto& rows = View().rows;
        const auto found =
            std::find_if(rows.begin(), rows.end(), [&](const EventViewState::Row& row) { return row.key == key; });
        return found == rows.end() ? nullptr : &*found;
    }
};

// What the buttons and notices of one offer are for one player.
struct Expected {
    // Shown and enabled are separate: a hidden button still has its enabled flag, and the table
    // checks both. In the same way a red key can be set while the red notice stays off.
    bool okShown, okOn, cancelShown, cancelOn, bankShown, bankOn, marketShown, marketOn;
    bool red, yellow, plan;
    const char* redKey;
};

// One line of the table: the offered card, what the player has, and the state expected from that.
struct StateCase {
    const char* name;
    const char* card;
    int64_t money;
    int32_t hours;
    // The player earns (so that a loan for the card is possible) or holds a business plan.
    bool job;
    bool plan;
    Expected expected;
};

// GoogleTest finds this by its name and argument type, and then prints the case's name in a
// failure message instead of its raw bytes.
void PrintTo(const StateCase& c, std::ostream* out) {
    *out << c.name;
}

class EventViewStateTableTest : public EventViewStateTest, public testing::WithParamInterface<StateCase> {};

TEST_P(EventViewStateTableTest, ButtonsAndNoticesFollowMoneyTimeAndPlan) {
    const StateCase& c = GetParam();
    if (c.job)
        Hold(*anna, "сторож");
    if (c.plan)
        Hold(*anna, "бизнес-план");
    // Comes after the cards are given, so the player faces the offer with exactly the money and
    // hours of the case.
    Prepare(*anna, c.money, c.hours);
    Offer(c.card);
    // A reference to the window's live state, not a snapshot.
    const EventViewState& view = View();
    const Expected& e = c.expected;
    EXPECT_EQ(view.ok.shown, e.okShown);
    EXPECT_EQ(view.ok.interactable, e.okOn);
    EXPECT_EQ(view.cancel.shown, e.cancelShown);
    EXPECT_EQ(view.cancel.interactable, e.cancelOn);
    EXPECT_EQ(view.bank.shown, e.bankShown);
    EXPECT_EQ(view.bank.interactable, e.bankOn);
    EXPECT_EQ(view.market.shown, e.marketShown);
    EXPECT_EQ(view.market.interactable, e.marketOn);
    EXPECT_EQ(view.redNotice, e.red);
    EXPECT_EQ(view.redKey, e.redKey);
    EXPECT_EQ(view.yellowNotice, e.yellow);
    EXPECT_EQ(view.businessPlanNotice, e.plan);
}

// The first three cases offer one card. At 10,000 OK stays off, and earning a wage only changes
// the reason from no loan to no money; at 90,000 OK is on. A card that cannot be refused keeps OK
// on even when unpayable, and so does the job lacking hours. The names become part of the test
// names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Offers, EventViewStateTableTest,
    testing::Values(
        // okShown okOn cancelShown cancelOn bankShown bankOn marketShown marketOn red yellow plan redKey
        // A party of one has nobody to sell to: the market button is never offered.
        StateCase{"RejectableUnpayableNoLoan",
                  "абонемент",
                  10000,
                  200,
                  false,
                  false,
                  {true, false, true, true, true, true, false, true, true, false, false, "card_noMoneyNoLoan"}},
        StateCase{"RejectableUnpayableWithLoan",
                  "абонемент",
                  10000,
                  200,
                  true,
                  false,
                  {true, false, true, true, true, true, false, true, true, false, false, "card_noMoney"}},
        StateCase{"RejectablePayable",
                  "абонемент",
                  90000,
                  200,
                  false,
                  false,
                  {true, true, true, true, true, true, false, true, false, true, false, ""}},
        StateCase{"RejectableNoMoneyNoTime",
                  "кружок",
                  10,
                  10,
                  false,
                  false,
                  {true, false, true, true, true, false, false, true, true, false, false, "card_noMoneyNoTime"}},
        StateCase{"NonRejectableUnpayable",
                  "ремонт",
                  10000,
                  200,
                  false,
                  false,
                  {true, true, false, true, true, true, false, true, false, true, false, "card_noMoneyNoLoan"}},
        StateCase{"WorkWithoutTheHours",
                  "инженер",
                  0,
                  100,
                  false,
                  false,
                  {true, true, true, true, false, false, false, true, false, false, false, "card_noTime"}},
        StateCase{"OptionsNoneChosen",
                  "выбор",
                  50000,
                  200,
                  false,
                  false,
                  {true, false, true, true, false, true, false, true, false, false, false, ""}},
        StateCase{"BusinessWithoutPlan",
                  "мастерская",
                  500000,
                  200,
                  false,
                  false,
                  {true, true, true, true, true, true, false, true, false, true, true, ""}},
        StateCase{"BusinessWithPlan",
                  "мастерская",
                  500000,
                  200,
                  false,
                  true,
                  {true, true, true, true, true, true, false, true, false, true, false, ""}},
        StateCase{"NoOptionThePlayerMayTake",
                  "запрет",
                  50000,
                  200,
                  false,
                  false,
                  {true, false, true, true, false, true, false, true, false, false, false, ""}}),
    [](const testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

// The offer's title names the price its cost row shows, after the realty market moved and in
// the display currency of the moment.
TEST_F(EventViewStateTest, ARealtyTitleNamesTheCostItsRowShows) {
    Prepare(*anna, 500000, 200);
    // The share card serves as the realty index here. Copies are changed, both for it and for the
    // garage, which leaves the deck's cards alone.
    auto index = deck->GetCardByID("газ")->DeepCopy();
    index->stockHistory = {-100, -100, -145};
    market->realty = index;
    auto garage = deck->GetCardByID("гараж")->DeepCopy();
    garage->basePrice = -50000;
    garage->SetTitleDict(NewLanguageTexts(LanguageTexts{{"ru", "Гараж за @price"}, {"en", "Гараж за @price"}}));
    for (const float currency : {1.0f, 0.1f}) {
        // Set before the window opens, since title and row are formatted at that moment.
        SettingsManager::instance()->currentCurrencyMod = currency;
        ui->ShowEvent(garage);
        const EventViewState::Row* cost = RowOf("card_priceNegative");
        ASSERT_NE(cost, nullptr) << currency;
        // Guards the comparison that follows: if the price had not moved, a title built from the
        // base price would pass as well.
        EXPECT_NE(cost->value, Localization::units::CurrencyFormat(50000)) << "the market moved the price";
        EXPECT_EQ(View().title, "Гараж за " + cost->value) << currency;
        ui->eventView->ForceHide();
    }
}

// The player could borrow, yet the offer counts as unpayable until the loan is really taken. Once
// it is, the one way out is to accept: declining would leave a loan for a card the player does not
// hold.
TEST_F(EventViewStateTest, ALoanForTheCardLocksTheWindowToAcceptance) {
    Hold(*anna, "сторож");
    Prepare(*anna, 10000, 200);
    EventView& window = Offer("абонемент");
    ASSERT_FALSE(window.CanBeApplied());
    // As the bank takes it: a loan named after the window's card.
    ASSERT_NE(anna->TakeLoan(anna->MinAllowedLoanForCard(window.card.get(), 0), 1, window.card.get()), nullptr);
    EXPECT_TRUE(window.loanTaked());
    EXPECT_TRUE(View().ok.interactable);
    EXPECT_FALSE(View().cancel.interactable);
    EXPECT_FALSE(View().bank.interactable);
    EXPECT_FALSE(View().market.interactable);
    EXPECT_FALSE(View().redNotice);
    EXPECT_FALSE(window.CanBeCanceled());
}

TEST_F(EventViewStateTest, ALoanLeavesOnlyTheChosenOptionAndLocksIt) {
    Hold(*anna, "сторож");
    Prepare(*anna, 10000, 200);
    EventView& window = Offer("выбор");
    ASSERT_EQ(View().options.size(), 2u);
    // The second option is chosen on purpose. After the loan it is the first entry of the list, so
    // its index field of 1 shows that the original number is kept and not the position.
    window.OptionSelected(1);
    EXPECT_TRUE(View().options[1].marked);
    EXPECT_FALSE(View().options[0].marked);
    ASSERT_NE(anna->TakeLoan(anna->MinAllowedLoanForCard(window.card.get(), 0), 1, window.card.get()), nullptr);
    ASSERT_EQ(View().options.size(), 1u);
    EXPECT_EQ(View().options[0].index, 1);
    EXPECT_FALSE(View().options[0].interactable);
}

// The costs belong to the options, so there is nothing to show before a choice. The first costs
// 100 and the second 90,000, and 50,000 of cash covers just the first.
TEST_F(EventViewStateTest, RowsWaitForAnOptionAndFollowIt) {
    Prepare(*anna, 50000, 200);
    EventView& window = Offer("выбор");
    EXPECT_TRUE(View().rows.empty());
    window.OptionSelected(0);
    EXPECT_EQ(RowKeys(), std::vector<std::string>{"card_priceNegative"});
    EXPECT_EQ(RowOf("card_priceNegative")->value, Localization::units::CurrencyFormat(100));
    EXPECT_TRUE(window.CanBeApplied());
    window.OptionSelected(1);
    EXPECT_EQ(RowOf("card_priceNegative")->value, Localization::units::CurrencyFormat(90000));
    EXPECT_FALSE(window.CanBeApplied());
    EXPECT_TRUE(View().redNotice);
}

TEST_F(EventViewStateTest, AWorkCardShowsItsIncomeAndHours) {
    Prepare(*anna, 0, 200);
    // The player has no money, and no price row is expected: the job brings 60,000 and takes 160
    // hours.
    Offer("инженер");
    EXPECT_EQ(RowKeys(), (std::vector<std::string>{"card_income", "card_timeNegative", "card_duration"}));
    EXPECT_EQ(RowOf("card_income")->value, Localization::units::CurrencyFormat(60000));
    EXPECT_EQ(RowOf("card_timeNegative")->value, "160 " + Localization::units::time());
}

TEST_F(EventViewStateTest, AReturnOfTwoThousandAMonthOnAHundredThousandShowsTwentyPercent) {
    Hold(*anna, "бизнес-план");
    Prepare(*anna, 500000, 200);
    Offer("мастерская");
    EXPECT_EQ(RowKeys(), (std::vector<std::string>{"card_priceNegative", "card_income", "card_timeNegative",
                                                   "card_duration", "card_roi", "card_hourPrice"}));
    // 2,000 a month makes 24,000 a year, or 24 percent of 100,000, shown in whole tens as 20. The
    // hour price of 50 comes from the same 2,000 spread over 40 hours.
    EXPECT_EQ(RowOf("card_roi")->value, "20%");
    EXPECT_EQ(RowOf("card_hourPrice")->value, Localization::units::CurrencyPerHourFormat(50));
}

TEST_F(EventViewStateTest, TheBonusIsShownBesideTheExactIncomeTheReturnAndTheHourPrice) {
    Hold(*anna, "бизнес-план");
    Hold(*anna, "наставник");
    Prepare(*anna, 500000, 200);
    Offer("мастерская");
    // Half of 2,000 a month again: the bonus of 1,000 is 12 percent a year, shown as 10.
    EXPECT_EQ(RowOf("card_income")->value,
              Localization::units::CurrencyFormat(2000) + " (+" + Localization::units::CurrencyFormat(1000) + ")");
    EXPECT_EQ(RowOf("card_roi")->value, "20% (+10%)");
    // The bonus of 1,000 over the same 40 hours adds 25 an hour.
    EXPECT_EQ(RowOf("card_hourPrice")->value, Localization::units::CurrencyPerHourFormat(50) + " (+" +
                                                  Localization::units::CurrencyPerHourFormat(25) + ")");
}

// Without a business plan the income is a range, recognised here by its en dash, and the exact
// return is left out. The mentor's bonus is still added in brackets.
TEST_F(EventViewStateTest, ABlurredBusinessIncomeShowsARangeAndABlurredBonus) {
    Hold(*anna, "наставник");
    Prepare(*anna, 500000, 200);
    Offer("стартап");
    ASSERT_NE(RowOf("card_income"), nullptr);
    const std::string& value = RowOf("card_income")->value;
    EXPECT_NE(value.find("\u2013"), std::string::npos) << value;
    EXPECT_NE(value.find(" (+"), std::string::npos) << value;
    EXPECT_EQ(RowOf("card_roi"), nullptr);
    EXPECT_TRUE(View().businessPlanNotice);
}

TEST_F(EventViewStateTest, ABlurredRedrawDrawsNothingFromTheRulesGenerator) {
    Prepare(*anna, 500000, 200);
    // Records the first number after seeding with 7. The generator is then seeded again, and if
    // opening and redrawing the blurred card took any number from it, the last line would get a
    // later one.
    const uint32_t before = [] {
        Random::Seed(7);
        return Random::NextUInt();
    }();
    Random::Seed(7);
    Offer("стартап");
    ui->eventView->UpdateUI();
    EXPECT_EQ(Random::NextUInt(), before);
}

TEST_F(EventViewStateTest, RealtyIncomeCarriesTheRealtyBonus) {
    Prepare(*anna, 500000, 200);
    EventView& window = Offer("гараж");
    // The expected income is worked out on a copy that carries the market's current realty bonus,
    // and the window's card must have received the same bonus.
    const auto expected = deck->GetCardByID("гараж")->DeepCopy();
    expected->bonusRealty = StockManager::realtyBonus();
    EXPECT_EQ(RowOf("card_income")->value, Localization::units::CurrencyFormat(expected->incomeWithBonus()));
    EXPECT_FLOAT_EQ(window.card->bonusRealty, StockManager::realtyBonus());
}

TEST_F(EventViewStateTest, AStockOfferShowsThePanelAndHidesOk) {
    Prepare(*anna, 1000, 200);
    EventView& window = Offer("газ");
    const EventViewState& view = View();
    EXPECT_FALSE(view.ok.shown);
    EXPECT_TRUE(view.stockShown);
    EXPECT_TRUE(view.stockDown.shown);
    EXPECT_EQ(window.stockPrice, -120);
    // 1,000 pays for eight shares at 120, which is 960; a ninth would make 1,080.
    EXPECT_EQ(view.sliderMax, 8);
    EXPECT_EQ(window.stockCount, 1);
    EXPECT_EQ(view.stockPriceText, Localization::units::CurrencyFormat(120));
    // A fractional slider value is rounded up, so 7.2 becomes 8, while 0 is lifted to 1.
    window.StockCountChanged(7.2f);
    EXPECT_EQ(window.stockCount, 8);
    EXPECT_EQ(view.stockSumText, Localization::units::CurrencyFormat(960));
    EXPECT_TRUE(view.stockUp.interactable);
    window.StockCountChanged(0);
    EXPECT_EQ(window.stockCount, 1);
    // A refresh from the model puts the count back to one.
    window.StockCountChanged(5);
    anna->UpdateBalance();
    EXPECT_EQ(window.stockCount, 1);
}

TEST_F(EventViewStateTest, ASharePriceTheCardCannotHoldCapsTheSlider) {
    // Changed before the offer, because the price is read from the market's card when the window
    // opens.
    market->stockCards.front()->stockHistory = {-100, -100, -1000000};
    Prepare(*anna, int64_t{1} << 40, 200);
    Offer("газ");
    // The money would pay for over a million shares, so the limit comes from the 32-bit sum: 2,147
    // shares at a million make 2,147,000,000, and one more would pass the largest value. The count
    // stays within this even when the slider sends a billion.
    EXPECT_EQ(View().sliderMax, INT32_MAX / 1000000);
    ui->eventView->StockCountChanged(1e9f);
    EXPECT_EQ(ui->eventView->stockCount, INT32_MAX / 1000000);
    EXPECT_GE(ui->eventView->stockSum(), INT32_MIN);
}

// The card is in the deck but has no entry in the market, so its price is 0. With neither panel
// nor OK, declining has to stay possible or the player would be stuck.
TEST_F(EventViewStateTest, AStockTheMarketDoesNotKnowOffersOnlyTheDecline) {
    Prepare(*anna, 100000, 200);
    EventView& window = Offer("призрак");
    EXPECT_EQ(window.stockPrice, 0);
    EXPECT_FALSE(View().stockShown);
    EXPECT_FALSE(View().ok.shown);
    EXPECT_TRUE(window.CanBeCanceled());
}

TEST_F(EventViewStateTest, AStockThePlayerCannotPayOneShareOfOffersTheDecline) {
    // 50 does not buy one share at 120, so the slider ends at 0 and buying is off.
    Prepare(*anna, 50, 200);
    EventView& window = Offer("газ");
    EXPECT_EQ(View().sliderMax, 0);
    EXPECT_FALSE(View().stockUp.interactable);
    EXPECT_TRUE(window.CanBeCanceled());
}

// A dream fills two picture places from different sources: its own name in one, the category's in
// the other.
TEST_F(EventViewStateTest, ADreamShowsItsOwnPictureAndTheCategorysPicture) {
    Prepare(*anna, 100, 200);
    Offer("яхта");
    EXPECT_TRUE(View().dreamShown);
    EXPECT_EQ(View().dreamPicture, "yacht");
    EXPECT_EQ(View().picture, "Dream");
}

TEST_F(EventViewStateTest, TheResaleShowsForASaleableBusinessWhenOthersPlay) {
    Prepare(*anna, 500000, 200);
    Offer("мастерская");
    EXPECT_FALSE(View().sellGroupShown);
    EXPECT_FALSE(View().market.shown);
    // Closed before the second offer, so that the window is set up again with the new player at
    // the table.
    ui->eventView->ForceHide();
    Seat("Борис");
    Offer("мастерская");
    EXPECT_TRUE(View().sellGroupShown);
    EXPECT_TRUE(View().market.usable());
    // Five percent of 100,000 is already a mark-up: confirm is on at once.
    EXPECT_EQ(View().markupValue, 5000);
    // The mark-up can go as far as the price itself.
    EXPECT_EQ(View().markupMax, 100000);
    EXPECT_TRUE(View().confirmInteractable);
    // Selling on without any mark-up is not offered, so 0 turns confirm off.
    ui->eventView->SellSumChanged(0);
    EXPECT_FALSE(View().confirmInteractable);
}

TEST_F(EventViewStateTest, ADefaultMarkUpOfNothingLeavesConfirmOff) {
    Prepare(*anna, 500000, 200);
    Offer("инженер");
    EXPECT_EQ(View().markupValue, 0);
    EXPECT_FALSE(View().confirmInteractable);
}

// With a null card the window still offers a usable OK, so the player can close it.
TEST_F(EventViewStateTest, TheEmptyCardShowsNoMarketButton) {
    ui->ShowEvent(nullptr);
    EXPECT_FALSE(View().market.shown);
    EXPECT_TRUE(View().ok.usable());
}

TEST_F(EventViewStateTest, ARandomOptionIsOneThePlayerMayTake) {
    Prepare(*anna, 50000, 200);
    EventView& window = Offer("выбор");
    // The option with index 2 is closed to this player. If it could be drawn like the other two,
    // twenty draws would miss it with a chance of about 0.03 percent, so the loop shows the
    // exclusion reliably. With no option open, the index becomes -1.
    for (int draw = 0; draw < 20; ++draw) {
        window.SelectRandomOption();
        EXPECT_NE(window.optionIndex, 2);
        EXPECT_GE(window.optionIndex, 0);
    }
    ui->eventView->ForceHide();
    EventView& none = Offer("запрет");
    none.SelectRandomOption();
    EXPECT_EQ(none.optionIndex, -1);
}

TEST_F(EventViewStateTest, TheTutorialHearsOfTheFirstOptionClickOfEachShowing) {
    TutorialManager* tutorial = managers->addComponent<TutorialManager>();
    managers->addComponent<TutorialGuide>();
    TutorialManager::TutorialEnabled = true;
    Prepare(*anna, 50000, 200);
    Offer("выбор").OptionSelected(0);
    EXPECT_EQ(tutorial->lastClick, -1);
    // Any value other than -1 would do: if it is still there after the second click, that click
    // was not reported. Hiding and offering again makes the next first click count anew.
    tutorial->lastClick = -2;
    ui->eventView->OptionSelected(1);
    EXPECT_EQ(tutorial->lastClick, -2);
    ui->eventView->ForceHide();
    Offer("выбор").OptionSelected(1);
    EXPECT_EQ(tutorial->lastClick, -1);
    TutorialManager::TutorialEnabled = false;
}

TEST_F(EventViewStateTest, TheDebugLineNamesTheCardAndTheOption) {
    // Before an offer the card reads None and the index is 0. The leading space belongs to the
    // text.
    EXPECT_EQ(ui->eventView->GetDebugInfo(), " [Card: None, optionIndex: 0]");
    Prepare(*anna, 50000, 200);
    Offer("выбор").OptionSelected(1);
    EXPECT_EQ(ui->eventView->GetDebugInfo(), " [Card: выбор, optionIndex: 1]");
}

}  // namespace
