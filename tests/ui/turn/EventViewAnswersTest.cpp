/*
 * Answers an offered card in each way the window allows and follows the result in the player's
 * money, cards, loans and lots, in the log and in the game queue. A test prepares the player,
 * offers a card and calls the answer directly on the window. Most effects are read once the fade
 * has run, because the queue stays paused until then except after a share purchase. The queue is
 * paused by hand first, so that its running again proves the answer released it.
 */
#include "ui/turn/OfferFixture.h"
#include "ui/tutorial/TutorialGuide.h"

#include "cards/CardVars.h"
#include "cards/CardsDeck.h"
#include "cards/LanguageTexts.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "player/CardOffer.h"
#include "player/LogManager.h"
#include "player/MarketLot.h"
#include "player/PlayerVars.h"
#include "player/TemplateText.h"
#include "tutorial/TutorialManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

class EventViewAnswersTest : public OfferFixture {
protected:
    void SetUp() override {
        OfferFixture::SetUp();
        game->state = GameState::Event;
    }
    // Half a second of frames, the fade of a window.
    static void Fade() { Frames(20); }
    // Line breaks separate the lines and do not end them, hence the added one: two lines hold one
    // break. An empty log would otherwise count as one line.
    std::size_t LogLines() const {
        return log->text().empty() ? 0 : std::count(log->text().begin(), log->text().end(), '\n') + 1;
    }
};

TEST_F(EventViewAnswersTest, OkCancelAndTheResaleGiveTheQueueBackAfterTheFadeAPurchaseAtOnce) {
    // A second player, because a resale needs somebody to sell to.
    Seat("Борис");
    Prepare(*anna, 500000, 200);
    for (const char* answer : {"ok", "cancel", "resale", "stock"}) {
        SCOPED_TRACE(answer);
        EventView& window = Offer(std::string(answer) == "stock" ? "газ" : "мастерская");
        game->PauseQueue();
        const std::string chosen = answer;
        if (chosen == "ok")
            window.Ok();
        else if (chosen == "cancel")
            window.Cancel();
        else if (chosen == "resale")
            window.ConfirmSell();
        else
            window.BuyStock(false);
        // Buying shares releases the queue at once. The other answers keep it paused through 19
        // frames of the fade and release it on the twentieth.
        EXPECT_EQ(game->QueueRuns(), chosen == "stock");
        Frames(19);
        EXPECT_EQ(game->QueueRuns(), chosen == "stock");
        Frames(1);
        EXPECT_TRUE(game->QueueRuns());
        EXPECT_FALSE(window.isOn());
        // Paused once more after the window is gone. Forty further frames must not release it,
        // which shows that an answer gives the queue back a single time.
        game->PauseQueue();
        Frames(40);
        EXPECT_FALSE(game->QueueRuns());
    }
}

TEST_F(EventViewAnswersTest, ASecondPressInTheFadeAppliesNothingAndTellsTheTutorialNothing) {
    Prepare(*anna, 500000, 200);
    TutorialManager* tutorial = managers->addComponent<TutorialManager>();
    managers->addComponent<TutorialGuide>();
    TutorialManager::TutorialEnabled = true;
    EventView& window = Offer("ремонт");
    window.Ok();
    EXPECT_EQ(tutorial->lastClick, -1);
    // A marker that differs from the -1 the first answer wrote; if it survives the five calls
    // below, none of them reported a click.
    tutorial->lastClick = -2;
    window.Ok();
    window.Cancel();
    window.OptionSelected(0);
    window.BuyStock(false);
    window.ConfirmSell();
    EXPECT_EQ(tutorial->lastClick, -2);
    Fade();
    // Paid once.
    EXPECT_EQ(anna->money(), 450000);
    TutorialManager::TutorialEnabled = false;
}

// One acceptance by the current player charges all three seats 1,000 and gives each the card,
// taking them from 10,000 to 9,000.
TEST_F(EventViewAnswersTest, ACardForAllPlayersIsPaidAndTakenByEveryone) {
    Player* boris = Seat("Борис");
    Player* vera = Seat("Вера");
    for (Player* seat : {anna, boris, vera})
        Prepare(*seat, 10000, 200);
    Offer("подписка").Ok();
    Fade();
    for (Player* seat : {anna, boris, vera}) {
        SCOPED_TRACE(seat->title);
        EXPECT_EQ(seat->money(), 9000);
        EXPECT_TRUE(seat->HasCard("подписка"));
    }
}

