/*
 * Checks what a board cell's event does for a player who lands on it. Cards reach an event through
 * the player's cardPerTurn: a preparation, or the test itself, fills it, then the event draws from
 * it and either offers a card on the screen, asks for a choice or resumes the action queue. Most
 * tests call the event script directly; those about waiting, or about whose turn it is, go through
 * the cell's own task. The last test covers the cell's highlight and needs no game.
 */
#include "game/EngineFixture.h"

#include "cards/ActionCard.h"
#include "engine/Debug.h"
#include "game/EventHappening.h"
#include "game/EventMonth.h"
#include "game/EventNews.h"
#include "game/EventWeekend.h"
#include "tutorial/TutorialManager.h"

#include <gtest/gtest.h>

namespace {

// The cells of the test board: month cells every 8, routine between, and these few.
constexpr int32_t kWeekendCell = 1;
constexpr int32_t kHappeningCell = 2;
constexpr int32_t kNewsCell = 3;
constexpr int32_t kEducationCell = 4;
constexpr int32_t kIncomeCell = 5;

class CellEventTest : public EngineFixture {
protected:
    // The single Weekend card makes the outcome certain once the dream is ruled out. There is no
    // Happening section, so a draw from that category has nothing to find.
    std::string database() const override {
        return R"({
            "Weekend": {"пикник": {"title": {"ru": "Пикник"}, "description": {"ru": "На природе."}}},
            "News": {"новость": {"title": {"ru": "Новость"}, "description": {"ru": "В мире."}},
                     "антивирус туториал": {"title": {"ru": "Урок"}, "description": {"ru": "Для обучения."}}},
            "Dream": {"яхта": {"title": {"ru": "Яхта"}, "description": {"ru": "Мечта."}}},
            "Month": {"февраль": {"title": {"ru": "Февраль"}, "description": {"ru": "Зима."}},
                      "февраль tutorial": {"title": {"ru": "Февраль"}, "description": {"ru": "Для обучения."}}}
        })";
    }
    // The events are named in the definitions before BuildBoard, which makes the cells' event
    // scripts from them; EventOn relies on those scripts.
    void SetUp() override {
        EngineFixture::SetUp();
        std::vector<BoardCellDefinition> board = TestBoard();
        board[kWeekendCell].event = "Weekend";
        board[kHappeningCell].event = "Happening";
        board[kNewsCell].event = "News";
        board[kEducationCell].event = "Education";
        board[kIncomeCell].event = "Income";
        ASSERT_TRUE(game->BuildBoard(board));
        anna = Seat("Анна");
        boris = Seat("Борис");
        anna->dream = deck->GetCardByID("яхта");
    }
    EventAbstract* EventOn(int32_t cell) const { return game->boardCells[static_cast<std::size_t>(cell)]->eventScript; }
    // Runs the cell's event as the cell event step does, its cards already prepared.
    void Activate(int32_t cell, Player* seat) {
        BoardCell* board = game->boardCells[static_cast<std::size_t>(cell)];
        board->startTask(board->ActivateCellEvent(seat));
    }
    // Gives no value when nothing was offered, so a comparison with an id then fails instead of
    // reading a missing card.
    std::optional<std::string> Offered() const {
        return screen->offered ? std::optional(screen->offered->id()) : std::nullopt;
    }
    static CardSet Cards(std::initializer_list<std::shared_ptr<Card>> cards) {
        CardSet set;
        for (const auto& card : cards)
            set.Add(card);
        return set;
    }
    Player* anna = nullptr;
    Player* boris = nullptr;
};

TEST_F(CellEventTest, AnOwnedDreamIsNeverOfferedOnAWeekend) {
    // The deck gets a copy, so ownership has to be recognised without comparing card pointers.
    anna->decks[CategoryIndex(CardCategory::Dream)].Add(anna->dream->DeepCopy());
    for (int i = 0; i < 20; ++i) {
        // Clears the card of the visit before, which could otherwise pass for this visit's offer.
        screen->offered.reset();
        EventOn(kWeekendCell)->ActivateEvent(*anna);
        EXPECT_EQ(Offered(), "пикник");
    }
    EXPECT_FALSE(anna->dreamPassedInThisYear);
}

TEST_F(CellEventTest, TheDreamIsOfferedAtMostOnceAYear) {
    int dreams = 0;
    for (int i = 0; i < 20; ++i) {
        screen->offered.reset();
        EventOn(kWeekendCell)->ActivateEvent(*anna);
        ASSERT_TRUE(Offered());
        dreams += *Offered() == "яхта" ? 1 : 0;
    }
    // Stricter than "at most once": over twenty visits in the same year the dream must also turn
    // up. From then on dreamPassedInThisYear keeps it out, and nothing here resets that flag.
    EXPECT_EQ(dreams, 1);
    EXPECT_TRUE(anna->dreamPassedInThisYear);
}

