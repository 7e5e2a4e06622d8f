#pragma once

#include "ScriptedGamesService.h"
#include "achievements/AchievementsManager.h"
#include "config/GameSettingsManager.h"
#include "config/TemporaryResources.h"
#include "engine/Scene.h"
#include "game/GameManager.h"
#include "player/LogManager.h"
#include "player/Player.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// An achievements manager on lists written by the test, signed in to a scripted service, with a
// game log and a first player to check.
class AchievementsFixture : public testing::Test {
public:
    void SetUp() override {
        GameSettings::GameSettingsManager::Unload();
        game = Scene::current().createObject("Game")->addComponent<GameManager>();
        player = Scene::current().createObject("Player")->addComponent<Player>();
        game->players.push_back(player);
        game->SeatAsCurrent(player);
        log = Scene::current().createObject("Log")->addComponent<LogManager>();
    }
    void TearDown() override { GameSettings::GameSettingsManager::Unload(); }

    // Writes the three lists ("{}" leaves one empty), starts the manager and signs in.
    void Start(const std::string& achievements, const std::string& wins = "{}", const std::string& specials = "{}",
               bool signInSucceeds = true) {
        resources.write("Database/achievements.json", achievements);
        resources.write("Database/winAchievements.json", wins);
        resources.write("Database/specialAchievements.json", specials);
        auto made = std::make_unique<ScriptedGamesService>();
        made->signInSucceeds = signInSucceeds;
        StartWith(std::move(made));
    }
    // Starts the manager on the lists already written, with that service, and signs in.
    void StartWith(std::unique_ptr<ScriptedGamesService> made) {
        service = made.get();
        auto holder = std::make_shared<std::unique_ptr<ScriptedGamesService>>(std::move(made));
        AchievementsManager::SetGamesServiceFactory(
            [holder]() -> std::unique_ptr<IGamesService> { return std::move(*holder); });
        manager = AchievementsManager::instance();
        Scene::current().step(0.025);  // first run: load and sign in
        service->AnswerAll();
    }

    // Lines of the game log naming the key.
    int LogLines(const std::string& key) const {
        const std::string text = log->text();
        int count = 0;
        for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + key.size()))
            ++count;
        return count;
    }
    // Answers the reports the checks made.
    void Confirm() { service->AnswerAll(); }

    TemporaryResources resources;
    GameManager* game = nullptr;
    Player* player = nullptr;
    LogManager* log = nullptr;
    AchievementsManager* manager = nullptr;
    ScriptedGamesService* service = nullptr;
};

// One record of a list, in the files' form.
inline std::string Record(int id, const std::string& rest, const std::string& serviceId = "") {
    return "{\"achievementId\": {\"internalId\": " + std::to_string(id) + ", \"serviceId\": \"" +
           (serviceId.empty() ? "svc" + std::to_string(id) : serviceId) + "\"}, \"name\": \"ach" + std::to_string(id) +
           "\", \"log\": \"log" + std::to_string(id) + "\"" + (rest.empty() ? "" : ", " + rest) + "}";
}
inline std::string List(const std::string& root, const std::string& records) {
    return "{\"" + root + "\": [" + records + "]}";
}
