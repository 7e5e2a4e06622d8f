/*
 * Throws the dice through MakeTurn on the test's 96-cell board and reads the result from the
 * queued steps, the player's cached dice, the move counter and the log. A throw takes a die from
 * the front of the cache, may pass over it when the landing cell forbids a stop, and then queues
 * one Moving step per pip followed by the end of the turn. The game must be in Waiting for this,
 * and the throw leaves it in Moving. The last two tests leave the turn aside and check cell
 * arithmetic and the boards BuildBoard accepts.
 */
#include "game/EngineFixture.h"

#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "tutorial/TutorialManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Steps = std::vector<std::optional<QueueItemType>>;

// The cached dice are fixed, so the first roll is 4 and the next candidate is 5. A token starting
// on cell 0 therefore lands on cell 4 first, which is why the tests put their special cell there.
class DiceThrowTest : public EngineFixture {
protected:
    // The base set-up must run first, because it creates the game and its board. Anna is the first
    // one seated, which makes her current, and Waiting is the state in which MakeTurn acts.
    void SetUp() override {
        EngineFixture::SetUp();
        anna = Seat("Анна");
        game->state = GameState::Waiting;
        anna->dicesCache = {4, 5, 6};
    }
    // The test board with these cells given other events.
    void Board(std::initializer_list<std::pair<int32_t, const char*>> cells) {
        std::vector<BoardCellDefinition> board = TestBoard();
        for (const auto& [index, kind] : cells)
            board[static_cast<std::size_t>(index)] = BoardCellDefinition{kind, 0};
        // BuildBoard takes a whole board, so the changed cells are laid over a full copy of the
        // test board.
        ASSERT_TRUE(game->BuildBoard(board));
    }
    // The complete queue of one throw: TurnOf(4) is four Moving steps and then the four closing
    // ones, eight in all. The win check stands on both sides of the cell event.
    static Steps TurnOf(int pips) {
        Steps steps(static_cast<std::size_t>(pips), QueueItemType::Moving);
        steps.insert(steps.end(), {QueueItemType::CheckWinFail, QueueItemType::CellEvent, QueueItemType::CheckWinFail,
                                   QueueItemType::EndOfTurn});
        return steps;
    }
    // One Moving step is queued per pip, so this count is the roll that was finally accepted.
    int MovingSteps() const {
        const Steps steps = Queued();
        return static_cast<int>(std::count(steps.begin(), steps.end(), std::optional(QueueItemType::Moving)));
    }
    Player* anna = nullptr;
};

TEST_F(DiceThrowTest, AThrowTakesTheFirstCachedDieAndQueuesTheTurn) {
    // Starting at 94, a roll of 4 walks 95, 0, 1 and 2, so the throw crosses the end of the board
    // and cell 3 is the first that must stay dark.
    anna->cellIndex = 94;
    game->MakeTurn();
    EXPECT_EQ(Queued(), TurnOf(4));
    // The cache is topped up to three after the 4 is taken. The new die at the back is random, so
    // just the two that moved forward are compared.
    EXPECT_EQ(anna->dicesCache.size(), 3u);
    EXPECT_EQ(anna->dicesCache[0], 5);
    EXPECT_EQ(anna->dicesCache[1], 6);
    EXPECT_EQ(anna->MovesCounter, 4);
    EXPECT_EQ(game->state, GameState::Moving);
    // The cells ahead up to the target light up, round the end of the board.
    for (int32_t cell : {95, 0, 1, 2})
        EXPECT_EQ(game->boardCells[static_cast<std::size_t>(cell)]->targetColor.a, 1.0f) << cell;
    EXPECT_EQ(game->boardCells[3]->targetColor.a, 0.0f);
    // The target's cards are prepared while the token walks.
    EXPECT_TRUE(anna->prepareCard);
    EXPECT_TRUE(anna->cardPerTurn.has_value());
}

TEST_F(DiceThrowTest, ADiceOutsideWaitingDoesNothing) {
    // The whole cache is compared as well as the queue, since a refused throw must not use up a
    // die either.
    for (GameState state : {GameState::NoGame, GameState::Moving, GameState::Event}) {
        game->state = state;
        game->MakeTurn();
        EXPECT_TRUE(game->actionsQueue.empty());
        EXPECT_EQ(anna->dicesCache, (std::vector<int32_t>{4, 5, 6}));
        EXPECT_EQ(game->state, state);
    }
}

