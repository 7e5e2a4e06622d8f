/*
 * Opens the stock window in a party of one player and drives it by ShowStock, typed keys and mouse
 * clicks, then checks the window's state, the player's money and the deck. A holding is a card of
 * its own, made from a market stock and put into the player's stock deck. Prices are therefore set
 * on the market card, and count and direction on the holding. The screenshot cases reuse the same
 * fixture at several screen sizes.
 */
#include "support/StockHolding.h"
#include "support/screens/ScreenFixture.h"
#include "support/screens/Screenshots.h"

#include "cards/CardsDeck.h"
#include "config/Localization.h"
#include "game/GameManager.h"
#include "market/StockManager.h"
#include "player/Player.h"
#include "ui/GraphView.h"
#include "ui/NumberFieldButtons.h"
#include "ui/turn/StockView.h"
#include "utils/Helpers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>

namespace {

class StockViewTest : public ScreenFixture {
protected:
    void SetUp() override {
        // The base comes first, since the instances used below are taken after it has prepared the
        // screen. The player also gets a character before joining the party.
        ScreenFixture::SetUp();
        game = GameManager::instance();
        Player* player = game->GetInstantiatedPlayer();
        player->SetupFromCharacterCard(CardsDeck::instance()->characterCards.at(0), 0);
        game->SetupParty({player}, nullptr);
        StepFrames(2);
        market = StockManager::instance();
        // Any stock of the packaged market but the realty index.
        for (const auto& stock : market->stockCards)
            if (!gold && stock != market->realty)
                gold = stock;
        ASSERT_NE(gold, nullptr);
    }
    Player* Current() const { return GameManager::CurrentPlayer(); }
    // A holding of the market stock, as a purchase makes it.
    std::shared_ptr<Card> Hold(const std::shared_ptr<Card>& stock, int32_t count, int32_t paidPerShare,
                               bool shortPosition, const std::string& suffix) {
        auto held = StockHolding(*stock, count, paidPerShare, shortPosition, suffix);
        // The deck and the caller share one card, so a test can change the holding later and the
        // window works with the changed card.
        Current()->decks[CategoryIndex(CardCategory::Stock)].Add(held);
        return held;
    }
    StockView& view() const { return *ui->stockView; }
    void TypeCount(const QString& text) {
        QLineEdit* field = view().countField()->textField();
        // Selecting first makes the keys replace the old number instead of adding to it. Key
        // clicks raise textEdited as real typing does, which setText would not.
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    GameManager* game = nullptr;
    StockManager* market = nullptr;
    std::shared_ptr<Card> gold;
};

TEST_F(StockViewTest, FromTheHudTheFirstStockShowsAndAHeldStockOpensOnItsHolding) {
    ui->ShowStock(nullptr);
    EXPECT_EQ(view().selectedIndex, 0);
    EXPECT_EQ(view().selectedCard, market->stockCards.front());
    EXPECT_FALSE(view().sellPanelShown);
    EXPECT_EQ(view().rows().size(), market->stockCards.size());
    ui->ShowStock(nullptr);  // the HUD button again closes it
    StepSeconds(0.6);
    EXPECT_FALSE(view().isOn());

    Hold(gold, 10, 100, false, "AAAA0001");
    const auto second = Hold(gold, 20, 120, false, "AAAA0002");
    ui->ShowStock(second);
    // The selected card is the market's stock even though a holding was asked for; the holding
    // itself becomes playerCard. It is the second one of this stock, hence index 1 in the
    // dropdown, and the count starts at all of its 20 shares.
    EXPECT_EQ(view().selectedCard, gold);
    EXPECT_TRUE(view().sellPanelShown);
    EXPECT_EQ(view().playerCard, second);
    EXPECT_EQ(view().dropdown()->currentIndex(), 1);
    EXPECT_EQ(view().countField()->textField()->text(), "20");
    EXPECT_TRUE(view().rows()[static_cast<std::size_t>(view().selectedIndex)]->property("selected").toBool());
}

TEST_F(StockViewTest, TheRealtyIndexShowsItsFactorInPercent) {
    ASSERT_NE(market->realty, nullptr);
    ui->ShowStock(market->realty);
    EXPECT_EQ(view().selectedCard, market->realty);
    EXPECT_EQ(view().titleText, market->realty->title() + ": " + Helpers::PercentText(StockManager::realtyFactor()));
    EXPECT_FALSE(view().sellPanelShown);
}

TEST_F(StockViewTest, TheCountIsClampedAndTheSellButtonShowsWhetherTheSaleLoses) {
    const auto longHolding = Hold(gold, 50, 100, false, "LONG0001");
    ui->ShowStock(longHolding);
    TypeCount("80");
    EXPECT_EQ(view().countField()->textField()->text(), "50");
    // The holding was made at 100 a share. A long one loses when the market is lower, at 90, and a
    // short one when it is higher, at 110.
    const struct Case {
        bool shortPosition;
        int32_t marketPrice;
        bool loses;
    } cases[] = {{false, 90, true}, {false, 110, false}, {true, 90, false}, {true, 110, true}};
    for (const Case& c : cases) {
        longHolding->shortPosition = c.shortPosition;
        // Prices are stored as negative amounts, so 90 a share is set as -90. The change is made
        // on the cards behind the window's back, so the recount is called by hand.
        gold->setPrice(-c.marketPrice);
        view().SellStockCountChanged();
        EXPECT_EQ(view().sellLoses, c.loses) << c.shortPosition << " at " << c.marketPrice;
        EXPECT_TRUE(view().sellButton()->isEnabled());
    }
    TypeCount("0");
    EXPECT_FALSE(view().sellButton()->isEnabled());
}

TEST_F(StockViewTest, DigitsBeyondTheFieldsLimitBecomeAllNinesAndLargeHoldingsAddIn64Bits) {
    // The holding is worth 100,000,000 * 50,000 = 5,000,000,000,000, far beyond 32 bits, and even
    // the 999,999 shares that fit the field come to 49,999,950,000. In the expected values one
    // factor is int64_t, so the product is computed in 64 bits.
    const auto big = Hold(gold, 100'000'000, 50'000, false, "BIG00001");
    gold->setPrice(-50'000);
    ui->ShowStock(big);
    EXPECT_EQ(view().countField()->textField()->text(), "999999");
    EXPECT_EQ(view().sellSumText, Localization::units::CurrencyFormat(int64_t{999'999} * 50'000));
    EXPECT_NE(view().holdingTexts.at(0).find(Localization::units::CurrencyFormat(int64_t{100'000'000} * 50'000)),
              std::string::npos);
}

TEST_F(StockViewTest, SellingPartKeepsTheHoldingInViewAndSellingAllClosesTheWindow) {
    const auto holding = Hold(gold, 50, 100, false, "SELL0001");
    gold->setPrice(-100);
    ui->ShowStock(holding);
    StepSeconds(0.6);
    const int64_t before = Current()->money();
    TypeCount("10");
    QTest::mouseClick(view().sellButton(), Qt::LeftButton);
    // Ten shares at 100 bring 1000 and leave 40 of the 50.
    EXPECT_EQ(Current()->money(), before + 1000);
    EXPECT_EQ(holding->stockCount, 40);
    EXPECT_TRUE(view().isOn());
    EXPECT_EQ(view().playerCard, holding);

    // A press before the edit ends, with more typed than is held, sells what is held.
    view().countField()->textField()->setText("80");
    QTest::mouseClick(view().sellButton(), Qt::LeftButton);
    // Only 40 of the typed 80 are left to sell: 1000 + 40 * 100 = 5000. With the holding gone, the
    // window closes and the card leaves the deck.
    EXPECT_EQ(Current()->money(), before + 5000);
    EXPECT_FALSE(view().isOn());
    EXPECT_FALSE(Current()->HasCard(holding->id()));
}

struct ScreenSize {
    int width, height;
};
// The parameter comes through WithParamInterface, because TestWithParam would bring in
// testing::Test a second time beside the fixture's own.
class StockViewScreenshots : public StockViewTest, public testing::WithParamInterface<ScreenSize> {};

TEST_P(StockViewScreenshots, LongAndShortHoldingsAndTheRealtyIndexFitTheLayer) {
    SetScreenSize(GetParam().width, GetParam().height);
    // Thirty monthly updates take the market away from its starting state before the window is
    // shown.
    for (int month = 0; month < 30; ++month)
        market->MonthlyUpdate();
    Hold(gold, 40, 90, false, "SHOT0001");
    const auto shortHolding = Hold(gold, 15, 130, true, "SHOT0002");
    shortHolding->duration = 3;
    const std::string size = std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    ui->ShowStock(shortHolding);
    StepSeconds(0.6);
    EXPECT_TRUE(canvas().rect().contains(view().root()->geometry()));
    EXPECT_TRUE(SaveScreenshot(canvas(), "StockView_holdings_" + size));
    // A call with no stock closes the open window, so the realty index is then opened afresh,
    // after the close has had 0.6 s to finish.
    ui->ShowStock(nullptr);
    StepSeconds(0.6);
    ui->ShowStock(market->realty);
    StepSeconds(0.6);
    EXPECT_TRUE(SaveScreenshot(canvas(), "StockView_realty_" + size));
}

INSTANTIATE_TEST_SUITE_P(Sizes, StockViewScreenshots,
                         testing::Values(ScreenSize{1024, 600}, ScreenSize{1280, 720}, ScreenSize{1920, 1080}));

}  // namespace
