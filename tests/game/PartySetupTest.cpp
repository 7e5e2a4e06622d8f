/*
 * Drives the game through the start, the restart and the end of a party and checks what it leaves
 * behind. Most tests make tokens, pass them to SetupParty with or without a SavedGame, and then
 * read the players, the current player, the game state and the queue. The restart tests fill the
 * static list SaveLoad::savedGames, which the autosave of a new party also writes to, and call
 * RestartGame. Refused setups must leave no party and no current player, and a refused restart
 * must show exactly one notice.
 */
#include "game/EngineFixture.h"

#include "config/GameSettingsManager.h"
#include "config/Localization.h"
#include "engine/Debug.h"
#include "saves/SaveLoad.h"
#include "tutorial/TutorialManager.h"

#include <gtest/gtest.h>

namespace {

class PartySetupTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // This makes index 0 the one valid character. The restart cases count on index 1 being
        // absent, and the restarted player's money is compared with these 5000.
        AddCharacter(5000);
    }
    // Tokens made for a party, not seated yet.
    std::vector<Player*> Tokens(int count) {
        // The vector holds plain pointers to tokens the game has made and does not own them.
        // Titles count from 1, so Tokens(2) gives "Игрок 1" and "Игрок 2".
        std::vector<Player*> tokens;
        for (int i = 0; i < count; ++i) {
            tokens.push_back(game->GetInstantiatedPlayer());
            tokens.back()->title = "Игрок " + std::to_string(i + 1);
        }
        return tokens;
    }
    // The three lists are parallel: entry i of each describes the same seat. Their lengths are
    // deliberately not checked here, so that a case can pass lists that do not match.
    static SavedGame RestartableSave(std::vector<int32_t> characters, std::vector<std::string> names,
                                     std::vector<bool> bots) {
        SavedGame save;
        save.gameSession = std::make_shared<SavedGameSession>();
        save.gameSession->Characters = std::move(characters);
        save.gameSession->PlayerNames = std::move(names);
        save.gameSession->IsBot = std::move(bots);
        return save;
    }
    // Compares the whole list of screen requests, so it holds only if this notice is the single
    // thing asked for since the list was last cleared.
    bool RestartRefusedNoticeShows() const {
        return screen->asked == std::vector<std::string>{"notification " +
                                                         Localization::StringForKey("notification_restatGameTitle")} &&
               screen->noticeText == Localization::StringForKey("notification_restatGameText");
    }
};

TEST_F(PartySetupTest, ANewPartyWaitsForTheFirstPlayersDiceWithNothingQueued) {
    const std::vector<Player*> tokens = Tokens(2);
    game->SetupParty(tokens, nullptr);
    EXPECT_EQ(game->players, tokens);
    EXPECT_EQ(GameManager::CurrentPlayer(), tokens[0]);
    EXPECT_EQ(game->state, GameState::Waiting);
    EXPECT_TRUE(game->QueueRuns());
    EXPECT_TRUE(game->actionsQueue.empty());
    // Without a save the id is made by the game, so the test can check its length but not its
    // value.
    EXPECT_EQ(game->gameId.size(), 8u);
    // A new party is autosaved at once.
    EXPECT_FALSE(SaveLoad::savedGames.empty());
}

