/*
 * Moves tokens over the board frame by frame and checks what a landing and a turn begin set off.
 * Two humans are seated, anna first, because autosaves and the dividend day depend on being the
 * first player. Movement cases place a token one cell before the interesting one and let it glide
 * there. Lot cases call TurnBeginUpdate directly and read the seller's lots, money and queued
 * notices. The queue is resumed in SetUp, so a paused queue is always the result of the step under
 * test.
 */
#include "game/EngineFixture.h"

#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "engine/Prefs.h"
#include "engine/Transform.h"
#include "game/EventDividendsDay.h"
#include "market/StockManager.h"
#include "player/MarketLot.h"
#include "tutorial/TutorialManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PlayerMovementTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        anna = Seat("Анна");
        boris = Seat("Борис");
        game->ResumeQueue();
    }
    // The token stands on its cell, as party setup places it.
    void PlaceOn(Player* seat, int32_t cell) {
        seat->cellIndex = cell;
        seat->token()->localPosition =
            game->boardCells[static_cast<std::size_t>(cell)]->gameObject()->getComponent<Transform>()->localPosition;
    }
    // Frames until the token has landed; false when it never does within two seconds.
    bool GlideToTheNextCell(Player* seat) {
        seat->Move();
        for (int frame = 0; frame < 80 && seat->IsMoving(); ++frame)
            Frames(1);
        return !seat->IsMoving();
    }
    bool Logged(const std::string& key) const {
        return log->text().find(Localization::StringForKey(key)) != std::string::npos;
    }
    // A negative lifetime marks an asset the seller owns and offers, so its card goes into the
    // seller's deck. With 0 or more the lot is an opportunity that lasts that many turns, and the
    // seller does not hold the card.
    std::shared_ptr<MarketLot> Lot(Player* seller, const std::string& id, int32_t price, int32_t lifetime) {
        auto card = MakeCard(CardCategory::RealtySmall, id);
        if (lifetime < 0)
            seller->decks[CategoryIndex(card->category)].Add(card);
        auto lot = std::make_shared<MarketLot>(card, seller, price, lifetime);
        seller->lots.push_back(lot);
        return lot;
    }
    // Titles are compared by their beginning, since a title may carry more text after the
    // localized part. Empty queue entries and steps for other seats are passed over.
    int NoticesFor(Player* seat, const std::string& titleKey) const {
        int count = 0;
        for (const auto& step : game->actionsQueue)
            count += step && step->seat == seat->seat() && step->isNotification() &&
                             step->notificationTitle.Text().find(Localization::StringForKey(titleKey)) == 0
                         ? 1
                         : 0;
        return count;
    }
    Player* anna = nullptr;
    Player* boris = nullptr;
};

// The pause starts with the landing, so the queue is still closed after three frames of 0.025 s
// and opens on the fourth.
TEST_F(PlayerMovementTest, ALandingCountsTheCellAndPausesTheQueueForTheCellDelay) {
    PlaceOn(anna, 94);
    ASSERT_TRUE(GlideToTheNextCell(anna));
    EXPECT_EQ(anna->cellIndex, 95);
    EXPECT_EQ(anna->cellsPassed(), 1);
    EXPECT_FALSE(game->QueueRuns());
    // The pause is cellDelay, 0.1 s: four frames at 40 a second.
    Frames(3);
    EXPECT_FALSE(game->QueueRuns());
    Frames(1);
    EXPECT_TRUE(game->QueueRuns());
}

// The board has cells 0 to 95, so the step from 95 must wrap to 0.
TEST_F(PlayerMovementTest, NextCellIndexTakesTheTokenRoundTheBoard) {
    PlaceOn(anna, 95);
    ASSERT_TRUE(GlideToTheNextCell(anna));
    EXPECT_EQ(anna->cellIndex, 0);
}

// Forty frames, a full second, pass with the menu open and the token does not move at all. The
// move is held, not cancelled: it finishes on the same cell once the menu closes.
TEST_F(PlayerMovementTest, TheGlideHoldsWhileTheMenuIsOpen) {
    PlaceOn(anna, 10);
    const QVector3D start = anna->token()->localPosition;
    screen->menuState = true;
    anna->Move();
    Frames(40);
    EXPECT_TRUE(anna->IsMoving());
    EXPECT_EQ(anna->token()->localPosition, start);
    screen->menuState = false;
    for (int frame = 0; frame < 80 && anna->IsMoving(); ++frame)
        Frames(1);
    EXPECT_FALSE(anna->IsMoving());
    EXPECT_EQ(anna->cellIndex, 11);
}

