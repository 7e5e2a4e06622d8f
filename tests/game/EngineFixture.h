#pragma once

#include "support/RecordingScreen.h"
#include "support/TestBoard.h"

#include "cards/CardsDeck.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/GameManager.h"
#include "player/LogManager.h"
#include "player/Player.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The turn engine on a board of the test's own: the game manager, a card database that holds only
// the test's cards, a game screen that records what the rules ask of it (or the windows, for a test
// of them) and the game log. Seats are tokens made as party setup makes them.
class EngineFixture : public testing::Test {
protected:
    static constexpr const char* kNoCards = "{}";

    void SetUp() override {
        managers = Scene::current().createObject("Managers");
        game = managers->addComponent<GameManager>();
        ASSERT_TRUE(game->BuildBoard(TestBoard()));
        deck = managers->addComponent<CardsDeck>();
        // Only the test's cards: a disabled database never loads the packaged files.
        deck->setEnabled(false);
        ASSERT_TRUE(deck->InitCardsData(database()));
        AddScreen();
        log = managers->addComponent<LogManager>();
    }

    // The game screen the rules ask: one that only records; a test of the windows puts them there.
    virtual void AddScreen() { screen = managers->addComponent<RecordingScreen>(); }

    // The cards of the test's database.
    virtual std::string database() const { return kNoCards; }

    // A seat in the party, in turn order; the first one seated is made current.
    Player* Seat(const std::string& name, bool isBot = false) {
        Player* seat = game->GetInstantiatedPlayer();
        seat->title = name;
        seat->isBot = isBot;
        game->players.push_back(seat);
        if (!GameManager::CurrentPlayer())
            game->SeatAsCurrent(seat);
        return seat;
    }

    // A character of the database, as party setup and the kick's restart play it.
    void AddCharacter(int64_t money) {
        CharacterCard character;
        character.SetTitleDict(NewLanguageTexts({{"ru", "Анна"}, {"en", "Anna"}}));
        character.money = money;
        character.age = 30;
        deck->characterCards.push_back(character);
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Scene::current().step(1.0 / 40);
    }

    // The queue front to back; an empty entry is none.
    std::vector<std::optional<QueueItemType>> Queued() const {
        std::vector<std::optional<QueueItemType>> types;
        for (const std::optional<QueueItem>& item : game->actionsQueue)
            types.push_back(item ? std::optional(item->type) : std::nullopt);
        return types;
    }
    // How many queued steps belong to the player.
    int StepsOf(const Player* seat) const {
        int count = 0;
        for (const std::optional<QueueItem>& item : game->actionsQueue)
            count += item && item->seat == seat->seat() ? 1 : 0;
        return count;
    }

    static std::shared_ptr<Card> MakeCard(CardCategory category, const std::string& id) {
        auto card = std::make_shared<Card>(id);
        card->category = category;
        return card;
    }

    GameObject* managers = nullptr;
    GameManager* game = nullptr;
    CardsDeck* deck = nullptr;
    RecordingScreen* screen = nullptr;
    LogManager* log = nullptr;
};
