/*
 * Drives the card window through clicks and key presses and checks what it shows and what a sale,
 * purchase, resignation or checkout leaves behind. A test usually fixes a player's money and
 * hours, gets a held card or a market lot, opens the window on it and lets time pass before
 * looking. The window, the marketplace and the players share the same lot objects, so lots are
 * compared by pointer rather than by content. Table-driven tests reuse one window and one seller,
 * so each row has to take down its own lot, card or window before the next begins.
 */
#include "ui/turn/BankFixture.h"

#include "config/Localization.h"
#include "engine/Debug.h"
#include "player/Marketplace.h"
#include "tutorial/TutorialManager.h"
#include "ui/AssetNames.h"
#include "ui/NotificationView.h"
#include "ui/RichText.h"
#include "ui/turn/EventView.h"
#include "ui/turn/LoanNewView.h"
#include "ui/turn/MarketView.h"
#include "utils/Helpers.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

class CardViewTest : public BankFixture {
protected:
    // Time is stepped after showing, so checks and clicks meet a window that has had 0.6 seconds
    // to open. The lot overload below does the same.
    void Open(const std::shared_ptr<Card>& card) {
        cardWindow().Show(card);
        StepSeconds(0.6);
    }
    void Open(const std::shared_ptr<MarketLot>& lot) {
        cardWindow().Show(lot);
        StepSeconds(0.6);
    }
    // Asks the marketplace itself, not the market window's list, and matches the pointer, so
    // another lot of the same card does not count.
    bool Listed(const std::shared_ptr<MarketLot>& lot) const {
        const auto lots = Marketplace::instance()->lots();
        return std::find(lots.begin(), lots.end(), lot) != lots.end();
    }
    // Keeps the order of the window's rows, so comparing the result checks their sequence as well
    // as their presence.
    std::vector<std::string> RowKeys() const {
        std::vector<std::string> keys;
        for (const auto& row : cardWindow().rows)
            keys.push_back(row.key);
        return keys;
    }
    // An absent row gives "(none)" rather than an empty string, which keeps it distinct from a row
    // whose value is blank.
    std::string RowValue(const std::string& key) const {
        for (const auto& row : cardWindow().rows)
            if (row.key == key)
                return row.value;
        return "(none)";
    }
    // The localized text takes the rich-text conversion before it is compared with the label,
    // because a label's text is read back with its markup.
    QString Red(const char* key) const { return RichText::FromModel(Localization::StringForKey(key)); }
    // The button's icon is the interface kit's picture of that name, pixel for pixel.
    static bool ShowsKitIcon(const QPushButton& button, std::string_view name) {
        const QSize side(AssetNames::kDropIconSide, AssetNames::kDropIconSide);
        const QImage kit = UIManager::SpriteShown(AssetNames::InFolder(AssetNames::kUiKitFolder, name), side).toImage();
        // Two null images compare equal, so a missing kit picture is ruled out first. Converting
        // the button's image to the kit's format keeps a mere difference in pixel format from
        // failing the comparison.
        return !kit.isNull() && button.icon().pixmap(side).toImage().convertToFormat(kit.format()) == kit;
    }
};