TEST_F(DiceThrowTest, ASecondEndOfTurnIsNeverQueued) {
    // Another player's end of turn left behind: the throw goes on, without a second one.
    Player* boris = Seat("Борис");
    // Queued before the throw, so MakeTurn finds an EndOfTurn that is not Anna's. The single one
    // counted afterwards is this one, and the error in the log reports the clash.
    game->Append(QueueItem(QueueItemType::EndOfTurn, SeatOf(boris), nullptr));
    Debug::Capture capture;
    game->MakeTurn();
    const Steps steps = Queued();
    EXPECT_EQ(std::count(steps.begin(), steps.end(), std::optional(QueueItemType::EndOfTurn)), 1);
    EXPECT_GT(StepsOf(anna), 0);
    EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "GameManager: actionsQueue already contained EndOfTurn"));
}

TEST_F(DiceThrowTest, TheDiceAreThrownOnceATurn) {
    game->MakeTurn();
    const std::size_t queued = game->actionsQueue.size();
    // The dice wait of the turn runs late, behind the camera: it keeps the throw.
    game->RunQueue(QueueItem(QueueItemType::WaitForDices, SeatOf(anna), nullptr));
    EXPECT_EQ(game->state, GameState::Moving);
    game->MakeTurn();
    EXPECT_EQ(game->actionsQueue.size(), queued);
}

// With an interval of 5 and a counter of 2, the cached 4 would stop on the red cell, so the 5 is
// used and the counter becomes 2 + 5 = 7. With a counter of 5 the 4 is accepted and the counter
// restarts at 4. A counter of 0 is exempt from the rule.
TEST_F(DiceThrowTest, ARedCellIsPassedUntilEnoughPipsWereMoved) {
    struct Case {
        int32_t movesCounter;
        int32_t pips;
        int32_t movesAfter;
        const char* line;
    };
    // The red cell is four cells ahead; five pips must be moved before a roll may stop there.
    const Case cases[] = {
        // A new player's first throw may stop on it.
        {0, 4, 4, nullptr},
        {2, 5, 7, "Персонаж прошел 2 / 5 - красную клетку минуем."},
        // Stopping there starts the count again from that roll.
        {5, 4, 4, "Персонаж прошел 5/ 5 - красная клетка выпадает."},
        {9, 4, 4, "Персонаж прошел 9/ 5 - красная клетка выпадает."},
    };
    Board({{4, "Happening"}});
    SettingsManager::RedCellInterval = {RedCellInterval(anna->Difficulty, 5)};
    for (const Case& c : cases) {
        // The cases share one game, so everything a throw changes is put back before the next one.
        game->actionsQueue.clear();
        game->state = GameState::Waiting;
        anna->cellIndex = 0;
        anna->dicesCache = {4, 5, 6};
        anna->MovesCounter = c.movesCounter;
        Debug::Capture capture;
        game->MakeTurn();
        EXPECT_EQ(MovingSteps(), c.pips) << c.movesCounter;
        EXPECT_EQ(anna->MovesCounter, c.movesAfter) << c.movesCounter;
        if (c.line) {
            EXPECT_TRUE(capture.contains(c.line)) << c.movesCounter;
        }
        // Two dice are used up when the first is passed over, and the cache must be full again
        // even then.
        EXPECT_EQ(anna->dicesCache.size(), 3u);
    }
}

// The fixture's database holds no cards, so there is nothing to study on cell 4. The 4 is dropped
// and the 5 is taken.
TEST_F(DiceThrowTest, AnEducationCellWithNothingToStudyIsRolledAgain) {
    Board({{4, "Education"}});
    game->MakeTurn();
    EXPECT_EQ(MovingSteps(), 5);
    EXPECT_EQ(anna->dicesCache.size(), 3u);
}

// Every face of the die lands on an education cell here, so another roll could not help and the 4
// is kept, although the same cell is passed over when it stands alone.
TEST_F(DiceThrowTest, WithSixEducationCellsAheadTheFirstRollStands) {
    Board({{1, "Education"}, {2, "Education"}, {3, "Education"}, {4, "Education"}, {5, "Education"}, {6, "Education"}});
    ASSERT_TRUE(game->CheckAllCell());
    game->MakeTurn();
    EXPECT_EQ(MovingSteps(), 4);
}

// Each face lands on a red cell and the interval of 1000 is out of reach, so no roll can satisfy
// the rule. The throw has to give up at some point, and as random dice follow the cached ones, the
// result is checked by range alone.
TEST_F(DiceThrowTest, ABoardThatRerollsEveryTryStillEndsTheThrow) {
    Board({{1, "Happening"}, {2, "Happening"}, {3, "Happening"}, {4, "Happening"}, {5, "Happening"}, {6, "Happening"}});
    SettingsManager::RedCellInterval = {RedCellInterval(anna->Difficulty, 1000)};
    // A counter of 0 would count as a first throw and be let onto the red cell at once.
    anna->MovesCounter = 1;
    game->MakeTurn();
    const int pips = MovingSteps();
    EXPECT_GE(pips, 1);
    EXPECT_LE(pips, 6);
    EXPECT_EQ(anna->dicesCache.size(), 3u);
    EXPECT_EQ(game->state, GameState::Moving);
}