TEST_F(CellEventTest, EducationAndIncomeCellsAskForAChoice) {
    EventOn(kEducationCell)->ActivateEvent(*anna);
    EXPECT_EQ(screen->asked, std::vector<std::string>{"choice 0"});
    EventOn(kIncomeCell)->ActivateEvent(*anna);
    // The screen's list of questions grows from call to call, so the first choice is still in it.
    EXPECT_EQ(screen->asked, (std::vector<std::string>{"choice 0", "choice 1"}));
}

TEST_F(CellEventTest, ACategoryWithNothingAllowedOffersThePlaceholderCard) {
    // Preparing and activating are separate steps: the first stores a set holding just the
    // placeholder, the second offers it.
    EventOn(kHappeningCell)->PrepareCards(*anna);
    ASSERT_TRUE(anna->cardPerTurn);
    ASSERT_EQ(anna->cardPerTurn->size(), 1u);
    EventOn(kHappeningCell)->ActivateEvent(*anna);
    ASSERT_TRUE(Offered());
    EXPECT_EQ(screen->offered->title(), CardsDeck::GetEmptyCard()->title());
}

TEST_F(CellEventTest, NothingToOfferResumesTheQueue) {
    struct Case {
        const char* what;
        int32_t cell;
        // No value means that no preparation stored anything, while an empty set means one ran and
        // found no cards. Both must let the game go on.
        std::optional<CardSet> prepared;
    };
    auto never = MakeCard(CardCategory::Happening, "никогда");
    // A zero chance keeps the card from being drawn, so a set that is not empty can still yield
    // nothing.
    never->chance = 0;
    auto silent = MakeCard(CardCategory::MonthAction, "тишина");
    const Case cases[] = {
        {"an empty happening set", kHappeningCell, CardSet()},
        {"a preparation that stored nothing", kHappeningCell, std::nullopt},
        {"a draw that gives no card", kHappeningCell, Cards({never})},
        {"an empty month set", 8, CardSet()},
        {"a month card with neither text nor action", 8, Cards({silent})},
    };
    for (const Case& c : cases) {
        // The pause comes anew in each round, so a running queue afterwards proves that this very
        // event resumed it. An event that forgot to do so would stall the game.
        game->PauseQueue();
        anna->cardPerTurn = c.prepared;
        EventOn(c.cell)->ActivateEvent(*anna);
        EXPECT_TRUE(game->QueueRuns()) << c.what;
        EXPECT_TRUE(screen->asked.empty()) << c.what;
    }
}

TEST_F(CellEventTest, AMonthCardWithoutADescriptionRunsItsActionWithoutAWindow) {
    auto card = MakeCard(CardCategory::MonthAction, "фокус");
    // An unknown keyword is reported when it runs, which shows that it ran.
    card->action = std::make_shared<ActionCard>("фокус", std::vector<CardActionKind>{CardActionKind::Unknown});
    anna->cardPerTurn = Cards({card});
    game->PauseQueue();
    Debug::Capture capture;
    EventOn(8)->ActivateEvent(*anna);
    EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "error!"));
    EXPECT_TRUE(screen->asked.empty());
    EXPECT_TRUE(game->QueueRuns());
}

TEST_F(CellEventTest, AnEmptyMonthSetLeavesTheWorkCounter) {
    // The job matters: a player without one has the counter set back to 0 instead of moved on.
    anna->decks[CategoryIndex(CardCategory::Work)].Add(MakeCard(CardCategory::Work, "повар"));
    anna->kLastActionWork = 1;
    anna->cardPerTurn = CardSet();
    EventOn(8)->ActivateEvent(*anna);
    EXPECT_EQ(anna->kLastActionWork, 1);
    // The same cell with one card in the set now counts the month, 1 to 2, although the card shows
    // and does nothing.
    anna->cardPerTurn = Cards({MakeCard(CardCategory::MonthAction, "тишина")});
    Debug::Capture capture;
    EventOn(8)->ActivateEvent(*anna);
    EXPECT_EQ(anna->kLastActionWork, 2);
    // A job's work event comes every actionInterval months.
    EXPECT_FALSE(capture.contains("событие работы невозможно"));
}

TEST_F(CellEventTest, ACellEventActsForThePlayerOfItsStep) {
    // Boris holds the current seat while the event is started for Anna. If the event looked up the
    // current player, it would find his empty set and leave both counters at 5.
    game->SeatAsCurrent(boris);
    anna->kLastActionWork = 5;
    boris->kLastActionWork = 5;
    anna->cardPerTurn = Cards({MakeCard(CardCategory::MonthAction, "тишина")});
    boris->cardPerTurn = CardSet();
    Activate(8, anna);
    // Jobless Anna's counter starts again; Boris's is left alone.
    EXPECT_EQ(anna->kLastActionWork, 0);
    EXPECT_EQ(boris->kLastActionWork, 5);
}

