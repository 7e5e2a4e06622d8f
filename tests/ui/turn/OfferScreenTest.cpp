/*
 * Drives the offered-card window and the choice dialog with simulated clicks and typing, then
 * checks both what the widgets show and what the game holds afterwards. The fixture loads the card
 * database, lists one stock and seats one player. A case then gives that player money and hours,
 * opens a card by its id and finds widgets by object name. Where a case must show that the window
 * lets the game go on, it pauses the game's queue first and later looks for it running again. A
 * parameterized suite at the end shows the same views at two screen sizes, checks that they fit
 * and saves pictures.
 */
#include "support/screens/ScreenFixture.h"
#include "support/screens/Screenshots.h"
#include "ui/turn/OfferCards.h"

#include "cards/CardsDeck.h"
#include "config/Localization.h"
#include "engine/Notices.h"
#include "engine/NotificationHub.h"
#include "engine/Subscription.h"
#include "game/GameManager.h"
#include "market/StockManager.h"
#include "player/CardOffer.h"
#include "player/MarketLot.h"
#include "tutorial/TutorialManager.h"
#include "ui/Draggable.h"
#include "ui/NumberFieldButtons.h"
#include "ui/RichText.h"
#include "ui/turn/BankView.h"
#include "ui/turn/ChoiceView.h"
#include "ui/turn/EventView.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <string>
#include <vector>

