// A save written by an older build (without the members added since) and one written by a newer
// build (with a member this build does not know) both read and load.
#include "SavesFixture.h"

#include "engine/Debug.h"
#include "saves/SaveStateRecords.h"

#include <tuple>
#include <utility>

namespace {

// The saved player as a build before the character UID was kept wrote it, and as a later build
// with one more member writes it.
struct OlderSavedPlayer : SavedPlayer {};
struct NewerSavedPlayer : SavedPlayer {
    int32_t futureMember = 42;
};
// The saved game of each build holds its own players.
template <typename Record>
struct VersionedSavedGame : SavedGame {
    std::vector<Record> versionedPlayers;
};

template <std::size_t... I, typename Tuple>
constexpr auto Pick(const Tuple& members, std::index_sequence<I...>) {
    return std::make_tuple(std::get<I>(members)...);
}

constexpr auto kPlayerMembers = StateRecordTraits<SavedPlayer>::members;
constexpr std::size_t kPlayerCount = std::tuple_size_v<decltype(kPlayerMembers)>;
constexpr auto kGameMembers = StateRecordTraits<SavedGame>::members;

}  // namespace

template <>
struct StateRecordTraits<OlderSavedPlayer> {
    static constexpr const char* name = "SavedPlayer";
    // Every member but the last, the character UID.
    static constexpr auto members = Pick(kPlayerMembers, std::make_index_sequence<kPlayerCount - 1>{});
};

template <>
struct StateRecordTraits<NewerSavedPlayer> {
    static constexpr const char* name = "SavedPlayer";
    static constexpr auto members =
        std::tuple_cat(kPlayerMembers, std::make_tuple(StateMember("futureMember", &NewerSavedPlayer::futureMember)));
};

template <typename Record>
struct StateRecordTraits<VersionedSavedGame<Record>> {
    using Game = VersionedSavedGame<Record>;
    static constexpr const char* name = "SavedGame";
    // The saved game's members with "players" (the fifth) holding this build's players.
    static constexpr auto members =
        std::tuple_cat(Pick(kGameMembers, std::index_sequence<0, 1, 2, 3>{}),
                       std::make_tuple(StateMember("players", &Game::versionedPlayers)),
                       std::make_tuple(std::get<5>(kGameMembers), std::get<6>(kGameMembers)));
};

namespace {

class SaveVersionTest : public SavesFixture {
protected:
    template <typename Record>
    std::string WrittenBy() {
        VersionedSavedGame<Record> save;
        static_cast<SavedGame&>(save) = SavedGame::Snapshot();
        for (const SavedPlayer& player : save.players)
            save.versionedPlayers.push_back(Record{player});
        return *StateFile::EncodeToBytes(std::vector<VersionedSavedGame<Record>>{save});
    }
};

TEST_F(SaveVersionTest, ASaveOfAnOlderBuildReadsWithoutTheCharacterUid) {
    Player* anna = FullPlayer("Анна");
    anna->UID = 7;
    WriteBytes(SavesPath(), WrittenBy<OlderSavedPlayer>());
    SaveLoad::InitFromBinary();
    ASSERT_EQ(SaveLoad::savedGames.size(), 1u);
    const SavedPlayer& read = SaveLoad::savedGames[0].players.at(0);
    EXPECT_EQ(read.title, "Анна");
    EXPECT_EQ(read.movesCounter, 17);
    EXPECT_EQ(read.characterCardIndex, 3);
    EXPECT_FALSE(read.characterUID.has_value());
}

TEST_F(SaveVersionTest, ASaveOfANewerBuildReadsAndSkipsTheMemberThisBuildLacks) {
    Player* anna = FullPlayer("Анна");
    anna->UID = 7;
    WriteBytes(SavesPath(), WrittenBy<NewerSavedPlayer>());
    Debug::Capture capture;
    SaveLoad::InitFromBinary();
    ASSERT_EQ(SaveLoad::savedGames.size(), 1u);
    const SavedPlayer& read = SaveLoad::savedGames[0].players.at(0);
    EXPECT_EQ(read.title, "Анна");
    EXPECT_EQ(read.characterUID, std::optional<uint32_t>(7));
    EXPECT_TRUE(capture.contains("SavedPlayer.futureMember is not in this build; skipped"));
    EXPECT_FALSE(capture.containsAt(Debug::Level::Error, "Не удалось десериализовать сохранения"));
}

}  // namespace