TEST_F(EventViewAnswersTest, AcceptingWhatTheCashDoesNotCoverTakesTheSmallestCoveringLoanFirst) {
    Hold(*anna, "сторож");
    Prepare(*anna, 10000, 200);
    EventView& window = Offer("ремонт");
    // Read before accepting, since the loan taken there would change the limits. The assertion
    // makes sure that the player's earnings allow a covering loan at all.
    const int32_t least = anna->MinAllowedLoanForCard(window.card.get(), 0);
    ASSERT_LE(least, anna->MaxAllowedLoanForCard(window.card.get(), 0));
    window.Ok();
    Fade();
    EXPECT_TRUE(anna->HasLoanForCard(window.card.get()));
    // The 40,000 short are borrowed, no more than one loan step beyond.
    EXPECT_GE(anna->money(), 0);
    EXPECT_LT(anna->money(), 10000);
}

TEST_F(EventViewAnswersTest, ALoanTheCashFlowCannotCarryIsCappedAndTheCardStillPaid) {
    Hold(*anna, "курьер");
    Prepare(*anna, 10000, 200);
    EventView& window = Offer("ремонт");
    // Here the income is too small for the missing 40,000. The player still pays the full 50,000
    // and ends below zero; a negative limit counts as no loan, hence the floor of 0 in the
    // expected sum.
    const int32_t most = anna->MaxAllowedLoanForCard(window.card.get(), 0);
    ASSERT_LT(most, 40000);
    window.Ok();
    Fade();
    EXPECT_EQ(anna->money(), 10000 + int64_t{std::max(most, 0)} - 50000);
}

// The job is found by the id given to setRemove. The dismissal card itself is used up and does not
// stay with the player.
TEST_F(EventViewAnswersTest, TheDismissalTakesTheNamedJobAndNothingElse) {
    Hold(*anna, "инженер");
    Prepare(*anna, 10000, 200);
    auto fired = MakeCard(CardCategory::Work, "@fired");
    fired->setRemove("инженер");
    fired->setPrice(-5000);
    ui->ShowEvent(fired);
    game->PauseQueue();
    ui->eventView->Ok();
    Fade();
    EXPECT_FALSE(anna->HasCard("инженер"));
    EXPECT_FALSE(anna->HasCard("@fired"));
    EXPECT_TRUE(game->QueueRuns());
}

TEST_F(EventViewAnswersTest, ADismissalWithoutTheJobOnlyResumesTheQueue) {
    Prepare(*anna, 10000, 200);
    auto fired = MakeCard(CardCategory::Work, "@fired");
    fired->setRemove("инженер");
    fired->setPrice(-5000);
    ui->ShowEvent(fired);
    // Log and money are compared with their state before the answer: without the named job the
    // 5,000 is not charged and no line is written.
    const std::string before = log->text();
    game->PauseQueue();
    ui->eventView->Ok();
    Fade();
    EXPECT_EQ(anna->money(), 10000);
    EXPECT_FALSE(anna->HasCard("@fired"));
    EXPECT_EQ(log->text(), before);
    EXPECT_TRUE(game->QueueRuns());
}

TEST_F(EventViewAnswersTest, AMonthCardThatBringsAPromotionIsPaidAndLoggedOnceAsItself) {
    Hold(*anna, "инженер");
    Prepare(*anna, 10000, 400);
    auto month = MakeCard(CardCategory::Month, "январь");
    month->setPrice(5000);
    month->SetLogTakedDict(NewLanguageTexts(LanguageTexts{{"ru", "премия за январь"}, {"en", "премия за январь"}}));
    // The card's action offers a promotion while the card itself is still being answered. Payment
    // and log line must belong to the month card: 10,000 and 5,000 make 15,000.
    month->action = CardsDeck::DelegateParse("повысить");
    ui->ShowEvent(month);
    ui->eventView->Ok();
    Fade();
    // The promotion waits in the window for the player's answer.
    ASSERT_TRUE(ui->eventView->isOn());
    EXPECT_EQ(ui->eventView->card->id(), "сторож");
    EXPECT_EQ(anna->money(), 15000);
    const std::string& text = log->text();
    // The second search starts just behind the first hit, so a repeated line would be found.
    const std::size_t first = text.find("премия за январь");
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_EQ(text.find("премия за январь", first + 1), std::string::npos) << text;
}

struct LogCase {
    const char* card;
    // The text key of the line, "" for the card's own line, none for no line.
    const char* key;
};

// Runs the test below once for each kind of card, on the same fixture.
class EventViewLogTest : public EventViewAnswersTest, public testing::WithParamInterface<LogCase> {};

