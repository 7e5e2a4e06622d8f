/*
 * Gives the save tests live game objects to take snapshots of, where SavedGameSamples.h fills the
 * records directly. SetUp puts a game manager and a market into the current scene, and AddPlayer
 * and FullPlayer then attach players to that manager. The saves list and the wall clock are shared
 * by the whole process, so SetUp sets them and TearDown resets them for the next test. The path
 * and byte helpers let a test put a save file in place and look at it afterwards.
 */
#pragma once

#include "DataFolderFiles.h"

#include "cards/Card.h"
#include "engine/DataFolder.h"
#include "engine/Scene.h"
#include "engine/WallClock.h"
#include "game/GameManager.h"
#include "market/StockManager.h"
#include "player/MarketLot.h"
#include "player/Player.h"
#include "saves/SaveLoad.h"

#include <gtest/gtest.h>
#include <QDateTime>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// A running party made by hand: a game manager with its id and current player, a market of one
// stock, and players with cards, lots, variables and history. The saves list starts empty and the
// wall clock is fixed.
class SavesFixture : public testing::Test {
protected:
    void SetUp() override {
        SaveLoad::savedGames.clear();
        WallClock::Set(QDateTime(QDate(2024, 3, 5), QTime(18, 30, 15)));
        game = Scene::current().createObject("Game")->addComponent<GameManager>();
        // The cells 5 and 41 that FullPlayer uses lie within this board.
        game->boardCells.resize(96);
        game->gameId = "GAME0001";
        market = Scene::current().createObject("Stocks")->addComponent<StockManager>();
        auto stock = std::make_shared<Card>("stock1");
        stock->category = CardCategory::Stock;
        stock->stockHistory = {-100, -100, -120};
        market->stockCards.push_back(stock);
    }
    void TearDown() override {
        SaveLoad::savedGames.clear();
        WallClock::UseSystemClock();
    }

    // The first player added takes the current seat, because no one holds it yet; later ones leave
    // it alone. A test that wants another player to be current calls SeatAsCurrent itself.
    Player* AddPlayer(const std::string& title, bool bot) {
        Player* player = Scene::current().createObject(title)->addComponent<Player>();
        player->title = title;
        player->isBot = bot;
        game->players.push_back(player);
        if (!GameManager::CurrentPlayer())
            game->SeatAsCurrent(player);
        return player;
    }

    // Puts a new card into the deck of its own category and returns the same pointer, so a caller
    // can refer to the owned card itself, as the asset lot in FullPlayer does.
    static std::shared_ptr<Card> Own(Player& player, CardCategory category, const std::string& id) {
        auto card = std::make_shared<Card>(id);
        card->category = category;
        player.decks[CategoryIndex(category)].Add(card);
        return card;
    }

    // A player with something in every saved part: cards in two sets, an asset lot and an
    // opportunity lot, a dream, variables, own-variable times, dice and history.
    Player* FullPlayer(const std::string& title) {
        Player* player = AddPlayer(title, false);
        player->avatarName = "avatar_" + title;
        player->kLastActionWork = 4;
        player->AgeInterval = 2;
        player->Age = 33;
        player->BirthdayCell = 5;
        player->AgePassiveFine = 7;
        player->dreamPassedInThisYear = true;
        player->cellIndex = 41;
        player->ChacaterCardIndx = 3;
        player->turnsPassed = 12;
        player->setCellsPassed(41);
        player->dicesCache = {3, 6, 1};
        // This is 42949672960, whose low 32 bits are all zero, so an amount cut to 32 bits would
        // come back as 0.
        player->MoneyOpValue(int64_t{5} << 33);
        player->BaseMood = 60;
        player->setMood(45);
        player->MoodCoeff = 80;
        player->variables.insert_or_assign("дети", 2);
        player->dream = std::make_shared<Card>("dream_yacht");
        player->dream->category = CardCategory::Dream;
        std::shared_ptr<Card> flat = Own(*player, CardCategory::RealtySmall, "flat");
        Own(*player, CardCategory::Work, "engineer");
        // This lot shares its card with the player's deck, so a rebuilt player must have the lot
        // point at the rebuilt deck's card and not at a second copy.
        player->lots.push_back(std::make_shared<MarketLot>(flat, player, 90000, -1));
        // The opportunity's card goes into no deck, so the lot itself has to carry it through a
        // save.
        auto offer = std::make_shared<Card>("kiosk");
        offer->category = CardCategory::BusinessSmall;
        player->lots.push_back(std::make_shared<MarketLot>(offer, player, 500, 2));
        player->lots.back()->onTransit = true;
        player->history.money = {100, 200};
        player->history.income = {1, 2};
        player->history.expense = {-1, -2};
        player->history.active = {0, 0};
        player->history.passive = {0, 0};
        player->history.time = {10, 20};
        player->history.yearsPassed = 1;
        player->workaholic = true;
        player->investedInStocks = true;
        // The key is the same as in variables but the value differs, 9 against 2, so mixing up the
        // two maps would show.
        player->OwnVarsTimes.insert_or_assign("дети", 9);
        player->Difficulty = GameDifficulty::High;
        player->LoanCounter = 2;
        player->WorksCounter = {"engineer"};
        player->MovesCounter = 17;
        return player;
    }

    static std::filesystem::path SavesPath() { return DataFolder::Path() / "savedGames.dat"; }

    static std::string Contents(const std::filesystem::path& path) { return DataFolderFiles::Contents(path); }
    static void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
        DataFolderFiles::WriteBytes(path, bytes);
    }
    static std::vector<std::filesystem::path> OtherFiles(const std::filesystem::path& kept) {
        return DataFolderFiles::OthersThan(kept);
    }

    // Both are set in SetUp and point at components created through the scene; the fixture does
    // not delete them.
    GameManager* game = nullptr;
    StockManager* market = nullptr;
};
