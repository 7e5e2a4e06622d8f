#include "FlowCards.h"
#include "PartyFixture.h"

#include "cards/CardsDeck.h"
#include "cards/CharacterFileParser.h"
#include "config/Localization.h"
#include "engine/DataFolder.h"
#include "engine/Random.h"
#include "engine/WallClock.h"
#include "saves/SaveLoad.h"
#include "saves/SaveStateRecords.h"
#include "utils/CustomExtentions.h"

#include <QDateTime>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Two characters close to retirement, so that a party ends within a few game years.
constexpr const char* kCharacters = R"({
    "a": {"UID": 7, "title": {"ru": "Аня", "en": "Anya"}, "money": 150000, "avatar": "1", "cell": 0, "age": 58,
          "dream": "яхта", "gameDifficulty": "Medium", "cards": ["инженер"]},
    "b": {"UID": 9, "title": {"ru": "Боря", "en": "Borya"}, "money": 90000, "avatar": "2", "cell": 10, "age": 58,
          "dream": "яхта", "gameDifficulty": "Easy", "cards": ["повар", "гараж"]}
})";

// Parties saved and loaded through the real screens' operations, on the flow cards.
class SaveLoadFlowTest : public PartyFixture {
protected:
    void SetUp() override {
        PartyFixture::SetUp();
        WallClock::Set(QDateTime(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC));
        subscription_ = NotificationHub::Global().Subscribe<GameLogWritten>(
            [this](const GameLogWritten& notice) { log_ += notice.line + "\n"; });
        WriteResources(FlowCards(), kCharacters);
    }
    void TearDown() override {
        WallClock::UseSystemClock();
        PartyFixture::TearDown();
    }

    // Plays until the first seat has walked that many cells and the game waits for a human's dice.
    bool PlayTo(int32_t cells) {
        Player* first = Seat(0);
        return StepUntil([&] { return first->cellsPassed() >= cells && game->state == GameState::Waiting; }, 40000);
    }

    // The running party as a save holds it, with the history cut to the saved months: a party
    // set up from a save takes one more monthly snapshot at once.
    std::string StateLike(const SavedGame& saved) {
        SavedGame now = SavedGame::Snapshot();
        now.date = saved.date;
        for (std::size_t i = 0; i < now.players.size() && i < saved.players.size(); ++i) {
            BalanceHistory& history = now.players[i].history;
            const std::size_t months = saved.players[i].history.money.size();
            EXPECT_GE(history.money.size(), months);
            for (std::vector<int64_t>* list : {&history.money})
                list->resize(months);
            for (std::vector<int32_t>* list :
                 {&history.income, &history.expense, &history.active, &history.passive, &history.time})
                list->resize(months);
        }
        return *StateFile::EncodeToBytes(now);
    }

    std::string log_;
    Subscription subscription_;
};

TEST_F(SaveLoadFlowTest, TheStateLoadedFromASaveEqualsTheSavedStateFieldByField) {
    Random::Seed(5);
    StartParty({0, 1});
    ASSERT_TRUE(PlayTo(20));
    ASSERT_TRUE(SaveLoad::SaveGame());
    // Taken from the file, as the list of saves shows it.
    SaveLoad::savedGames.clear();
    SaveLoad::InitFromBinary();
    ASSERT_EQ(SaveLoad::savedGames.size(), 2u);
    const SavedGame saved = SaveLoad::savedGames[1];
    ASSERT_FALSE(saved.isAuto);
    const std::string savedBytes = *StateFile::EncodeToBytes(saved);
    // The party plays on and changes before it is loaded again.
    ASSERT_TRUE(PlayTo(40));

    ASSERT_TRUE(SaveLoad::LoadGame(saved));

    EXPECT_EQ(StateLike(saved), savedBytes);
    EXPECT_EQ(game->gameId, saved.gameId);
    EXPECT_EQ(GameManager::CurrentPlayer(), Seat(static_cast<std::size_t>(saved.currentPlayerIndex)));
    EXPECT_EQ(Seat(1)->UID, 9u);
    EXPECT_TRUE(Seat(0)->ConsumerBasket);
    EXPECT_TRUE(log_.find(Localization::StringForKey("logGameLoaded")) != std::string::npos);
}

TEST_F(SaveLoadFlowTest, LoadingOneSaveTwiceWithTheSameSeedContinuesIdenticallyBothTimes) {
    Random::Seed(6);
    StartParty({0, 1});
    ASSERT_TRUE(PlayTo(12));
    ASSERT_TRUE(SaveLoad::SaveGame());
    const SavedGame saved = SaveLoad::savedGames.back();

    std::vector<std::string> logs;
    std::vector<std::string> states;
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(SaveLoad::LoadGame(saved));
        // Both generators of the rules: the shared one and the shuffle's own.
        Random::Seed(77);
        CustomExtentions::SeedShuffle(77);
        log_.clear();
        ASSERT_TRUE(PlayTo(Seat(0)->cellsPassed() + 30));
        logs.push_back(log_);

        SavedGame now = SavedGame::Snapshot();
        states.push_back(*StateFile::EncodeToBytes(now.players));
    }
    EXPECT_FALSE(logs[0].empty());
    EXPECT_EQ(logs[0], logs[1]);
    EXPECT_EQ(states[0], states[1]);
}