TEST_P(EventViewLogTest, AcceptingLogsTheCardsOwnLineOrTheLineOfItsKind) {
    // Enough for every offer, short of the first-million achievement and its own log line.
    Prepare(*anna, 900000, 400);
    // Counted after the player is prepared, so that the difference comes from the offer and its
    // acceptance.
    const std::size_t before = LogLines();
    EventView& window = Offer(GetParam().card);
    window.Ok();
    Fade();
    // Null has to be handled first because the key is dereferenced below. An empty key then
    // selects the card's own text, any other the text stored under it.
    if (!GetParam().key) {
        EXPECT_EQ(LogLines(), before) << log->text();
        return;
    }
    const std::string text = *GetParam().key ? Localization::StringForKey(GetParam().key) : window.card->logTaked();
    EXPECT_NE(log->text().find(Helpers::StringWithVars(text, Helpers::VarsDictWithCard(*window.card))),
              std::string::npos)
        << log->text();
}

INSTANTIATE_TEST_SUITE_P(Kinds, EventViewLogTest,
                         testing::Values(LogCase{"яхта", "logTakedDream"}, LogCase{"сосед", "logTakedPeople"},
                                         LogCase{"инженер", "logTakedWork"}, LogCase{"налог", ""},
                                         LogCase{"ремонт", nullptr}));

TEST_F(EventViewAnswersTest, AShortSaleCostsNothingAndLastsItsMonthsALongPurchasePaysTheShares) {
    Prepare(*anna, 10000, 200);
    // The long purchase runs first: five shares at 120 cost 600, and 10,000 becomes 9,400. The
    // short one then adds a holding and leaves the 9,400 untouched.
    for (const bool shortPosition : {false, true}) {
        SCOPED_TRACE(shortPosition);
        const int64_t money = anna->money();
        EventView& window = Offer("газ");
        window.StockCountChanged(5);
        window.BuyStock(shortPosition);
        const auto& held = anna->decks[CategoryIndex(CardCategory::Stock)];
        ASSERT_FALSE(held.empty());
        // The newest holding is the last in the stock deck. Its id is the card's id, a "#" and
        // eight more characters.
        const auto bought = *std::prev(held.end());
        EXPECT_EQ(bought->stockCount, 5);
        EXPECT_EQ(bought->shortPosition, shortPosition);
        EXPECT_EQ(bought->buyedStockPrice, -120);
        EXPECT_EQ(bought->id().rfind("газ#", 0), 0u);
        EXPECT_EQ(bought->id().size(), std::string("газ#").size() + 8);
        EXPECT_EQ(anna->money(), shortPosition ? money : money - 600);
        if (shortPosition) {
            EXPECT_EQ(bought->duration, SettingsManager::shortPositionDuration);
        }
        Fade();
    }
}

TEST_F(EventViewAnswersTest, TheResaleListsAnOpportunityLotAndTakesNothing) {
    Seat("Борис");
    Prepare(*anna, 500000, 200);
    EventView& window = Offer("мастерская");
    window.OpenMarketPanel();
    EXPECT_TRUE(window.state().marketPanelShown);
    // The mark-up becomes the price of the lot, because the seller is passing on an offer and not
    // a card already paid for. That is also why the money stays at 500,000.
    window.SellSumChanged(7000);
    window.ConfirmSell();
    ASSERT_EQ(anna->lots.size(), 1u);
    const MarketLot& lot = *anna->lots.front();
    EXPECT_EQ(lot.card->id(), "мастерская");
    EXPECT_EQ(lot.seller, anna->seat());
    EXPECT_EQ(lot.price, 7000);
    EXPECT_GE(lot.lifetime, 2);
    EXPECT_LE(lot.lifetime, 5);
    EXPECT_TRUE(lot.isOpportunity());
    EXPECT_NE(log->text().find(Helpers::StringWithVars(Localization::StringForKey("logLotSaleOnOpportunity"),
                                                       Helpers::VarsDictWithLot(lot))),
              std::string::npos);
    Fade();
    EXPECT_FALSE(anna->HasCard("мастерская"));
    EXPECT_EQ(anna->money(), 500000);
}

TEST_F(EventViewAnswersTest, AnOpponentAnswersAtOnceAndSeesNoWindow) {
    anna->isBot = true;
    Prepare(*anna, 500000, 200);
    for (const char* offered : {"ремонт", "газ", "призрак", "выбор"}) {
        SCOPED_TRACE(offered);
        game->PauseQueue();
        // The offer goes through the path that chooses between window and automatic answer. No
        // frames are run: the queue must be free as soon as the call returns.
        CardOffer::ToCurrentSeat(deck->GetCardByID(offered));
        EXPECT_FALSE(ui->eventView->isOn());
        EXPECT_TRUE(game->QueueRuns());
    }
}

}  // namespace
