/*
 * Checks the frame-by-frame preparation of the cards a player may be offered.
 * GetAllowedDeckProcess is started as a task on a component and works through a category in
 * portions, waiting a frame after each. While it runs, player->cardPerTurn has no value, and the
 * finished set is stored there at the end, so readers must wait for it. The task lives on the
 * component that started it and ends when that component is destroyed.
 */
#include "cards/CardIds.h"
#include "cards/CardsDeck.h"
#include "engine/Component.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "game/GameManager.h"
#include "player/CardDraws.h"
#include "player/Player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr double kFrame = 0.025;

// Stands for the cell event that waits for the prepared cards and owns the preparation.
class CellEventStub : public Component {};

// A Routine category of that many cards, every third one refused to bots.
std::string RoutineDatabase(int count) {
    // Cards 2, 5, 8 and so on get a botRate of 0. The player here is human, so they still count
    // towards the size of the prepared set.
    std::string cards;
    for (int i = 0; i < count; ++i)
        cards +=
            (i ? ", " : "") + ("\"карта" + std::to_string(i) + "\": {" + (i % 3 == 2 ? "\"botRate\": 0" : "") + "}");
    return R"({"Routine": {)" + cards + "}}";
}

class CardDrawsPreparationTest : public testing::Test {
protected:
    void SetUp() override {
        game = Scene::current().createObject("Game")->addComponent<GameManager>();
        game->boardCells.resize(96);
        deck = TestDeck("Cards");
        owner = Scene::current().createObject("Cell")->addComponent<CellEventStub>();
        player = Scene::current().createObject("Token")->addComponent<Player>();
        game->players.push_back(player);
        game->SeatAsCurrent(player);
    }

    // A database of the test's cards only: disabled, it never loads the packaged files when the
    // frames run.
    static CardsDeck* TestDeck(const std::string& name) {
        CardsDeck* made = Scene::current().createObject(name)->addComponent<CardsDeck>();
        made->setEnabled(false);
        return made;
    }

    // Frames stepped after the start until the cards are there; -1 when they never come.
    int FramesUntilPrepared(CardCategory category, int limit = 100) {
        // A value is put in first, so the start of the task has to clear it. If it did not, the
        // loop would stop at once and the checks on the contents would see an empty set.
        player->cardPerTurn = CardSet();
        owner->startTask(CardDraws(*deck).GetAllowedDeckProcess(category, player));
        int frames = 0;
        // The limit ends the loop when the preparation does not finish, turning a hang into a
        // failed comparison with -1.
        while (!player->cardPerTurn && frames < limit) {
            Scene::current().step(kFrame);
            ++frames;
        }
        return player->cardPerTurn ? frames : -1;
    }

    GameManager* game = nullptr;
    CardsDeck* deck = nullptr;
    CellEventStub* owner = nullptr;
    Player* player = nullptr;
};

// The first portion runs inside startTask itself, so fewer than 100 cards are ready with no frame
// stepped.
TEST_F(CardDrawsPreparationTest, EachFrameExaminesAHundredCards) {
    struct Case {
        int cards;
        int frames;
    };
    // After each hundredth card the task waits a frame, so exactly 100 cards cost one more.
    const Case cases[] = {{1, 0}, {99, 0}, {100, 1}, {101, 1}, {250, 2}, {1500, 15}};
    for (const Case& c : cases) {
        // Each count gets a new deck under its own name, so no cards of the case before are mixed
        // in.
        deck = TestDeck("Cards" + std::to_string(c.cards));
        ASSERT_TRUE(deck->InitCardsData(RoutineDatabase(c.cards)));
        EXPECT_EQ(FramesUntilPrepared(CardCategory::Routine), c.frames) << c.cards << " cards";
        EXPECT_EQ(player->cardPerTurn->size(), static_cast<std::size_t>(c.cards)) << c.cards << " cards";
    }
}