// Cell 8 starts a new month and adds one money snapshot, the visible trace of MonthlyUpdate. The
// following step to cell 9 adds none.
TEST_F(PlayerMovementTest, StepsOnAMonthCellRunTheMonthlyUpdate) {
    PlaceOn(anna, 7);
    const std::size_t snapshots = anna->history.money.size();
    ASSERT_TRUE(GlideToTheNextCell(anna));
    EXPECT_EQ(anna->history.money.size(), snapshots + 1);
    ASSERT_TRUE(GlideToTheNextCell(anna));
    EXPECT_EQ(anna->history.money.size(), snapshots + 1);
}

// The step from 22 lands on the autosave cell 23. The other cases each change one condition: the
// cell, the player or the tutorial.
TEST_F(PlayerMovementTest, TheFirstPlayerOnAnAutosaveCellAsksForAnAutosaveOutsideTheTutorial) {
    struct Case {
        bool first;
        int32_t from;
        bool tutorial;
        bool autosave;
    };
    const Case cases[] = {
        {true, 22, false, true},
        {true, 23, false, false},
        {false, 22, false, false},
        {true, 22, true, false},
    };
    for (const Case& c : cases) {
        // The flag is cleared for each case, or the first request would carry over into those that
        // expect none.
        game->needForAutosave = false;
        TutorialManager::TutorialEnabled = c.tutorial;
        Player* seat = c.first ? anna : boris;
        PlaceOn(seat, c.from);
        ASSERT_TRUE(GlideToTheNextCell(seat));
        EXPECT_EQ(game->needForAutosave, c.autosave) << c.first << " " << c.from << " " << c.tutorial;
    }
}

// With a limit of 90 the age goes from 30 to 31; with a limit of 30 it stays at 30. The
// congratulation is queued in both.
TEST_F(PlayerMovementTest, ABirthdayAddsAYearUpToTheOldestAgeAndTellsTheHuman) {
    struct Case {
        int32_t maxAge;
        int32_t age;
    };
    for (const Case c : {Case{90, 31}, Case{30, 30}}) {
        game->actionsQueue.clear();
        SettingsManager::maxCharacterAge = c.maxAge;
        anna->Age = 30;
        anna->BirthdayCell = 5;
        PlaceOn(anna, 4);
        ASSERT_TRUE(GlideToTheNextCell(anna));
        EXPECT_EQ(anna->Age, c.age) << c.maxAge;
        EXPECT_EQ(NoticesFor(anna, "notificationHappyBirthdayTitle"), 1) << c.maxAge;
    }
    EXPECT_TRUE(Logged("logHappyBirthday"));
}

// The day is announced in the log whether or not shares are held. Without shares the landing
// pauses the queue for the usual four frames; with shares a notice is shown even though the
// dividend is zero.
TEST_F(PlayerMovementTest, TheDividendDayPausesLikeAnyCellWhenNothingIsToldAndElseTheNoticeRunsNext) {
    StockManager* market = managers->addComponent<StockManager>();
    game->boardCells[30]->gameObject()->addComponent<EventDividendsDay>();
    for (bool held : {false, true}) {
        SCOPED_TRACE(held ? "shares held" : "no shares");
        game->actionsQueue.clear();
        game->ResumeQueue();
        if (held) {
            // Shares of a stock that pays nothing today: the day still has its notice.
            auto stock = std::make_shared<Card>("нефтегаз");
            stock->category = CardCategory::Stock;
            stock->stockHistory = {-250, -250};
            stock->dividendMax = 2;
            // A chance of 100 makes the zero dividend certain, so the outcome does not hang on a
            // draw.
            stock->zeroDividendChance = 100;
            market->stockCards.push_back(stock);
            // The market keeps its own card, and the player holds a copy that carries the number
            // of shares.
            auto shares = stock->DeepCopy();
            shares->stockCount = 40;
            anna->decks[CategoryIndex(CardCategory::Stock)].Add(shares);
        }
        PlaceOn(anna, 29);
        Debug::Capture capture;
        ASSERT_TRUE(GlideToTheNextCell(anna));
        EXPECT_TRUE(capture.contains("Пора платить диведенды"));
        if (held) {
            // The notice reopened the queue and ran at once, in the frame of the landing.
            EXPECT_TRUE(game->actionsQueue.empty());
            EXPECT_EQ(screen->asked,
                      std::vector<std::string>{"notification " + Localization::StringForKey("dividendHeader")});
            screen->asked.clear();
        } else {
            EXPECT_TRUE(game->actionsQueue.empty());
            EXPECT_FALSE(game->QueueRuns());
            Frames(4);
            EXPECT_TRUE(game->QueueRuns());
        }
    }
    // Only the first player's step holds the day.
    game->actionsQueue.clear();
    // anna still holds the shares here, so the silence comes from who moved, not from a lack of
    // shares.
    PlaceOn(boris, 29);
    Debug::Capture capture;
    ASSERT_TRUE(GlideToTheNextCell(boris));
    EXPECT_FALSE(capture.contains("Пора платить диведенды"));
}