TEST_F(DiceThrowTest, TheTutorialForcesItsRollBeyondTheDie) {
    TutorialManager* tutorial = managers->addComponent<TutorialManager>();
    TutorialManager::TutorialEnabled = true;
    // The step that forces a roll of 7.
    tutorial->CurrentTutorialStep = 111;
    // Red and education cells are not re-rolled in the tutorial.
    Board({{7, "Happening"}});
    // Outside the tutorial, a counter of 1 against an interval of 5 would forbid the stop on cell
    // 7.
    anna->MovesCounter = 1;
    SettingsManager::RedCellInterval = {RedCellInterval(anna->Difficulty, 5)};
    game->MakeTurn();
    EXPECT_EQ(Queued(), TurnOf(7));
    // The 4 leaves the front of the cache though the token walks 7, and the forced 7 is what fills
    // the back.
    EXPECT_EQ(anna->dicesCache, (std::vector<int32_t>{5, 6, 7}));
    EXPECT_EQ(tutorial->lastClick, -1);
}

TEST_F(DiceThrowTest, ADieIsOneToTheNumberOfSides) {
    // Indexed by the die itself, so entry 0 stays unused.
    bool seen[7] = {};
    // A fair die misses a given face in 200 throws with a chance of (5/6)^200, about 1.5e-16, so a
    // failure here points to the range and not to luck.
    for (int i = 0; i < 200; ++i) {
        const int32_t die = game->DropDices();
        // The assertions stop the test before a die out of range could index past the array.
        ASSERT_GE(die, 1);
        ASSERT_LE(die, 6);
        seen[die] = true;
    }
    EXPECT_TRUE(std::all_of(seen + 1, seen + 7, [](bool s) { return s; }));
}

TEST(BoardIndexTest, NextCellIndexWrapsOnceRoundTheBoard) {
    Scene::resetCurrent();
    GameManager* game = Scene::current().createObject("Game")->addComponent<GameManager>();
    ASSERT_TRUE(game->BuildBoard(TestBoard()));
    struct Case {
        int32_t cell, delta, next;
    };
    // Overshoot comes back by one board length in either direction: 93 + 7 = 100 gives 4, and 5 -
    // 6 = -1 gives 95.
    const Case cases[] = {{95, 1, 0}, {0, -1, 95}, {90, 6, 0}, {93, 7, 4}, {10, 5, 15}, {0, 0, 0}, {5, -6, 95}};
    for (const Case& c : cases)
        EXPECT_EQ(game->NextCellIndex(c.cell, c.delta), c.next) << c.cell << " + " << c.delta;
    EXPECT_EQ(game->NextCell(game->boardCells[95], 1), game->boardCells[0]);
    EXPECT_EQ(game->NextCell(game->boardCells[0], -1), game->boardCells[95]);
    EXPECT_EQ(game->MonthForCellIndex(95), 11);
    EXPECT_EQ(game->MonthForCellIndex(0), 0);
    EXPECT_EQ(game->GetCellInfo(8), "EventMonth");
    EXPECT_EQ(game->GetCellInfo(9), "EventRoutine");
    // 96 is one past the last cell. An index off the board and a cell without an event script give
    // the same text.
    EXPECT_EQ(game->GetCellInfo(96), "No Cell event");
    game->boardCells[9]->eventScript = nullptr;
    EXPECT_EQ(game->GetCellInfo(9), "No Cell event");
}

TEST(BoardIndexTest, ABoardThatIsNotNinetySixCellsIsRefused) {
    Scene::resetCurrent();
    GameManager* game = Scene::current().createObject("Game")->addComponent<GameManager>();
    // The sizes just below and just above 96, and an empty board.
    for (std::size_t size : {95u, 97u, 0u}) {
        std::vector<BoardCellDefinition> board = TestBoard();
        board.resize(size, BoardCellDefinition{"Routine", 0});
        Debug::Capture capture;
        EXPECT_FALSE(game->BuildBoard(board)) << size;
        EXPECT_TRUE(game->boardCells.empty()) << size;
        EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "96 cells")) << size;
    }
    // The size is right this time, so the refusal comes from the unknown event name, which the
    // error must quote.
    std::vector<BoardCellDefinition> board = TestBoard();
    board[3].event = "Lottery";
    Debug::Capture capture;
    EXPECT_FALSE(game->BuildBoard(board));
    EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "Lottery"));
}

}  // namespace