TEST_F(CardDrawsPreparationTest, TheCardsAreThoseThePlayerMayBeOffered) {
    ASSERT_TRUE(
        deck->InitCardsData(R"({"Routine": {"а": {}, "б": {"botRate": 0}, "в": {"need": "старт>2"}, "г": {}}})"));
    // The player holds a copy of this card and may not get it a second time, which keeps it out of
    // both results.
    player->decks[CategoryIndex(CardCategory::Routine)].Add(deck->GetCardByID("г")->DeepCopy());
    EXPECT_EQ(FramesUntilPrepared(CardCategory::Routine), 0);
    // A botRate of 0 does not stop a human, so the second card is in; the third fails its need
    // because the variable is not above 2.
    EXPECT_EQ(Ids(*player->cardPerTurn), (std::vector<std::string>{"а", "б"}));

    player->isBot = true;
    player->variables["старт"] = 3;
    EXPECT_EQ(FramesUntilPrepared(CardCategory::Routine), 0);
    // As a bot the player loses the card with botRate 0, while a value of 3 now meets the need of
    // the third card.
    EXPECT_EQ(Ids(*player->cardPerTurn), (std::vector<std::string>{"а", "в"}));
    // The base cards themselves, not copies.
    EXPECT_EQ(player->cardPerTurn->cards().front(), deck->GetCardByID("а"));
}

TEST_F(CardDrawsPreparationTest, NothingAllowedLeavesOneNewEmptyCard) {
    ASSERT_TRUE(deck->InitCardsData(R"({"Routine": {"а": {"need": "старт>2"}}})"));
    // Two ways to end up with nothing: Routine has a card whose need fails, and Dream is not in
    // the database at all. Both put one placeholder in the set, so that it is not left empty.
    for (CardCategory category : {CardCategory::Routine, CardCategory::Dream}) {
        EXPECT_EQ(FramesUntilPrepared(category), 0);
        ASSERT_EQ(player->cardPerTurn->size(), 1u);
        const Card& empty = *player->cardPerTurn->cards().front();
        EXPECT_EQ(empty.category, CardCategory::Other);
        EXPECT_EQ(empty.id(), "id0");
    }
}

TEST_F(CardDrawsPreparationTest, TheCardsAreNoneWhileTheTaskRuns) {
    ASSERT_TRUE(deck->InitCardsData(RoutineDatabase(150)));
    // Starting from a present value shows that the task itself removes the old cards before its
    // first wait.
    player->cardPerTurn = CardSet();
    owner->startTask(CardDraws(*deck).GetAllowedDeckProcess(CardCategory::Routine, player));
    EXPECT_FALSE(player->cardPerTurn.has_value());
    // One wait after the 100th of 150 cards, so a single frame brings the complete set.
    Scene::current().step(kFrame);
    EXPECT_EQ(player->cardPerTurn->size(), 150u);
}

TEST_F(CardDrawsPreparationTest, ThePreparationDiesWithTheComponentThatRunsIt) {
    // 350 cards need three frames. The owner is destroyed after one, with the work partly done.
    ASSERT_TRUE(deck->InitCardsData(RoutineDatabase(350)));
    owner->startTask(CardDraws(*deck).GetAllowedDeckProcess(CardCategory::Routine, player));
    Scene::current().step(kFrame);
    owner->destroy();
    // Ten frames are more than the rest would have needed, so a task that had survived would have
    // stored its cards by now.
    for (int i = 0; i < 10; ++i)
        Scene::current().step(kFrame);
    EXPECT_FALSE(player->cardPerTurn.has_value());
    // A new preparation on another component runs to its end.
    owner = Scene::current().createObject("Next cell")->addComponent<CellEventStub>();
    Scene::current().step(kFrame);
    // The full three frames are needed again: the new task starts from the first card and takes
    // over nothing from the dead one.
    EXPECT_EQ(FramesUntilPrepared(CardCategory::Routine), 3);
}

// The null check runs before the first wait, so the error is written inside startTask without a
// frame being stepped.
TEST_F(CardDrawsPreparationTest, NoPlayerIsAnErrorAndPreparesNothing) {
    Debug::Capture capture;
    owner->startTask(CardDraws(*deck).GetAllowedDeckProcess(CardCategory::Routine, nullptr));
    EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "GetAllowedDeckProcess player is null!"));
}

}  // namespace