TEST_F(CardViewTest, ALotOfAnotherPlayerShowsWhyItCannotBeBoughtInEachCase) {
    // One buyer's situation and the controls expected for it. The buy and bank buttons stay
    // visible in every row; only their enabled state changes.
    struct Case {
        std::string name;
        int64_t money;
        int32_t hours;
        bool loanTaken;
        bool buyable;
        const char* red;  // null: no red notice
        bool bank;
    };
    // The lot costs 120000, so 200000 is enough and 50000 leaves 70000 to find. With 100 hours and
    // no loan the bank can fill that gap; with 5 hours, or with the loan already taken, the bank
    // button is off too.
    const std::vector<Case> cases = {
        {"money and time enough", 200000, 100, false, true, nullptr, true},
        {"money short: the bank can help", 50000, 100, false, false, "card_noMoneyNoLoan", true},
        {"money and time short", 50000, 5, false, false, "card_noMoneyNoTime", false},
        {"money short with the loan taken", 50000, 100, true, false, "card_noMoney", false},
        {"time short", 200000, 5, false, false, "card_noTime", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A new buyer is seated for each row, so the loan of one row cannot change what the next
        // row shows.
        Player* buyer = Seat("Вера " + test.name);
        game->SeatAsCurrent(buyer);
        if (test.loanTaken) {
            ASSERT_NE(buyer->TakeLoan(50000, 2, DatabaseCard("булочная").get()), nullptr);
        }
        // Prepare runs after the loan, so the loan's proceeds do not disturb the money the row
        // asks for: the fourth row still meets the lot with 50000.
        Prepare(*buyer, test.money, test.hours);
        const auto lot = AssetLot(*boris, "булочная", 120000);
        Open(lot);
        EXPECT_TRUE(Shown(cardWindow().buyButton(), cardWindow()));
        EXPECT_EQ(cardWindow().buyButton()->isEnabled(), test.buyable);
        EXPECT_EQ(Shown(cardWindow().redNotifObject(), cardWindow()), test.red != nullptr);
        if (test.red) {
            EXPECT_EQ(cardWindow().redNotifText()->text(), Red(test.red));
        }
        // The mark for something already held follows the loan alone here, since none of these
        // buyers owns the card.
        EXPECT_EQ(Shown(cardWindow().alreadyHaveObject(), cardWindow()), test.loanTaken);
        EXPECT_TRUE(Shown(cardWindow().bankButton(), cardWindow()));
        EXPECT_EQ(cardWindow().bankButton()->isEnabled(), test.bank);
        EXPECT_FALSE(Shown(cardWindow().sellGroup(), cardWindow()));
        EXPECT_FALSE(Shown(cardWindow().dropButton(), cardWindow()));
        EXPECT_EQ(cardWindow().GetDebugInfo(), " [Lot: булочная]");
        // Boris offers the same card again in the next row, so this lot is withdrawn and the
        // window closed before that.
        boris->RemoveLotFromMarket(lot);
        cardWindow().ForceHide();
    }
}

TEST_F(CardViewTest, TheSellerSeesItsOwnLotAndABuyerWhoOwnsTheCardGetsNoBuyOrBank) {
    Prepare(*anna, 200000, 100);
    const auto own = AssetLot(*anna, "булочная", 120000);
    Open(own->card);  // from its balance row: the lot is found
    // The window was given only the card, yet it must end up holding the very lot that offers it.
    EXPECT_EQ(cardWindow().lot, own);
    EXPECT_TRUE(Shown(cardWindow().stopButton(), cardWindow()));
    EXPECT_FALSE(Shown(cardWindow().sellGroup(), cardWindow()));
    EXPECT_FALSE(Shown(cardWindow().buyButton(), cardWindow()));
    EXPECT_FALSE(Shown(cardWindow().redNotifObject(), cardWindow()));
    // Withdrawing the lot leaves the window open. It lets go of the lot and changes from the
    // seller's controls back to those of a card that can be sold.
    Click(cardWindow().stopButton());
    EXPECT_FALSE(Listed(own));
    EXPECT_EQ(cardWindow().lot, nullptr);
    EXPECT_TRUE(Shown(cardWindow().sellGroup(), cardWindow()));
    EXPECT_FALSE(Shown(cardWindow().stopButton(), cardWindow()));

    // Anna has her card back off the market but still owns it, so Boris's lot of the same card is
    // not for her, although 200000 would cover its 90000.
    const auto borisLot = AssetLot(*boris, "булочная", 90000);
    Open(borisLot);
    EXPECT_FALSE(Shown(cardWindow().buyButton(), cardWindow()));
    EXPECT_FALSE(Shown(cardWindow().bankButton(), cardWindow()));
}

TEST_F(CardViewTest, TheChanceSliderSetsThePriceFromItsBandWithinTheTolerance) {
    Prepare(*anna, 200000, 100);
    Open(Hold(*anna, "булочная"));
    Click(cardWindow().sellButton());
    ASSERT_TRUE(Shown(cardWindow().sellPanel(), cardWindow()));
    // The panel opens at the card's own price of 100000, which sits at the middle of the slider,
    // chance 0.5.
    EXPECT_EQ(cardWindow().sellPrice(), 100000);
    EXPECT_EQ(cardWindow().chanceSlider()->value(), CardView::kChanceSteps / 2);
    EXPECT_EQ(cardWindow().sellSum()->text().toStdString(), Localization::units::CurrencyFormatWhithoutSymbol(100000));

    QSlider* slider = cardWindow().chanceSlider();
    slider->setFocus();
    // One key press moves the slider by 0.001. That is too little to count as a new choice, so the
    // price is not recalculated and keeps its exact value.
    Keys(slider, Qt::Key_Right);  // 0.501: within 0.01 of the price's own chance
    EXPECT_EQ(cardWindow().sellPrice(), 100000);
    // Going back to the middle first makes the next move a clear 0.015 away from 0.5, which is
    // beyond the 0.01 tolerance.
    Keys(slider, Qt::Key_Left);
    slider->setValue(515);  // a drag to 0.515
    // The expected price goes through the same money rounding helper twice, because the comparison
    // that follows is exact.
    const int32_t expected =
        Helpers::MoneyRound(Helpers::MoneyRound(Marketplace::PriceForChance(0.515f, *cardWindow().card), 1.0f), 1.0f);
    EXPECT_EQ(cardWindow().sellPrice(), expected);
    EXPECT_LT(expected, 100000);
    EXPECT_EQ(cardWindow().chanceLabel()->text().toStdString(), Helpers::PercentText(0.515f));

    // Chance and price run in opposite directions: the slider's maximum asks the least and its
    // minimum the most, 50000 and 150000 around a price of 100000.
    Keys(slider, Qt::Key_End);
    EXPECT_EQ(cardWindow().sellPrice(), 50000) << "chance 1: the band's bottom";
    Keys(slider, Qt::Key_Home);
    EXPECT_EQ(cardWindow().sellPrice(), 150000) << "chance 0: its top";
    EXPECT_TRUE(cardWindow().confirmButton()->isEnabled());

    Click(cardWindow().confirmButton());
    // Confirming puts the card on the market at the price last set. The size is asserted because
    // front() on an empty list is undefined.
    ASSERT_EQ(anna->lots.size(), 1u);
    EXPECT_EQ(anna->lots.front()->price, 150000);
    EXPECT_EQ(anna->lots.front()->lifetime, -1);
    EXPECT_TRUE(ui->marketView->isOn());
    ASSERT_EQ(ui->marketView->lots.size(), 1u);
    // The card window stays on the same card and now treats it as the player's own lot, with
    // withdrawal in place of selling.
    EXPECT_TRUE(Shown(cardWindow().stopButton(), cardWindow()));
    EXPECT_FALSE(Shown(cardWindow().sellGroup(), cardWindow()));
}

TEST_F(CardViewTest, AnAskingPriceOfZeroCannotBeConfirmed) {
    Prepare(*anna, 200000, 100);
    Open(Hold(*anna, "грош"));
    Click(cardWindow().sellButton());
    // This card's price is 1, so the bottom of its band comes out as 0 and the slider alone can
    // reach a price that must be refused.
    EXPECT_EQ(cardWindow().sellPrice(), 1);
    EXPECT_TRUE(cardWindow().confirmButton()->isEnabled());
    cardWindow().chanceSlider()->setFocus();
    Keys(cardWindow().chanceSlider(), Qt::Key_End);
    EXPECT_EQ(cardWindow().sellPrice(), 0);
    EXPECT_FALSE(cardWindow().confirmButton()->isEnabled());
    // Calling the handler directly goes round the disabled button, so the refusal has to be in the
    // handler as well as in the button's state.
    cardWindow().ConfirmSell();
    EXPECT_TRUE(anna->lots.empty());
}

TEST_F(CardViewTest, CardsThatAreNoAssetsOrOfABankruptSellAtOnceAtTheLowestPrice) {
    struct Case {
        const char* id;
        int64_t money;
        bool sellable;
    };
    // Two things decide the outcome, the kind of card and whether the money is below zero. The
    // same card, налог, appears with 100000 and with -1000 to show that the balance alone can turn
    // selling on.
    const std::vector<Case> cases = {
        {"абонемент", 100000, true},  // not an asset: at once
        {"налог", 100000, false},     // mandatory: only while bankrupt
        {"налог", -1000, true},
        {"булочная", -1000, true},  // an asset of a bankrupt player: at once too
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.id) + " " + std::to_string(test.money));
        Prepare(*anna, test.money, 100);
        const auto card = Hold(*anna, test.id);
        Open(card);
        ASSERT_EQ(Shown(cardWindow().sellGroup(), cardWindow()), test.sellable);
        if (!test.sellable) {
            // The next row holds the same card id again, so this copy is removed by hand; in the
            // other rows the sale itself takes the card away.
            anna->RemoveCardWithID(test.id, false, false);
            cardWindow().ForceHide();
            continue;
        }
        Click(cardWindow().sellButton());
        // The slider panel must stay closed: such a card has no price to choose, only the fixed
        // sum in the other panel.
        EXPECT_FALSE(Shown(cardWindow().sellPanel(), cardWindow()));
        ASSERT_TRUE(Shown(cardWindow().uncontestedSellPanel(), cardWindow()));
        // Chance 1 is the bottom of the price band. For булочная the slider test puts it at 50000,
        // so a balance of -1000 would end at 49000.
        const int32_t lowest = Marketplace::PriceForChance(1, *card);
        EXPECT_EQ(cardWindow().sellPrice(), lowest);
        EXPECT_TRUE(cardWindow().uncontestedSellSum()->isReadOnly());
        EXPECT_EQ(cardWindow().uncontestedSellSum()->text().toStdString(),
                  Localization::units::CurrencyFormatWhithoutSymbol(lowest));
        const int64_t before = anna->money();
        Click(cardWindow().uncontestedConfirmButton());
        // The money arrives with the click and no lot is created, so no buyer is involved in this
        // kind of sale.
        EXPECT_EQ(anna->money(), before + lowest);
        EXPECT_FALSE(anna->HasCard(test.id));
        EXPECT_FALSE(cardWindow().isOn());
        EXPECT_TRUE(anna->lots.empty());
        StepSeconds(0.6);
    }
}