TEST_F(PartySetupTest, DiceCachesAreBroughtToTheirSizeKeepingTheirFirstEntries) {
    struct Case {
        std::vector<int32_t> cache;
        std::vector<int32_t> kept;
    };
    // Five entries are cut to the first three, three stay as they are, and one or none is filled
    // up to three. The values added are not known beforehand, so they are only checked to lie
    // between 1 and 6.
    const Case cases[] = {
        {{1, 2, 3, 4, 5}, {1, 2, 3}},
        {{4, 5, 6}, {4, 5, 6}},
        {{6}, {6}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        const std::vector<Player*> tokens = Tokens(1);
        tokens[0]->dicesCache = c.cache;
        game->SetupParty(tokens, nullptr);
        const std::vector<int32_t>& cache = tokens[0]->dicesCache;
        // The size is asserted before the comparison because std::equal reads as many cache
        // entries as there are kept ones and would run past the end of a shorter cache.
        ASSERT_EQ(cache.size(), 3u) << c.cache.size() << " entries";
        EXPECT_TRUE(std::equal(c.kept.begin(), c.kept.end(), cache.begin())) << c.cache.size() << " entries";
        for (int32_t die : cache) {
            EXPECT_GE(die, 1);
            EXPECT_LE(die, 6);
        }
        Frames(1);
    }
}

TEST_F(PartySetupTest, AnEmptyPartyIsRefusedWithALogLine) {
    // The capture has to exist before the call, since the refusal is logged during SetupParty.
    Debug::Capture capture;
    game->SetupParty({}, nullptr);
    EXPECT_TRUE(capture.contains("No characters for party setup"));
    EXPECT_EQ(game->state, GameState::NoGame);
    EXPECT_TRUE(game->players.empty());
}

TEST_F(PartySetupTest, ASaveStartsWithItsCurrentPlayerAndItsGameId) {
    SavedGame save;
    save.gameId = "ABCD1234";
    save.currentPlayerIndex = 1;
    const std::vector<Player*> tokens = Tokens(2);
    game->SetupParty(tokens, &save);
    // Index 1 in the save picks the second token, where a party without a save begins with the
    // first.
    EXPECT_EQ(GameManager::CurrentPlayer(), tokens[1]);
    EXPECT_EQ(game->gameId, "ABCD1234");
    EXPECT_EQ(game->state, GameState::Waiting);
    // A loaded party is not autosaved again.
    EXPECT_TRUE(SaveLoad::savedGames.empty());
}

TEST_F(PartySetupTest, ASaveWhoseCurrentPlayerIsNotInItIsRefused) {
    // With two tokens the valid indexes are 0 and 1, so 2 is the first one past the end and -1 the
    // first one below the range.
    for (int32_t index : {2, -1}) {
        SavedGame save;
        save.currentPlayerIndex = index;
        Debug::Capture capture;
        game->SetupParty(Tokens(2), &save);
        EXPECT_TRUE(game->players.empty()) << index;
        EXPECT_EQ(GameManager::CurrentPlayer(), nullptr) << index;
        EXPECT_EQ(game->state, GameState::NoGame) << index;
        EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "SetupParty")) << index;
        Frames(1);
    }
}

TEST_F(PartySetupTest, ASaveWithATokenOffTheBoardIsRefused) {
    for (int32_t cell : {96, -1}) {
        SavedGame save;
        const std::vector<Player*> tokens = Tokens(2);
        // Only the second token is moved off the board: one bad seat is enough to refuse the whole
        // party, including the good first one.
        tokens[1]->cellIndex = cell;
        Debug::Capture capture;
        game->SetupParty(tokens, &save);
        EXPECT_TRUE(game->players.empty()) << cell;
        EXPECT_EQ(game->state, GameState::NoGame) << cell;
        EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "the save is refused")) << cell;
        Frames(1);
    }
}

TEST_F(PartySetupTest, RestartWithoutAFittingSaveShowsTheRestartFailedNotice) {
    struct Case {
        const char* what;
        std::optional<SavedGame> save;
    };
    SavedGame withoutSession;
    // Each row breaks one thing. The last two use character 0 twice, which is allowed, so the
    // shorter list of names or bot flags is the only reason left for the refusal.
    const Case cases[] = {
        {"no save", std::nullopt},
        {"no party description", withoutSession},
        {"no characters", RestartableSave({}, {}, {})},
        {"a character this game does not have", RestartableSave({0, 1}, {"А", "Б"}, {false, false})},
        {"a negative character index", RestartableSave({-1}, {"А"}, {false})},
        {"fewer names than characters", RestartableSave({0, 0}, {"А"}, {false, false})},
        {"fewer bot flags than characters", RestartableSave({0, 0}, {"А", "Б"}, {false})},
    };
    for (const Case& c : cases) {
        SaveLoad::savedGames.clear();
        if (c.save)
            SaveLoad::savedGames.push_back(*c.save);
        // Requests left by the previous row would make the notice check fail, as it compares the
        // full list.
        screen->asked.clear();
        // No party has been set up in this test, so the list is empty and a refused restart must
        // not seat anyone.
        const std::vector<Player*> before = game->players;
        game->RestartGame();
        EXPECT_TRUE(RestartRefusedNoticeShows()) << c.what;
        EXPECT_EQ(game->players, before) << c.what;
    }
}

