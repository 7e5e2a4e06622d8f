/*
 * Checks how the market list is built from the players' lots: which are listed, in what order,
 * what the cells say and what a click opens. Lots are put up first and the list is then built,
 * either by opening the market or by calling Setup directly. Lots in transit count as sold and
 * stay out.
 */
#include "ui/turn/BankFixture.h"

#include "config/Localization.h"
#include "ui/RichText.h"
#include "ui/turn/MarketRow.h"
#include "ui/turn/MarketView.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <string>
#include <vector>

namespace {

class MarketViewTest : public BankFixture {
protected:
    MarketView& market() const { return *ui->marketView; }
    void OpenMarket() {
        ui->ShowMarket();
        StepSeconds(0.6);
    }
    static std::string Cell(const QLabel* label) { return label->text().toStdString(); }
};

TEST_F(MarketViewTest, RowsFollowTheSellersTurnOrderThenTheOrderOfOfferingWhateverThePrices) {
    // Boris offers first, yet Anna's row leads because she comes earlier in the turn order. Within
    // Boris's lots, 300000 stays ahead of the cheaper one, so price plays no part.
    const auto borisFirst = AssetLot(*boris, "булочная", 300000);
    const auto annaLot = AssetLot(*anna, "домик", 90000);
    const auto borisSecond = OpportunityLot(*boris, "киоск", 5000, 3);
    const auto sold = AssetLot(*boris, "грош", 10);
    sold->onTransit = true;  // bought: it waits for its seller's next turn
    OpenMarket();
    const auto rows = market().rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->lot, annaLot);
    EXPECT_EQ(rows[1]->lot, borisFirst);
    EXPECT_EQ(rows[2]->lot, borisSecond);
    // The sold lot is left out of the view's own lots as well, not just out of the rows.
    EXPECT_EQ(market().lots.size(), 3u);

    EXPECT_TRUE(rows[0]->typeCell()->font().bold());
    EXPECT_EQ(Cell(rows[0]->typeCell()), Localization::StringForKey("RealtySmall"));
    EXPECT_EQ(Cell(rows[0]->titleCell()), annaLot->card->title());
    EXPECT_EQ(Cell(rows[0]->sellerCell()), "Анна");
    EXPECT_EQ(Cell(rows[0]->priceCell()), Localization::units::CurrencyFormat(90000));
    EXPECT_EQ(Cell(rows[1]->typeCell()), Localization::StringForKey("BusinessSmall"));

    EXPECT_FALSE(rows[2]->typeCell()->font().bold());
    // The escape is a no-break space in UTF-8, which keeps the number and its unit on one line.
    // The literal ends right after it because a hex escape would swallow any hex digits that
    // followed.
    EXPECT_EQ(Cell(rows[2]->typeCell()),
              Localization::StringForKey("marketOpportunity") + " (3\xC2\xA0" + Localization::units::month() + ")");
    // The lot was given 5000, which is the mark-up alone. The row shows the full price to the
    // buyer, so the cost makes up the other 40000.
    EXPECT_EQ(Cell(rows[2]->priceCell()), Localization::units::CurrencyFormat(45000)) << "its cost and the mark-up";
}

TEST_F(MarketViewTest, AnEmptyOrAllSoldMarketListsNothingAndShowsItsTop) {
    OpenMarket();
    EXPECT_TRUE(market().rows().empty());
    ASSERT_NE(market().emptyNotice(), nullptr);
    // In Qt a widget is visible only if its parents are too, so this also needs the market to be
    // open.
    EXPECT_TRUE(market().emptyNotice()->isVisible()) << "an empty list says so";
    EXPECT_EQ(market().emptyNotice()->text(), RichText::FromModel(Localization::StringForKey("market_empty")));
    ui->ShowMarket();
    StepSeconds(0.6);
    AssetLot(*boris, "булочная", 300000)->onTransit = true;
    OpenMarket();
    EXPECT_TRUE(market().rows().empty());
    EXPECT_TRUE(market().emptyNotice()->isVisible());
    EXPECT_EQ(market().scroll()->verticalScrollBar()->value(), 0);
    // A lot for sale takes the notice's place.
    AssetLot(*boris, "домик", 90000);
    // Rebuilds the open list in place. The market stays on screen, so the notice is gone because
    // it was hidden itself.
    market().Setup(false);
    EXPECT_FALSE(market().emptyNotice()->isVisible());
}

TEST_F(MarketViewTest, ARebuildWhileHiddenLeavesTheListHiddenAndCurrent) {
    const auto lot = AssetLot(*boris, "булочная", 300000);
    // The market was never opened here: Setup refreshes the rows without showing anything, so the
    // list is already current when it opens.
    market().Setup(false);
    EXPECT_FALSE(market().isOn());
    EXPECT_FALSE(market().root()->isVisible());
    ASSERT_EQ(market().rows().size(), 1u);
    EXPECT_EQ(market().rows().front()->lot, lot);
}

TEST_F(MarketViewTest, ClickingARowOpensItsLotInTheCardWindow) {
    Prepare(*anna, 500000, 100);
    const auto lot = AssetLot(*boris, "булочная", 300000);
    OpenMarket();
    ASSERT_EQ(market().rows().size(), 1u);
    QTest::mouseClick(market().rows().front(), Qt::LeftButton);
    EXPECT_TRUE(cardWindow().isOn());
    // The window gets the lot as well as its card, so it can tell a purchase from a seller from an
    // ordinary offer.
    EXPECT_EQ(cardWindow().lot, lot);
    EXPECT_EQ(cardWindow().card, lot->card);
    EXPECT_TRUE(market().isOn()) << "the list stays open behind the lot";
}

}  // namespace