TEST_F(CardViewTest, AStaleLotPaysNothingShowsANoticeAndRebuildsTheList) {
    // Each spoil function makes the lot unsellable in its own way after the window has been opened
    // on it.
    struct Case {
        std::string name;
        std::function<void(const std::shared_ptr<MarketLot>&)> spoil;
    };
    const std::vector<Case> cases = {
        {"in transit", [](const std::shared_ptr<MarketLot>& lot) { lot->onTransit = true; }},
        {"withdrawn", [this](const std::shared_ptr<MarketLot>& lot) { boris->RemoveLotFromMarket(lot); }},
        {"of a kicked seller",
         [this](const std::shared_ptr<MarketLot>&) {
             // Only the entry in the player list is erased. The boris pointer is still used
             // afterwards, and the end of the row puts it back.
             game->players.erase(std::find(game->players.begin(), game->players.end(), boris));
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Prepare(*anna, 500000, 100);
        const auto lot = AssetLot(*boris, "домик", 90000);
        ui->ShowMarket();
        Open(lot);
        // The button has to work before the lot is spoilt; otherwise an ignored click would leave
        // the money unchanged and prove nothing.
        ASSERT_TRUE(Pressable(cardWindow().buyButton(), cardWindow()));
        test.spoil(lot);
        // The capture must exist before the click, since it is the click that writes the message
        // looked for below.
        Debug::Capture capture;
        Click(cardWindow().buyButton());
        EXPECT_EQ(anna->money(), 500000);
        EXPECT_FALSE(anna->HasCard("домик"));
        EXPECT_FALSE(cardWindow().isOn());
        EXPECT_TRUE(ui->notificationView->isOn());
        EXPECT_TRUE(capture.contains("no longer for sale"));
        // The market window was opened while the lot was still good, so its absence now shows that
        // the list was built again.
        EXPECT_TRUE(std::find(ui->marketView->lots.begin(), ui->marketView->lots.end(), lot) ==
                    ui->marketView->lots.end());
        // The notice and the market window are closed so that the next row starts with neither of
        // them on screen.
        ui->notificationView->Done();
        ui->HideServices();
        StepSeconds(0.6);
        // Only the kicked-seller row has removed Boris. Adding him without this check would seat
        // him twice after the other rows.
        if (std::find(game->players.begin(), game->players.end(), boris) == game->players.end())
            game->players.push_back(boris);
        // The row that only marks its lot as in transit leaves it with the seller, so his list is
        // emptied here.
        boris->lots.clear();
    }
}

TEST_F(CardViewTest, ALotBoughtForCashLeavesTheListAndIsPaidAtOnce) {
    Prepare(*anna, 500000, 100);
    const auto lot = AssetLot(*boris, "домик", 90000);
    ui->ShowMarket();
    Open(lot);
    Click(cardWindow().buyButton());
    // 500000 less the asking sum of 90000 leaves 410000, with no time stepped after the click.
    EXPECT_EQ(anna->money(), 410000);
    EXPECT_TRUE(anna->HasCard("домик"));
    // The bought lot is marked in transit, the same flag that makes the stale-lot test refuse a
    // purchase, so it cannot be sold again.
    EXPECT_TRUE(lot->onTransit);
    EXPECT_TRUE(ui->marketView->lots.empty());
    EXPECT_FALSE(cardWindow().isOn());
}

TEST_F(CardViewTest, TheCheckoutWithTheOfferAndALotWindowBothOnBuysNoLot) {
    Prepare(*anna, 10000, 200, 300000);
    const auto lot = AssetLot(*boris, "булочная", 120000);
    Open(lot);
    // The offer is shown while the lot window is still on, which gives the checkout two cards it
    // could take as its target.
    ui->ShowEvent(DatabaseCard("домик"));
    StepSeconds(0.6);
    ui->ShowBank(nullptr);  // from the HUD: the offer is the target
    StepSeconds(0.6);
    LoanNewView& panel = *bank().loanNewView();
    ASSERT_NE(panel.card, nullptr);
    EXPECT_EQ(panel.card->id(), "домик");
    ASSERT_TRUE(panel.checkoutButton()->isEnabled());
    Click(panel.checkoutButton());
    // The loan is looked up by the offer's own card object, so a loan tied to the lot's card would
    // not satisfy this.
    EXPECT_TRUE(anna->HasLoanForCard(ui->eventView->card.get()));
    EXPECT_FALSE(lot->onTransit);
    EXPECT_TRUE(Listed(lot));
    EXPECT_FALSE(anna->HasCard("булочная"));
}

TEST_F(CardViewTest, TheCheckoutFromAnOwnLotWindowBuysNothing) {
    Prepare(*anna, 10000, 200, 300000);
    const auto own = AssetLot(*anna, "булочная", 120000);
    Open(own);
    // Here the bank is opened from the card window itself, so the window's own lot is what the
    // checkout has at hand.
    ui->ShowBank(nullptr, ui->cardView);
    StepSeconds(0.6);
    LoanNewView& panel = *bank().loanNewView();
    ASSERT_TRUE(panel.checkoutButton()->isEnabled());
    const int64_t before = anna->money();
    Click(panel.checkoutButton());
    EXPECT_TRUE(Listed(own)) << "the player's own lot is no purchase";
    EXPECT_FALSE(own->onTransit);
    // The whole borrowed sum stays with the player: had the checkout gone on to pay for the lot,
    // the balance would be lower.
    EXPECT_EQ(anna->money(), before + panel.sumValue());
}

TEST_F(CardViewTest, AJobIsQuitAndInTheTutorialNothingIsSoldOrDropped) {
    Prepare(*anna, 100000, 100);
    const auto job = Hold(*anna, "инженер");
    // The flag is static and outlives the test, so it is switched back below before the ordinary
    // behaviour is checked.
    TutorialManager::TutorialEnabled = true;
    Open(job);
    EXPECT_FALSE(Shown(cardWindow().dropButton(), cardWindow()));
    cardWindow().ForceHide();
    Open(Hold(*anna, "булочная"));
    EXPECT_FALSE(Shown(cardWindow().sellGroup(), cardWindow()));
    cardWindow().ForceHide();
    TutorialManager::TutorialEnabled = false;

    Open(job);
    ASSERT_TRUE(Pressable(cardWindow().dropButton(), cardWindow()));
    // The one drop button serves jobs and other cards alike; its caption and icon tell quitting
    // from dropping, as the hobby below shows.
    EXPECT_EQ(cardWindow().dropButton()->text(), RichText::Caption(Localization::StringForKey("card_abandonWork")));
    EXPECT_TRUE(ShowsKitIcon(*cardWindow().dropButton(), AssetNames::kButtonExit));
    Click(cardWindow().dropButton());
    EXPECT_FALSE(anna->HasCard("инженер"));
    EXPECT_FALSE(cardWindow().isOn());

    const auto hobby = Hold(*anna, "хобби");
    Open(hobby);
    EXPECT_EQ(cardWindow().dropButton()->text(), RichText::Caption(Localization::StringForKey("card_dropCard")));
    EXPECT_TRUE(ShowsKitIcon(*cardWindow().dropButton(), AssetNames::kButtonClose));
    EXPECT_EQ(cardWindow().GetDebugInfo(), " [Card: хобби]");
}

TEST_F(CardViewTest, TheRowsFollowTheTableAndABlurredIncomeIsTheSameAtEveryOpening) {
    Prepare(*anna, 100000, 100);
    const auto stall = Hold(*anna, "киоск");
    Open(stall);
    // The order matters, since the whole list is compared. The duration row is expected only for a
    // card whose duration is above zero.
    std::vector<std::string> expectedKeys{"card_priceNegative", "card_income", "card_timeNegative", "card_delayProfit"};
    if (stall->duration > 0)
        expectedKeys.push_back("card_duration");
    EXPECT_EQ(RowKeys(), expectedKeys);
    const std::string income = RowValue("card_income");
    const std::string delay = RowValue("card_delayProfit");
    // The en dash shows that the income is given as a range and not as one exact figure.
    EXPECT_NE(income.find("\u2013"), std::string::npos) << income;
    // If the range were drawn anew at each opening, reopening would let a player narrow it down,
    // so five more openings must repeat the first text.
    for (int opening = 0; opening < 5; ++opening) {
        cardWindow().ForceHide();
        Open(stall);
        EXPECT_EQ(RowValue("card_income"), income);
        EXPECT_EQ(RowValue("card_delayProfit"), delay);
    }

    // An opportunity shows what the buyer pays: its cost and the mark-up.
    const auto opportunity = OpportunityLot(*boris, "домик", 20000, 3);
    Open(opportunity);
    // The mark-up is 20000, so the card's own cost makes up the other 80000 of the 100000 shown.
    EXPECT_EQ(RowValue("card_priceNegative"), Localization::units::CurrencyFormat(100000));
    // An asset lot shows its asking sum.
    const auto asset = AssetLot(*boris, "булочная", 130000);
    Open(asset);
    EXPECT_EQ(RowValue("card_priceNegative"), Localization::units::CurrencyFormat(130000));
}

TEST_F(CardViewTest, TheBalanceChangedNoticeRefreshesTheOpenWindow) {
    Prepare(*anna, 50000, 100);
    const auto lot = AssetLot(*boris, "булочная", 120000);
    Open(lot);
    EXPECT_FALSE(cardWindow().buyButton()->isEnabled());
    // 50000 and 100000 make 150000, above the 120000 asked. The window is not reopened, so the
    // change has to reach it by itself.
    anna->moneyOp(100000, false);
    EXPECT_TRUE(cardWindow().buyButton()->isEnabled());
    EXPECT_FALSE(Shown(cardWindow().redNotifObject(), cardWindow()));
}

}  // namespace