namespace {

// The offered-card window and the choice dialog on the window layer, played with clicks.
class OfferScreenTest : public ScreenFixture {
protected:
    // The base set-up runs first, and the card database is loaded before a card is looked up by
    // id. A failed load is a fatal failure in SetUp, so the test body is then skipped instead of
    // running on missing cards.
    void SetUp() override {
        ScreenFixture::SetUp();
        ASSERT_TRUE(CardsDeck::instance()->InitCardsData(OfferCards()));
        // The stock is a deep copy, so the history set on it stays off the card that the deck
        // hands out to Offer.
        auto gas = CardsDeck::instance()->GetCardByID("газ")->DeepCopy();
        // The size of the last entry acts as today's price: with 1000 in cash the slider case
        // below can reach 1000 / 120 = 8 whole shares.
        gas->stockHistory = {-100, -100, -120};
        StockManager::instance()->stockCards.push_back(gas);
        game = GameManager::instance();
        anna = Seat("Анна");
        game->state = GameState::Event;
    }
    // A new seat becomes current only when nobody is yet. Anna, seated in SetUp, therefore keeps
    // the turn when a case adds another player, and a case that wants the other one to act must
    // seat that player as current itself.
    Player* Seat(const std::string& name) {
        Player* seat = game->GetInstantiatedPlayer();
        seat->title = name;
        game->players.push_back(seat);
        if (!GameManager::CurrentPlayer())
            game->SeatAsCurrent(seat);
        return seat;
    }
    // The 0.6 seconds let the window finish opening before a case reads or clicks it. Each call
    // returns the same window object, so a reference kept from one offer shows the next offer's
    // state later on.
    EventView& Offer(const std::string& id) {
        ui->ShowEvent(CardsDeck::instance()->GetCardByID(id));
        StepSeconds(0.6);
        return *ui->eventView;
    }
    // Gives null when the view has no root yet, when no descendant has that name, or when the one
    // that has it is of another widget type. Callers that can't be sure assert on the result
    // before using it.
    template <class Widget>
    Widget* In(BaseView* view, const char* name) const {
        return view->root() ? view->root()->findChild<Widget*>(name) : nullptr;
    }
    template <class Widget>
    Widget* Event(const char* name) const {
        return In<Widget>(ui->eventView, name);
    }
    // Searches the window anew on each call, because a redraw may replace the buttons. Cases call
    // it again after a click and do not keep old pointers. The window must have been opened
    // before, as its root is used without a test for null.
    std::vector<QPushButton*> Options() const {
        std::vector<QPushButton*> buttons;
        for (QPushButton* button : ui->eventView->root()->findChildren<QPushButton*>("OptionButton"))
            buttons.push_back(button);
        return buttons;
    }
    // A failed assertion here leaves only this helper: the failure is recorded and the calling
    // test goes on. The button must be visible but need not be enabled, which lets a case press
    // one that is off and check that nothing happens.
    static void Click(QAbstractButton* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    GameManager* game = nullptr;
    Player* anna = nullptr;
};

// Follows one offer from opening to closing. OK is off until an option is chosen, the choice
// brings the option's marker and one row, and the game's queue resumes only after the fade and not
// at the click.
TEST_F(OfferScreenTest, AnOptionAndOkClickedTakeTheCardOnceTheWindowHasFaded) {
    PrepareSeat(*anna, 50000, 200);
    Offer("выбор");
    ASSERT_EQ(Options().size(), 2u);
    EXPECT_FALSE(Event<QPushButton>("okButton")->isEnabled());
    // With no red notice shown, OK is off here for want of a choice and not for want of money.
    EXPECT_FALSE(Event<QLabel>("redNotifObject")->isVisible());
    EXPECT_TRUE(ui->eventView->root()->findChildren<QWidget*>("Row").isEmpty());
    Click(Options()[0]);
    ASSERT_EQ(Options().size(), 2u);
    EXPECT_TRUE(Options()[0]->findChild<QLabel*>("Marker")->isVisible());
    EXPECT_FALSE(Options()[1]->findChild<QLabel*>("Marker")->isVisible());
    EXPECT_EQ(ui->eventView->root()->findChildren<QWidget*>("Row").size(), 1);
    QPushButton* ok = Event<QPushButton>("okButton");
    ASSERT_TRUE(ok->isEnabled());
    // Paused by hand, so that a running queue at the end can only be the window's doing.
    game->PauseQueue();
    Click(ok);
    // A second click while the window fades applies nothing.
    Click(ok);
    EXPECT_FALSE(game->QueueRuns());
    StepSeconds(0.6);
    EXPECT_TRUE(game->QueueRuns());
    // The option costs 100, and 50000 - 100 = 49900 shows it was charged once. Had the second
    // click counted as well, the sum would be lower.
    EXPECT_EQ(anna->money(), 49900);
    EXPECT_FALSE(ui->eventView->root()->isVisible());
}

// With 10000 in cash the card can't be paid for. OK is off and the notice says why, while cancel
// still works: it lets the queue go on and leaves the money as it was.
TEST_F(OfferScreenTest, AnUnaffordableCardShowsTheRedNoticeAndOffersTheDecline) {
    PrepareSeat(*anna, 10000, 200);
    Offer("абонемент");
    EXPECT_FALSE(Event<QPushButton>("okButton")->isEnabled());
    QLabel* red = Event<QLabel>("redNotifObject");
    EXPECT_TRUE(red->isVisible());
    // The label holds converted rich text, so the expected string goes through the same conversion
    // before the two are compared.
    EXPECT_EQ(red->text(), RichText::FromModel(Localization::StringForKey("card_noMoneyNoLoan")));
    game->PauseQueue();
    Click(Event<QPushButton>("cancelButton"));
    StepSeconds(0.6);
    EXPECT_TRUE(game->QueueRuns());
    EXPECT_EQ(anna->money(), 10000);
}

// The price is 120 a share. Five shares come to 5 * 120 = 600, which is the sum shown, and 1000 -
// 600 = 400 is the cash left.
TEST_F(OfferScreenTest, TheSliderMovedAndTheLongButtonClickedBuyTheSharesAtOnce) {
    PrepareSeat(*anna, 1000, 200);
    Offer("газ");
    EXPECT_FALSE(Event<QPushButton>("okButton")->isVisible());
    QSlider* slider = Event<QSlider>("stockCountSlider");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->maximum(), 8);
    slider->setValue(5);
    EXPECT_EQ(ui->eventView->stockCount, 5);
    EXPECT_EQ(Event<QLabel>("stockSumLabel")->text(), RichText::FromModel(Localization::units::CurrencyFormat(600)));
    game->PauseQueue();
    Click(Event<QPushButton>("stockUpButton"));
    // No time is stepped between the click and this check: buying shares resumes the queue at
    // once, unlike OK on an ordinary card, which waits for the fade.
    EXPECT_TRUE(game->QueueRuns());
    EXPECT_EQ(anna->money(), 400);
}

TEST_F(OfferScreenTest, SellIsOfferedOnlyWhereTheOfferCanBePutOnTheMarket) {
    Seat("Борис");
    PrepareSeat(*anna, 500000, 200);
    // A bill, a happening and a job cannot be put on the market: no Sell that opens nothing.
    for (const char* id : {"подписка", "ремонт", "инженер", "сосед"}) {
        Offer(id);
        EXPECT_FALSE(Event<QPushButton>("marketButton")->isVisible()) << id;
        // The offer is put away before the next id is opened, so the button read in each round
        // belongs to the card just shown.
        ui->eventView->ForceHide();
        StepFrames(1);
    }
    for (const char* id : {"мастерская", "гараж"}) {
        Offer(id);
        QPushButton* sell = Event<QPushButton>("marketButton");
        ASSERT_TRUE(sell->isVisible()) << id;
        ASSERT_TRUE(sell->isEnabled()) << id;
        Click(sell);
        EXPECT_TRUE(Event<QWidget>("sellGroup")->isVisible()) << id;
        EXPECT_TRUE(Event<QPushButton>("confirmButton")->isVisible()) << id;
        ui->eventView->ForceHide();
        StepFrames(1);
    }
}

// Goes through the whole sale: the panel is hidden until Sell is pressed, confirm is on with the
// price first proposed, off at 0 and on again at a positive sum. Confirming then makes one lot at
// the price in the field.
TEST_F(OfferScreenTest, AMarkUpTypedAndConfirmedPutsTheOfferOnTheMarket) {
    Seat("Борис");
    PrepareSeat(*anna, 500000, 200);
    Offer("мастерская");
    EXPECT_FALSE(Event<QWidget>("marketPanel")->isVisible());
    Click(Event<QPushButton>("marketButton"));
    EXPECT_TRUE(Event<QWidget>("marketPanel")->isVisible());
    auto* field = Event<NumberFieldButtons>("marketPriceField");
    ASSERT_NE(field, nullptr);
    QPushButton* confirm = Event<QPushButton>("confirmButton");
    EXPECT_TRUE(confirm->isEnabled());
    // The field is emptied first, as typed digits would otherwise join the number already there.
    // Return then ends the entry, and confirm is judged on the new value.
    field->textField()->clear();
    QTest::keyClicks(field->textField(), "0");
    QTest::keyClick(field->textField(), Qt::Key_Return);
    EXPECT_FALSE(confirm->isEnabled());
    field->textField()->clear();
    QTest::keyClicks(field->textField(), "700");
    QTest::keyClick(field->textField(), Qt::Key_Return);
    ASSERT_TRUE(confirm->isEnabled());
    // The price is read back from the field and not assumed to be 700, so the comparison with the
    // lot holds whatever the field makes of the typed digits.
    const int64_t markup = field->Value();
    EXPECT_GT(markup, 0);
    game->PauseQueue();
    Click(confirm);
    // The lot exists straight after the click. The queue is looked at only after the time the
    // window needs to fade.
    ASSERT_EQ(anna->lots.size(), 1u);
    EXPECT_EQ(anna->lots.front()->price, markup);
    StepSeconds(0.6);
    EXPECT_TRUE(game->QueueRuns());
}

// Covers both ways of leaving an offer with the bank open: after OK the bank stays, after cancel
// it goes.
TEST_F(OfferScreenTest, TheBankButtonTogglesTheBankOkLeavesItOpenCancelClosesIt) {
    PrepareSeat(*anna, 10000, 200);
    Offer("ремонт");
    QPushButton* bank = Event<QPushButton>("bankButton");
    Click(bank);
    EXPECT_TRUE(ui->bankView->isOn());
    Click(bank);
    EXPECT_FALSE(ui->bankView->isOn());
    Click(bank);
    Click(Event<QPushButton>("okButton"));
    EXPECT_TRUE(ui->bankView->isOn());
    StepSeconds(0.6);
    // OK left the bank open, and its button is a toggle. Without this the press below would close
    // the bank, and the last check would pass without cancel having done anything.
    ui->bankView->ForceHide();
    Offer("абонемент");
    Click(Event<QPushButton>("bankButton"));
    Click(Event<QPushButton>("cancelButton"));
    EXPECT_FALSE(ui->bankView->isOn());
}

TEST_F(OfferScreenTest, DuringTheTutorialTheBankButtonStopsTheDragAndOkStartsItAgain) {
    PrepareSeat(*anna, 10000, 200);
    Offer("ремонт");
    // Tutorial mode is turned on only after the offer is open, so the window opens in the ordinary
    // way and its drag starts out on.
    TutorialManager::TutorialEnabled = true;
    Draggable* drag = ui->eventView->gameObject()->getComponent<Draggable>();
    ASSERT_NE(drag, nullptr);
    ASSERT_TRUE(drag->isOn());
    Click(Event<QPushButton>("bankButton"));
    EXPECT_FALSE(drag->isOn());
    EXPECT_TRUE(ui->bankView->isOn());
    // With the bank open a press does nothing.
    Click(Event<QPushButton>("bankButton"));
    EXPECT_TRUE(ui->bankView->isOn());
    Click(Event<QPushButton>("okButton"));
    EXPECT_TRUE(drag->isOn());
    // The flag is static and outlives the test object, so it is put back by hand.
    TutorialManager::TutorialEnabled = false;
}

// The cash goes from 10000 to 100000 while the window is open. No frame is stepped before the
// checks, so the redraw has to come with the change of money itself.
TEST_F(OfferScreenTest, AChangeOfCashRedrawsTheOpenWindow) {
    PrepareSeat(*anna, 10000, 200);
    Offer("абонемент");
    ASSERT_FALSE(Event<QPushButton>("okButton")->isEnabled());
    anna->moneyOp(90000, false);
    EXPECT_TRUE(Event<QPushButton>("okButton")->isEnabled());
    EXPECT_FALSE(Event<QLabel>("redNotifObject")->isVisible());
}

// Compares widget pointers and not their contents: a redraw with nothing new to show must keep the
// very same objects. The check that rows exist matters, since two empty lists would be equal too.
TEST_F(OfferScreenTest, ARedrawThatChangesNothingKeepsTheRowsAndOptionsItShows) {
    PrepareSeat(*anna, 500000, 200);
    Offer("выбор");
    Click(Options()[0]);
    const QList<QWidget*> rows = ui->eventView->root()->findChildren<QWidget*>("Row");
    const std::vector<QPushButton*> options = Options();
    ASSERT_FALSE(rows.isEmpty());
    anna->moneyOp(1000, false);
    StepFrames(1);
    EXPECT_EQ(ui->eventView->root()->findChildren<QWidget*>("Row"), rows);
    EXPECT_EQ(Options(), options);
    Click(Options()[1]);
    EXPECT_TRUE(Options()[1]->findChild<QLabel*>("Marker")->isVisible()) << "a new choice is drawn";
}

TEST_F(OfferScreenTest, AnOpponentsOfferLeavesTheFaceOfTheLastOfferShownAsItWas) {
    PrepareSeat(*anna, 500000, 200);
    // The window is opened and declined once, so that it has a face and a card which the
    // opponent's later offer could wrongly overwrite.
    EventView& window = Offer("абонемент");
    window.Cancel();
    StepSeconds(0.6);
    QLabel* title = Event<QLabel>("title");
    ASSERT_NE(title, nullptr);
    const QString shown = title->text();
    Player* boris = Seat("Борис");
    boris->isBot = true;
    PrepareSeat(*boris, 500000, 200);
    // The offer below goes to whoever is current, so the opponent has to be given the turn first.
    game->SeatAsCurrent(boris);
    // Realty has risen by a third since the party began.
    auto realty = CardsDeck::instance()->GetCardByID("газ")->DeepCopy();
    // From 300 to 400 is a rise of 100 / 300, about 0.33, which clears the 0.3 asserted below.
    realty->stockHistory = {-300, -300, -400};
    StockManager::instance()->realty = realty;
    ASSERT_GT(StockManager::realtyBonus(), 0.3f);
    std::vector<float> takenBonuses;
    // Notes the realty bonus each time this opponent takes this very card. Comparing the list with
    // a single value at the end also proves that the card was taken exactly once. The subscription
    // is kept in a named local so that it lives until the test ends.
    const Subscription taken = NotificationHub::Global().Subscribe<CardTaken>([&](const CardTaken& notice) {
        if (&notice.player == boris && notice.card && notice.card->id() == "гараж")
            takenBonuses.push_back(notice.card->bonusRealty);
    });
    CardOffer::ToCurrentSeat(CardsDeck::instance()->GetCardByID("гараж"));
    StepFrames(1);
    EXPECT_FALSE(ui->eventView->root()->isVisible());
    EXPECT_EQ(title->text(), shown);
    EXPECT_EQ(window.card->id(), "абонемент");
    // The opponent weighs the realty offer at today's realty bonus, as a human is shown it.
    EXPECT_EQ(takenBonuses, std::vector<float>{StockManager::realtyBonus()});
}

// A choice of kind and a choice of size share one dialog. The first button turns Income into
// Business in place, and cancel from there goes one level back with the dialog still open.
TEST_F(OfferScreenTest, TheChoiceDialogTurnsIntoASizeAndBackAndLocksAKindBeingStudied) {
    ui->ShowChoice(ChoiceType::Income);
    StepSeconds(0.6);
    ChoiceView* choice = ui->choiceView;
    QLabel* title = In<QLabel>(choice, "title");
    EXPECT_EQ(title->text(), RichText::FromModel(Localization::StringForKey("choice_opportunity")));
    Click(In<QPushButton>(choice, "button1"));
    EXPECT_EQ(choice->DialogChoiceType(), ChoiceType::Business);
    EXPECT_EQ(title->text(), RichText::FromModel(Localization::StringForKey("choice_business")));
    Click(In<QPushButton>(choice, "cancelButton"));
    EXPECT_EQ(choice->DialogChoiceType(), ChoiceType::Income);
    EXPECT_TRUE(choice->isOn());
    choice->ForceHide();

    auto course = std::make_shared<Card>("курс");
    course->category = CardCategory::Workshop;
    DelayedEvent pending;
    // The held course still has a delayed event to come, which is what makes it count as being
    // studied. The second button is locked for it and the first stays free.
    pending.delay = 2;
    course->delayed.push_back(pending);
    anna->decks[CategoryIndex(CardCategory::Workshop)].Add(course);
    ui->ShowChoice(ChoiceType::Education);
    StepSeconds(0.6);
    EXPECT_TRUE(In<QLabel>(choice, "blockIcon2")->isVisible());
    EXPECT_FALSE(In<QPushButton>(choice, "button2")->isEnabled());
    EXPECT_FALSE(In<QLabel>(choice, "blockIcon1")->isVisible());
}

struct ScreenSize {
    int width;
    int height;
};

// Takes over the set-up and helpers of the class above. Its cases are not run again per size, as
// they belong to that class and not to this one.
class OfferScreenshotsTest : public OfferScreenTest, public testing::WithParamInterface<ScreenSize> {};

TEST_P(OfferScreenshotsTest, OffersAndChoicesFitTheLayer) {
    const ScreenSize size = GetParam();
    SetScreenSize(size.width, size.height);
    Seat("Борис");
    PrepareSeat(*anna, 120000, 200);
    const std::string suffix = "_" + std::to_string(size.width) + "x" + std::to_string(size.height);
    // Checks that the view is visible and lies within the canvas, saves it as, say,
    // EventView_stock_1024x600, and hides it so that the next view starts from a clear screen. An
    // assertion that fails in here ends this one shot and not the test.
    const auto shot = [&](BaseView* view, const std::string& name) {
        SCOPED_TRACE(name);
        ASSERT_NE(view->root(), nullptr);
        EXPECT_TRUE(view->root()->isVisible());
        EXPECT_TRUE(canvas().rect().contains(view->root()->geometry()));
        EXPECT_TRUE(SaveScreenshot(canvas(), name + suffix));
        view->ForceHide();
    };
    Offer("франшиза").OptionSelected(1);
    shot(ui->eventView, "EventView_businessOptions");
    Offer("газ");
    shot(ui->eventView, "EventView_stock");
    Offer("абонемент");
    // The money is cut while the window is open, so the picture shows an offer that was affordable
    // at 120000 and no longer is at 10000. The shots after it are taken with the smaller sum.
    PrepareSeat(*anna, 10000, 200);
    shot(ui->eventView, "EventView_unaffordable");
    Offer("яхта");
    shot(ui->eventView, "EventView_dream");
    for (const auto& [type, name] :
         std::vector<std::pair<ChoiceType, std::string>>{{ChoiceType::Education, "education"},
                                                         {ChoiceType::Income, "income"},
                                                         {ChoiceType::Business, "business"},
                                                         {ChoiceType::Realty, "realty"}}) {
        ui->ShowChoice(type);
        StepSeconds(0.6);
        shot(ui->choiceView, "ChoiceView_" + name);
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, OfferScreenshotsTest,
                         testing::Values(ScreenSize{1024, 600}, ScreenSize{1920, 1080}),
                         [](const testing::TestParamInfo<ScreenSize>& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // differ within a suite, which a form such as 1024x600 satisfies.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