TEST_F(SaveLoadFlowTest, TheAutosaveSlotIsOverwrittenWhileTheManualSaveIsKept) {
    Random::Seed(8);
    StartParty({0, 1});
    ASSERT_EQ(SaveLoad::savedGames.size(), 1u);
    ASSERT_TRUE(SaveLoad::savedGames[0].isAuto);
    ASSERT_TRUE(PlayTo(10));
    ASSERT_TRUE(SaveLoad::SaveGame());
    const std::string manual = *StateFile::EncodeToBytes(SaveLoad::savedGames[1]);
    const int64_t firstAutosave = SaveLoad::savedGames[0].players[0].turnsPassed;

    // The autosave cells are 0 and 47: a lap passes both.
    ASSERT_TRUE(PlayTo(Seat(0)->cellsPassed() + 100));

    SaveLoad::savedGames.clear();
    SaveLoad::InitFromBinary();
    ASSERT_EQ(SaveLoad::savedGames.size(), 2u);
    EXPECT_TRUE(SaveLoad::savedGames[0].isAuto);
    EXPECT_GT(SaveLoad::savedGames[0].players[0].turnsPassed, firstAutosave);
    EXPECT_EQ(*StateFile::EncodeToBytes(SaveLoad::savedGames[1]), manual);
}

TEST_F(SaveLoadFlowTest, ALoadedPartyPlaysOnToItsEnd) {
    Random::Seed(9);
    StartParty({0, 1}, {false, true});
    ASSERT_TRUE(PlayTo(8));
    ASSERT_TRUE(SaveLoad::SaveGame());
    const SavedGame saved = SaveLoad::savedGames.back();
    ASSERT_TRUE(PlayTo(30));

    ASSERT_TRUE(SaveLoad::LoadGame(saved));
    ASSERT_TRUE(StepUntil([&] { return game->players.empty(); }, 40 * 60 * 60));
    EXPECT_EQ(game->state, GameState::NoGame);
}

// A custom character of 2,100 start variables, seated at the next start of the game and autosaved:
// it keeps the variables a save can hold, its saves are written, and every earlier save still loads.
TEST_F(SaveLoadFlowTest, ACustomCharacterOf2100VariablesIsSeatedAndAutosavedAndEveryEarlierSaveStillLoads) {
    Random::Seed(5);
    StartParty({0, 1});
    ASSERT_TRUE(PlayTo(12));
    ASSERT_TRUE(SaveLoad::SaveGame());
    const std::string earlierParty = game->gameId;

    std::string variables;
    for (int i = 0; i < 2100; ++i)
        variables += std::string(i == 0 ? "" : ", ") + "\"опыт" + std::to_string(i) + ".1\"";
    std::ofstream(DataFolder::Path() / "customCharacter_3.json")
        << R"({"CustomChar": {"UID": 3, "title": {"ru": "Вика", "en": "Vika"}, "money": 90000, "avatar": "3",)"
        << R"( "cell": 0, "age": 58, "dream": "яхта", "gameDifficulty": "Easy", "customCharacter": true,)"
        << R"( "cards": ["повар"], "vars": [)" << variables << "]}}";
    // The next start: the game reads the custom character, which comes first in the list.
    Scene::resetCurrent();
    StartParty({0, 2});
    ASSERT_EQ(CardsDeck::instance()->characterCards.at(0).UID, 3u);
    ASSERT_TRUE(SaveLoad::Autosave());
    ASSERT_TRUE(PlayTo(12));
    EXPECT_TRUE(Logged("customCharacter_3.json: character 3 lists 2100 start variables"));
    ASSERT_TRUE(SaveLoad::SaveGame());
    EXPECT_TRUE(Seat(0)->variables.contains("опыт0"));
    EXPECT_FALSE(Logged("savedGames.dat not written"));

    SaveLoad::savedGames.clear();
    SaveLoad::InitFromBinary();
    std::vector<std::string> ids;
    for (const SavedGame& save : SaveLoad::savedGames)
        ids.push_back(save.isAuto ? "auto" : save.gameId);
    EXPECT_EQ(ids, (std::vector<std::string>{"auto", earlierParty, game->gameId}));
    const std::vector<SavedGame> saves = SaveLoad::savedGames;
    for (const SavedGame& save : saves) {
        ASSERT_TRUE(SaveLoad::LoadGame(save)) << save.gameId;
        ASSERT_TRUE(PlayTo(Seat(0)->cellsPassed() + 1)) << save.gameId;
    }
    EXPECT_GE(saves.back().players.at(0).variables.size(), CharacterFileParser::kMaxStartEntries);
}

}  // namespace