TEST_F(CellEventTest, TheWaitIconShowsAfterTwoSecondsAndGoesBeforeTheEvent) {
    // A preparation that is set but has stored no cards keeps the event waiting. It stays set to
    // the end, so it is the arrival of cardPerTurn that ends the wait.
    anna->prepareCard = [] {};
    anna->cardPerTurn.reset();
    Activate(kHappeningCell, anna);
    // At 40 frames a second, two seconds are 80 frames: after 79 the icon is still hidden, and
    // after 82 it must show.
    Frames(79);
    EXPECT_FALSE(game->waitIconShown);
    EXPECT_FALSE(screen->offered);
    Frames(3);
    EXPECT_TRUE(game->waitIconShown);
    anna->cardPerTurn = Cards({MakeCard(CardCategory::Happening, "дождь")});
    // One frame is enough for the waiting task to notice the cards, hide the icon and run the
    // event.
    Frames(1);
    EXPECT_FALSE(game->waitIconShown);
    EXPECT_EQ(Offered(), "дождь");
}

TEST_F(CellEventTest, WithoutAPreparationTheEventRunsAtOnce) {
    anna->prepareCard = nullptr;
    anna->cardPerTurn = Cards({MakeCard(CardCategory::Happening, "дождь")});
    Activate(kHappeningCell, anna);
    // No frame is stepped before this check, so the event must have run inside the call that
    // started the task.
    EXPECT_EQ(Offered(), "дождь");
}

TEST_F(CellEventTest, TheCardFixedAtTheTutorialsDicePressComesOnceOnANewsCell) {
    TutorialManager* tutorial = managers->addComponent<TutorialManager>();
    TutorialManager::TutorialEnabled = true;
    // The dice press of the step whose landing offers this card.
    tutorial->CurrentTutorialStep = 41;
    // Fixes the tutorial's card for the next news cell, ahead of whatever cards are prepared.
    tutorial->handleButtonClicks(-1);
    anna->cardPerTurn = Cards({deck->GetCardByID("новость")});
    EventOn(kNewsCell)->ActivateEvent(*anna);
    EXPECT_EQ(Offered(), "антивирус туториал");
    screen->offered.reset();
    // The prepared set is not filled again, so the fixed card must have left it untouched; with
    // that card used up, the draw falls back to it.
    EventOn(kNewsCell)->ActivateEvent(*anna);
    EXPECT_EQ(Offered(), "новость");
}

TEST_F(CellEventTest, InTheTutorialAMonthCellsDrawnMonthActionShowsTheTutorialMonthCardAndTheWorkCounterMoves) {
    managers->addComponent<TutorialManager>();
    TutorialManager::TutorialEnabled = true;
    anna->decks[CategoryIndex(CardCategory::Work)].Add(MakeCard(CardCategory::Work, "повар"));
    anna->kLastActionWork = 0;
    anna->cellIndex = 8;
    auto month = MakeCard(CardCategory::MonthAction, "месяц");
    // The drawn card has no text of its own; its Month action leads to the month's card, and the
    // tutorial variant must win over the plain "февраль".
    month->action = std::make_shared<ActionCard>("месяц", std::vector<CardActionKind>{CardActionKind::Month});
    anna->cardPerTurn = Cards({month});
    EventOn(8)->ActivateEvent(*anna);
    EXPECT_EQ(Offered(), "февраль tutorial");
    EXPECT_EQ(anna->kLastActionWork, 1);
}

TEST(BoardCellTest, TheHighlightFadesInByFrameTimeAndSpeedAndStops) {
    BoardCell* cell = Scene::current().createObject("Cell")->addComponent<BoardCell>();
    Scene::current().step(1.0 / 40);
    EXPECT_EQ(cell->color.a, 0.0f);
    cell->TurnLight(true);
    Scene::current().step(1.0 / 40);
    // One frame of 0.025 s raises alpha by 0.25, ten times the frame time.
    EXPECT_FLOAT_EQ(cell->color.a, 0.25f);
    EXPECT_TRUE(cell->crossFading);
    for (int i = 0; i < 60; ++i)
        Scene::current().step(1.0 / 40);
    EXPECT_FALSE(cell->crossFading);
    // After 60 more frames, 1.5 s, the fade must have ended by itself; the tolerance allows for
    // alpha stopping just short of 1.
    EXPECT_NEAR(cell->color.a, 1.0f, 0.00001f);
    cell->TurnLight(false);
    for (int i = 0; i < 60; ++i)
        Scene::current().step(1.0 / 40);
    EXPECT_NEAR(cell->color.a, 0.0f, 0.00001f);
}

}  // namespace