// A lot marked onTransit has found its buyer and completes whatever its price. Otherwise chance
// decides, and only such a sale writes the log line. A completed sale pays the asking price, takes
// the card and queues one notice.
TEST_F(PlayerMovementTest, ALotIsSettledAtItsSellersTurnBegin) {
    struct Case {
        const char* what;
        int32_t price;
        bool onTransit;
        bool sold;
        bool logged;
    };
    // A card worth nothing: an asking sum above 0 never sells by chance, 0 always does.
    const Case cases[] = {
        {"bought by another player at no chance", 1000, true, true, false},
        {"sold by chance", 0, false, true, true},
        {"not sold", 1000, false, false, false},
    };
    for (const Case& c : cases) {
        game->actionsQueue.clear();
        log->Clear();
        const int64_t money = boris->money();
        const auto lot = Lot(boris, "дача", c.price, -1);
        lot->onTransit = c.onTransit;
        boris->TurnBeginUpdate();
        EXPECT_EQ(boris->lots.empty(), c.sold) << c.what;
        EXPECT_EQ(boris->HasCard("дача"), !c.sold) << c.what;
        EXPECT_EQ(boris->money(), money + (c.sold ? c.price : 0)) << c.what;
        EXPECT_EQ(NoticesFor(boris, "notificationLotSaledTitle"), c.sold ? 1 : 0) << c.what;
        EXPECT_EQ(Logged("logLotSaled"), c.logged) << c.what;
        // The unsold case would leave its lot and card behind, so both are removed before the next
        // pass.
        boris->lots.clear();
        boris->RemoveCardWithID("дача", false, false);
    }
}

// The lifetime drops by one at each turn begin, 3 to 2 to 1, and the lot goes when it would reach
// 0.
TEST_F(PlayerMovementTest, AnOpportunityOfThreeTurnsIsWithdrawnAtTheThirdTurnBegin) {
    const auto lot = Lot(boris, "участок", 500, 3);
    boris->TurnBeginUpdate();
    boris->TurnBeginUpdate();
    EXPECT_EQ(lot->lifetime, 1);
    ASSERT_EQ(boris->lots.size(), 1u);
    EXPECT_EQ(NoticesFor(boris, "notificationLotSaleOffTitle"), 0);
    boris->TurnBeginUpdate();
    EXPECT_TRUE(boris->lots.empty());
    EXPECT_EQ(NoticesFor(boris, "notificationLotSaleOffTitle"), 1);
}

// Counting 0 down to -1 would turn the opportunity into an asset on sale, because a negative
// lifetime has that meaning. The second turn begin shows that the lot is gone and no further
// notice is queued.
TEST_F(PlayerMovementTest, AnOpportunityWithNoTurnsLeftExpiresAndNeverBecomesAnAssetOnSale) {
    Lot(boris, "участок", 500, 0);
    boris->TurnBeginUpdate();
    EXPECT_TRUE(boris->lots.empty());
    EXPECT_EQ(NoticesFor(boris, "notificationLotSaleOffTitle"), 1);
    boris->TurnBeginUpdate();
    EXPECT_EQ(NoticesFor(boris, "notificationLotSaleOffTitle"), 1);
}

