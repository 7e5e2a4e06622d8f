/*
 * Takes pictures of the bank's two tabs, three states of the card window and the market list, each
 * at three screen sizes. A test first fills the two seats with loans, deposits, cards or lots
 * through the fixture's helpers, then opens a window and passes it to Snap. Snap lets time pass,
 * checks that the window is visible and inside the canvas, and saves the picture.
 */
#include "support/screens/Screenshots.h"
#include "ui/turn/BankFixture.h"

#include "ui/turn/MarketView.h"

#include <QPushButton>

#include <string>

namespace {

struct ScreenSize {
    int width;
    int height;
};

// The bank's tabs, the card window and the market list with content, at every screen size, for a
// person to look at; each must fit the layer.
class BankScreenshotsTest : public BankFixture, public testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        // The base set-up comes first because it creates the two seats that are given money below.
        BankFixture::SetUp();
        SetScreenSize(GetParam().width, GetParam().height);
        Prepare(*anna, 180000, 60, 90000);
        Prepare(*boris, 100000, 100, 30000);
    }
    void Snap(const BaseView& view, const std::string& name) {
        StepSeconds(0.6);
        // A failed ASSERT leaves only this helper, so the test still goes on to its next picture.
        ASSERT_TRUE(view.root()->isVisible());
        EXPECT_TRUE(canvas().rect().contains(view.root()->geometry())) << name;
        EXPECT_TRUE(SaveScreenshot(
            canvas(), name + "_" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height)));
    }
};

TEST_P(BankScreenshotsTest, BothBankTabsWithLoansAndDeposits) {
    // No card is passed, so both are common loans. With the on-demand deposit and the two long
    // ones, each tab has several entries to lay out.
    anna->TakeLoan(120000, 3, nullptr);
    anna->TakeLoan(40000, 1, nullptr);
    ASSERT_TRUE(anna->ShortDepositOperation(25000));
    anna->OpenLongDeposit(50000);
    anna->OpenLongDeposit(30000);
    OpenBank();
    Snap(bank(), "BankLoans");
    Click(bank().depositTab());
    Snap(bank(), "BankDeposits");
}

TEST_P(BankScreenshotsTest, TheCardWindowOwnedOnSaleAndALotWithItsRedNotice) {
    const auto bakery = Hold(*anna, "булочная");
    cardWindow().Show(bakery);
    // The sell button is pressed before the first picture, which therefore shows the window
    // waiting for its confirm button.
    Click(cardWindow().sellButton());
    Snap(cardWindow(), "CardOwned");
    Click(cardWindow().confirmButton());
    // The market list is closed at once so that it does not cover the card window in the next
    // picture.
    ui->marketView->ForceHide();
    Snap(cardWindow(), "CardOnSale");
    cardWindow().ForceHide();
    // The lot asks 250,000, more than the 180,000 anna was given, for a card priced at 80,000.
    const auto lot = AssetLot(*boris, "домик", 250000);
    cardWindow().Show(lot);
    Snap(cardWindow(), "CardLot");
}

TEST_P(BankScreenshotsTest, TheMarketListWithAssetsAndOpportunities) {
    AssetLot(*anna, "булочная", 95000);
    AssetLot(*boris, "домик", 250000);
    // For an asset the number is the whole asking sum, but for an opportunity it is a mark-up on
    // the card's price: the stall costs 40,000 + 8,000 = 48,000 here.
    OpportunityLot(*boris, "киоск", 8000, 4);
    OpportunityLot(*anna, "институт", 3000, 2);
    ui->ShowMarket();
    Snap(*ui->marketView, "MarketList");
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, BankScreenshotsTest,
                         testing::Values(ScreenSize{1024, 600}, ScreenSize{1280, 720}, ScreenSize{1920, 1080}),
                         [](const testing::TestParamInfo<ScreenSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