TEST_F(PartySetupTest, RestartPlaysTheSavedPartyAgainWithFreshCharacters) {
    SaveLoad::savedGames.push_back(RestartableSave({0, 0}, {"Ира", "Бот"}, {false, true}));
    game->RestartGame();
    ASSERT_EQ(game->players.size(), 2u);
    EXPECT_EQ(game->players[0]->title, "Ира");
    EXPECT_EQ(game->players[1]->title, "Бот");
    EXPECT_FALSE(game->players[0]->isBot);
    EXPECT_TRUE(game->players[1]->isBot);
    // The save names no sum of money, so the 5000 can only come from the character card.
    EXPECT_EQ(game->players[0]->money(), 5000);
    EXPECT_EQ(game->players[1]->dicesCache.size(), 3u);
    EXPECT_EQ(GameManager::CurrentPlayer(), game->players[0]);
    EXPECT_EQ(game->state, GameState::Waiting);
    EXPECT_FALSE(RestartRefusedNoticeShows());
}

TEST_F(PartySetupTest, RestartAfterLoadingAnOlderSaveReplaysThatPartyNotTheNewestSave) {
    const std::vector<Player*> older = Tokens(2);
    older[0]->title = "Старая";
    game->SetupParty(older, nullptr);
    ASSERT_FALSE(SaveLoad::savedGames.empty());
    // Copied now because GetLastSave answers with the newest save, and the next party's autosave
    // is about to take that place.
    const SavedGame olderSave = *SaveLoad::GetLastSave();
    game->ResetParty();
    Scene::current().step(0.025);
    const std::vector<Player*> newer = Tokens(1);
    newer[0]->title = "Новая";
    game->SetupParty(newer, nullptr);
    ASSERT_EQ(SaveLoad::GetLastSave()->gameSession->PlayerNames.front(), "Новая");
    game->ResetParty();
    Scene::current().step(0.025);

    // These tokens are titled "Игрок 1" and "Игрок 2", and the newest save says "Новая". Finding
    // "Старая" after the restart therefore proves that the party was rebuilt from the save that
    // was loaded.
    game->SetupParty(Tokens(2), &olderSave);
    game->RestartGame();
    ASSERT_EQ(game->players.size(), 2u);
    EXPECT_EQ(game->players[0]->title, "Старая");
    // A second restart replays the same party again.
    game->RestartGame();
    ASSERT_EQ(game->players.size(), 2u);
    EXPECT_EQ(game->players[0]->title, "Старая");
}

TEST_F(PartySetupTest, OnlyThePartyTheTutorialsScriptStartedPlaysInTutorialMode) {
    TutorialManager* tutorial = managers->addComponent<TutorialManager>();
    struct Case {
        const char* what;
        int32_t step;
        bool restart;
        bool tutorialMode;
    };
    const Case cases[] = {
        {"a new party while the offer stands armed", -1, false, false},
        {"a restart while the offer stands armed", -1, true, false},
        {"the party of the tutorial's script", 12, false, true},
    };
    for (const Case& c : cases) {
        // Replaces the whole list with one save, which also drops the autosave made by the new
        // party of an earlier row.
        SaveLoad::savedGames.assign(1, RestartableSave({0}, {"Ира"}, {false}));
        // Both flags start as true in each row. A row that expects false shows that starting the
        // party cleared them, and the row with step 12 shows that it left them on.
        GameSettings::GameSettingsManager::Settings().TutorialEnabled = true;
        TutorialManager::TutorialEnabled = true;
        tutorial->CurrentTutorialStep = c.step;
        if (c.restart)
            game->RestartGame();
        else
            game->SetupParty(Tokens(1), nullptr);
        ASSERT_EQ(game->players.size(), 1u) << c.what;
        EXPECT_EQ(TutorialManager::TutorialEnabled, c.tutorialMode) << c.what;
        EXPECT_EQ(GameSettings::GameSettingsManager::Settings().TutorialEnabled, c.tutorialMode) << c.what;
        game->ResetParty();
        Scene::current().step(0.025);
    }
}

TEST_F(PartySetupTest, ResetPartyEndsThePartyAndRemovesItsPlayersAtTheEndOfTheFrame) {
    game->SetupParty(Tokens(2), nullptr);
    // A waiting step and a closed queue give the reset something to undo: afterwards the queue
    // must be empty and running again.
    game->Append(QueueItem(QueueItemType::WaitForDices, SeatOf(GameManager::CurrentPlayer()), nullptr));
    game->PauseQueue();
    game->ResetParty();
    EXPECT_EQ(game->state, GameState::NoGame);
    EXPECT_EQ(GameManager::CurrentPlayer(), nullptr);
    EXPECT_TRUE(game->players.empty());
    EXPECT_TRUE(game->actionsQueue.empty());
    EXPECT_TRUE(game->QueueRuns());
    Frames(1);
}

}  // namespace