// The settlement has to cope with the list shrinking while it runs. The seller receives 1000, not
// 1700, and a single notice, so the lot that disappeared is neither paid nor reported.
TEST_F(PlayerMovementTest, ALotTakenOffDuringTheSettlementIsSkipped) {
    // Two asset lots of cards with one id: completing the later one removes the first card with
    // that id, and the lot that offered it goes with it.
    const auto first = Lot(boris, "дача", 700, -1);
    const auto second = Lot(boris, "дача", 1000, -1);
    first->onTransit = true;
    second->onTransit = true;
    const int64_t money = boris->money();
    boris->TurnBeginUpdate();
    EXPECT_TRUE(boris->lots.empty());
    EXPECT_EQ(boris->money(), money + 1000);
    EXPECT_EQ(NoticesFor(boris, "notificationLotSaledTitle"), 1);
}

// A lot without a card is logged once and stays in the list, which explains the remaining size of
// 1. It does not stop the valid lot from being sold.
TEST_F(PlayerMovementTest, ABrokenLotIsReportedAndTheOthersAreStillSettled) {
    const auto sold = Lot(boris, "дача", 1000, -1);
    sold->onTransit = true;
    boris->lots.push_back(std::make_shared<MarketLot>(nullptr, boris, 500, 2));
    Debug::Capture capture;
    boris->TurnBeginUpdate();
    EXPECT_EQ(capture.count("lot null"), 1);
    EXPECT_EQ(boris->lots.size(), 1u);
    EXPECT_FALSE(boris->HasCard("дача"));
    EXPECT_EQ(NoticesFor(boris, "notificationLotSaledTitle"), 1);
}

// While names are outstanding, MakeTurn queues nothing. Answering the dialog clears the wait, and
// the same call then puts a step in the queue.
TEST_F(PlayerMovementTest, NamedStartCardsAskAHumanForTheirNamesAtTurnBeginAndHoldTheDice) {
    ASSERT_TRUE(deck->InitCardsData(R"({"Family": {"сын": {"title": {"ru": "Сын"}, "isNamedCard": true}}})"));
    AddCharacter(1000);
    deck->characterCards.back().cardIDs = {"сын"};
    anna->SetupFromCharacterCard(deck->characterCards.back(), 0);
    ASSERT_TRUE(anna->WaitForEnterNames());
    Debug::Capture capture;
    anna->OnTurnBegin();
    EXPECT_TRUE(capture.contains("Нужно задать картам имена"));
    // One field for the one card.
    EXPECT_EQ(screen->asked, std::vector<std::string>{"names 1"});
    // The state must allow a turn, so that the names are the only thing holding the first call
    // back.
    game->state = GameState::Waiting;
    game->MakeTurn();
    EXPECT_TRUE(game->actionsQueue.empty());
    screen->namesAnswer({"Петя"});
    EXPECT_FALSE(anna->WaitForEnterNames());
    game->MakeTurn();
    EXPECT_FALSE(game->actionsQueue.empty());
}

// With two characters in the deck, indices 0 and 1 give their UIDs 11 and 22. Indices 2 and 7 lie
// past the end, and the index itself becomes the UID.
TEST_F(PlayerMovementTest, FirstTurnTakesTheCharactersUidOrElseTheIndex) {
    AddCharacter(0);
    AddCharacter(0);
    deck->characterCards[0].UID = 11;
    deck->characterCards[1].UID = 22;
    struct Case {
        int32_t index;
        uint32_t uid;
    };
    for (const Case c : {Case{0, 11}, Case{1, 22}, Case{2, 2}, Case{7, 7}}) {
        anna->ChacaterCardIndx = c.index;
        Debug::Capture capture;
        anna->FirstTurn(true, true);
        EXPECT_EQ(anna->UID, c.uid) << c.index;
        EXPECT_TRUE(capture.contains("FirstTurn UID = " + std::to_string(c.uid))) << c.index;
    }
}

// The switch is stored in the preferences, and disabling the player's object deletes the key
// rather than setting it to 0.
TEST_F(PlayerMovementTest, TheDividendDebugSwitchLastsWhileTheTokenIsEnabled) {
    anna->DebugMethodOne();
    EXPECT_EQ(Prefs::GetInt("DivDebug", 0), 1);
    anna->gameObject()->setActive(false);
    EXPECT_FALSE(Prefs::HasKey("DivDebug"));
    Debug::Capture capture;
    anna->DebugMethodTwo();
    EXPECT_TRUE(capture.contains("DebugMethodTwo"));
}

}  // namespace
