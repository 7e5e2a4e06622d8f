#pragma once

#include "cards/Card.h"
#include "cards/CardsDeck.h"
#include "engine/Scene.h"
#include "game/GameManager.h"
#include "player/Player.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// A board of 96 cells (8 a month), a player on it and cards made by hand and put into its sets.
class PlayerFixture : public testing::Test {
protected:
    void SetUp() override {
        game = Scene::current().createObject("Game")->addComponent<GameManager>();
        game->boardCells.resize(96);
        player = NewPlayer("Token");
    }

    Player* NewPlayer(const std::string& name) {
        Player* made = Scene::current().createObject(name)->addComponent<Player>();
        game->players.push_back(made);
        return made;
    }

    static std::shared_ptr<Card> MakeCard(CardCategory category, const std::string& id, int32_t income = 0,
                                          int32_t time = 0, int32_t price = 0) {
        auto card = std::make_shared<Card>(id);
        card->category = category;
        card->setIncome(income);
        card->time = time;
        card->setPrice(price);
        return card;
    }
    std::shared_ptr<Card> Give(CardCategory category, const std::string& id, int32_t income = 0, int32_t time = 0,
                               int32_t price = 0) {
        return Own(MakeCard(category, id, income, time, price));
    }
    std::shared_ptr<Card> Own(std::shared_ptr<Card> card) {
        player->decks[CategoryIndex(card->category)].Add(card);
        return card;
    }
    // A card database read from the text, and the player set up as a character holding those
    // start cards of it.
    void SetUpFromCharacter(const std::string& database, std::vector<std::string> startCards, int32_t money = 100000) {
        CardsDeck* deck = Scene::current().createObject("Cards")->addComponent<CardsDeck>();
        ASSERT_TRUE(deck->InitCardsData(database));
        CharacterCard character;
        character.SetTitleDict(NewLanguageTexts({{"ru", "Анна"}, {"en", "Anna"}}));
        character.money = money;
        character.age = 30;
        character.cardIDs = std::move(startCards);
        player->SetupFromCharacterCard(character, 0);
    }

    std::vector<std::string> OwnedIds() const {
        std::vector<std::string> ids;
        for (const auto& card : player->cards())
            ids.push_back(card->id());
        return ids;
    }
    // The queue front to back; an empty entry is none.
    std::vector<std::optional<QueueItemType>> Queued() const {
        std::vector<std::optional<QueueItemType>> types;
        for (const std::optional<QueueItem>& item : game->actionsQueue)
            types.push_back(item ? std::optional(item->type) : std::nullopt);
        return types;
    }

    // A course or a business whose setup is still running: its first delayed event is pending.
    static void StillInProcess(Card& card) {
        DelayedEvent pending;
        pending.delay = 3;
        card.delayed.push_back(pending);
    }

    GameManager* game = nullptr;
    Player* player = nullptr;
};
