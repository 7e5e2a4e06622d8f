/*
 * Plays a two-human party on a real widget canvas and answers the offered cards with mouse clicks,
 * until a card with options has been accepted. The deck is the flow cards with the groceries
 * rewritten to offer two options. Each pass of the loop waits for the offer window, picks an
 * option if there is one, then presses a button that can be pressed. The accepted option must then
 * lead to a booking, a held card and a change of player.
 */
#include "FlowCards.h"
#include "PartyFixture.h"

#include "ui/turn/EventView.h"

#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <memory>
#include <string>

namespace {

constexpr const char* kCharacters = R"({
    "анна": {"UID": 1, "title": {"ru": "Анна", "en": "Anna"}, "money": 150000, "avatar": "1", "cell": 1, "age": 29,
             "dream": "яхта", "gameDifficulty": "Medium", "cards": ["инженер"]},
    "борис": {"UID": 2, "title": {"ru": "Борис", "en": "Boris"}, "money": 120000, "avatar": "2", "cell": 4, "age": 35,
              "dream": "яхта", "gameDifficulty": "Medium", "cards": ["повар"]}
})";

// The flow cards, the groceries offered as a choice that stays in the holdings (so that taking it
// is booked).
std::string CardsWithOptions() {
    std::string cards = FlowCards();
    const std::string groceries =
        R"("продукты": {"title": {"ru": "Продукты", "en": "Groceries"}, "price": -1000, "duration": 0, "reject": true})";
    // The search needs the exact text, spacing included; when it is not found, the deck is
    // returned unchanged.
    const std::size_t at = cards.find(groceries);
    if (at != std::string::npos)
        cards.replace(at, groceries.size(),
                      R"("продукты": {"title": {"ru": "Продукты", "en": "Groceries"}, "duration": 12, "options": [
                          {"title": {"ru": "Рынок", "en": "Market"}, "price": -500, "income": -100},
                          {"title": {"ru": "Супермаркет", "en": "Supermarket"}, "price": -1000, "income": -200}]})");
    return cards;
}

// A whole party on the window layer: the offered card answered by clicks on its face.
class OfferScreenFlowTest : public PartyFixture {
protected:
    void TearDown() override {
        // The fixture is torn down while the canvas still exists, and UIManager drops its raw
        // pointer before the canvas is destroyed.
        PartyFixture::TearDown();
        UIManager::SetCanvas(nullptr);
        canvas_.reset();
    }
    void StartOnScreen() {
        canvas_ = std::make_unique<QWidget>();
        canvas_->setFixedSize(1280, 720);
        // Qt reports a widget as visible only if its ancestors are too, so the canvas is shown
        // before any button on it is tested.
        canvas_->show();
        UIManager::SetCanvas(canvas_.get());
        StartParty({0, 1});
    }
    QWidget* Face() const { return ui->eventView->root(); }
    static bool Pressable(const QPushButton* button) { return button && button->isVisible() && button->isEnabled(); }

    std::unique_ptr<QWidget> canvas_;
};

TEST_F(OfferScreenFlowTest, AHumanAnswersADrawnCardByClicksAndTheTurnEnds) {
    WriteResources(CardsWithOptions(), kCharacters);
    StartOnScreen();
    bool optionTaken = false;
    for (int offer = 0; offer < 40 && !optionTaken; ++offer) {
        ASSERT_TRUE(StepUntil([this] { return ui->eventView->isOn() && Face() && Face()->isVisible(); }, 6000));
        Player* taker = GameManager::CurrentPlayer();
        // Copied, because the id is still needed after the turn has passed on.
        const std::string id = ui->eventView->card->id();
        const auto options = Face()->findChildren<QPushButton*>("OptionButton");
        if (!options.isEmpty() && Pressable(options.front()))
            QTest::mouseClick(options.front(), Qt::LeftButton);
        // The buttons are looked up and tested after the option click, so their state reflects the
        // choice.
        auto* ok = Face()->findChild<QPushButton*>("okButton");
        auto* cancel = Face()->findChild<QPushButton*>("cancelButton");
        auto* stock = Face()->findChild<QPushButton*>("stockUpButton");
        ASSERT_TRUE(Pressable(ok) || Pressable(cancel) || Pressable(stock)) << id;
        const bool accepted = Pressable(ok);
        // Accepting comes first, then the stock button, then cancel; with ok disabled and stock
        // enabled, stock is clicked and the loop moves on to another offer.
        QTest::mouseClick(accepted ? ok : Pressable(stock) ? stock : cancel, Qt::LeftButton);
        optionTaken = accepted && !options.isEmpty();
        if (!optionTaken)
            continue;
        const int32_t bookings = answered["booking"];
        ASSERT_TRUE(StepUntil([this, taker] { return GameManager::CurrentPlayer() != taker; }, 6000));
        EXPECT_GT(answered["booking"], bookings);
        EXPECT_TRUE(taker->HasCard(id));
        // Both counters must still be zero, earlier offers included, so no scripted answer stood
        // in for a click.
        EXPECT_EQ(answered["offerTaken"] + answered["offerDeclined"], 0) << "every offer was answered on screen";
    }
    EXPECT_TRUE(optionTaken);
}

}  // namespace
