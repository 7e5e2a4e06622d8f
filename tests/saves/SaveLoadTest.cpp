/*
 * Runs the list SaveLoad::savedGames and its file against each other: tests fill one, call
 * SaveLoad, then inspect both. The list is static, so a test that wants to see the file's content
 * clears it and calls InitFromBinary before comparing. Autosave goes further than SaveToBinary: it
 * first brings the list in line with the file, then puts its own entry at index 0. A file that
 * opens but does not decode is moved aside and a new one may be written, while a file that cannot
 * be opened stays in place and blocks saving until FileRecord::Reset.
 */
#include "SavesFixture.h"
#include "support/FileSizeLimit.h"

#include "config/GameSettings.h"
#include "engine/Debug.h"
#include "engine/FileRecord.h"
#include "saves/SaveStateRecords.h"
#include "support/DeniedFiles.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace {

namespace fs = std::filesystem;

class SaveLoadTest : public SavesFixture {
protected:
    // A save of its own, told apart by its id, flag and date.
    static SavedGame Entry(const std::string& gameId, bool isAuto, int minute) {
        SavedGame save;
        save.gameId = gameId;
        save.isAuto = isAuto;
        // Only the minute varies, so a greater minute means a later save. The result is
        // dereferenced unchecked, so the minute must be from 0 to 59.
        save.date = *StateDateTime::FromCivil({2024, 1, 1, 12, minute, 0, 0}, StateDateTime::Kind::Local);
        return save;
    }
    // Turns each save into text in list order, "OTHER/auto" for an autosave and "OTHER" for a
    // manual one, so one comparison checks count, order and kind.
    static std::vector<std::string> IdsOf(const std::vector<SavedGame>& saves) {
        std::vector<std::string> ids;
        for (const SavedGame& save : saves)
            ids.push_back(save.gameId + (save.isAuto ? "/auto" : ""));
        return ids;
    }
    // Puts list and file in the same state before a test acts. It returns void because ASSERT_TRUE
    // needs that.
    static void Store(std::vector<SavedGame> saves) {
        SaveLoad::savedGames = std::move(saves);
        ASSERT_TRUE(SaveLoad::SaveToBinary());
    }
};

TEST_F(SaveLoadTest, APartySnapshotWrittenToTheFileReadsBackWithEveryMember) {
    FullPlayer("Анна");
    Player* bot = AddPlayer("Bot", true);
    // The bot was added second, so seating it makes currentPlayerIndex 1, which a member left at
    // zero could not match.
    game->SeatAsCurrent(bot);
    Store({SavedGame::Snapshot()});
    // Taken before the list is cleared, as the reference for the byte comparison that also covers
    // members not checked by name below.
    const std::optional<std::string> written = StateFile::EncodeToBytes(SaveLoad::savedGames);
    // InitFromBinary keeps the list when there is no file, so without this a save that never
    // reached the disk would still pass.
    SaveLoad::savedGames.clear();

    SaveLoad::InitFromBinary();

    ASSERT_EQ(SaveLoad::savedGames.size(), 1u);
    // Nothing was lost or changed on the way: the list read back encodes to the same bytes.
    EXPECT_EQ(StateFile::EncodeToBytes(SaveLoad::savedGames), written);
    const SavedGame& save = SaveLoad::savedGames.front();
    EXPECT_FALSE(save.isAuto);
    EXPECT_EQ(save.date.ToCivil(), (StateDateTime::Civil{2024, 3, 5, 18, 30, 15, 0}));
    EXPECT_EQ(save.date.kind(), StateDateTime::Kind::Local);
    EXPECT_EQ(save.gameId, "GAME0001");
    EXPECT_EQ(save.currentPlayerIndex, 1);
    ASSERT_EQ(save.stocks.size(), 1u);
    EXPECT_EQ(save.stocks[0]->id(), "stock1");
    // The repeated -100 shows that equal neighbours in the history are both kept.
    EXPECT_EQ(save.stocks[0]->stockHistory, (std::vector<int32_t>{-100, -100, -120}));

    ASSERT_EQ(save.players.size(), 2u);
    const SavedPlayer& anna = save.players[0];
    EXPECT_EQ(anna.SaveVersion, 1);
    EXPECT_EQ(anna.title, "Анна");
    EXPECT_EQ(anna.avatar, "avatar_Анна");
    // 5 * 2^33 is 42949672960, which needs more than 32 bits. Its low 32 bits are zero, so a value
    // cut to 32 bits would read back as 0.
    EXPECT_EQ(anna.money, int64_t{5} << 33);
    EXPECT_EQ(anna.mood, 45);
    EXPECT_EQ(anna.cellsPassed, 41);
    EXPECT_EQ(anna.dicesCache, (std::vector<int32_t>{3, 6, 1}));
    EXPECT_EQ(anna.variables, (OrderedMap<std::string, int32_t>{{"дети", 2}}));
    EXPECT_EQ(anna.ownVarsTimes, (OrderedMap<std::string, int32_t>{{"дети", 9}}));
    EXPECT_EQ(anna.difficulty, static_cast<int32_t>(GameDifficulty::High));
    EXPECT_EQ(anna.loanCounter, 2);
    EXPECT_EQ(anna.worksCounter, (std::vector<std::string>{"engineer"}));
    EXPECT_EQ(anna.movesCounter, 17);
    EXPECT_EQ(anna.history.time, (std::vector<int32_t>{10, 20}));
    ASSERT_TRUE(anna.dream);
    EXPECT_EQ(anna.dream->id(), "dream_yacht");
    // One list per card set, in category order.
    ASSERT_EQ(anna.decks.size(), static_cast<std::size_t>(kCardCategoryCount));
    // The size is asserted before element 0 is used, since indexing an empty deck would be
    // undefined.
    ASSERT_EQ(anna.decks[CategoryIndex(CardCategory::RealtySmall)].size(), 1u);
    EXPECT_EQ(anna.decks[CategoryIndex(CardCategory::RealtySmall)][0]->id(), "flat");
    EXPECT_EQ(anna.decks[CategoryIndex(CardCategory::Work)][0]->id(), "engineer");
    ASSERT_EQ(anna.lots.size(), 2u);
    EXPECT_EQ(anna.lots[0].card->id(), "flat");
    EXPECT_EQ(anna.lots[0].lifetime, -1);
    EXPECT_EQ(anna.lots[0].price, 90000);
    EXPECT_FALSE(anna.lots[0].onTransit);
    EXPECT_EQ(anna.lots[1].card->id(), "kiosk");
    EXPECT_EQ(anna.lots[1].lifetime, 2);
    EXPECT_TRUE(anna.lots[1].onTransit);

    // A player with nothing: no dream, empty lists and dictionaries.
    const SavedPlayer& empty = save.players[1];
    EXPECT_TRUE(empty.isBot);
    EXPECT_FALSE(empty.dream);
    EXPECT_TRUE(empty.variables.empty());
    EXPECT_TRUE(empty.lots.empty());

    ASSERT_TRUE(save.gameSession);
    // These lists run side by side by player: index 0 is the first player and index 1 the bot in
    // each, so even a player without a dream has an entry.
    EXPECT_EQ(save.gameSession->Characters, (std::vector<int32_t>{3, 0}));
    EXPECT_EQ(save.gameSession->PlayerNames, (std::vector<std::string>{"Анна", "Bot"}));
    EXPECT_EQ(save.gameSession->PlayerDreams, (std::vector<std::string>{"dream_yacht", ""}));
    EXPECT_EQ(save.gameSession->IsBot, (std::vector<bool>{false, true}));
}

TEST_F(SaveLoadTest, ASnapshotIsACopyThatLaterPlayLeavesAlone) {
    Player* anna = FullPlayer("Анна");
    const SavedGame save = SavedGame::Snapshot();
    // The changes go through the live cards, so a snapshot that shared its pointers with the game
    // would show 99 below.
    anna->decks[CategoryIndex(CardCategory::Work)].cards()[0]->time = 99;
    anna->dream->time = 99;
    anna->lots[1]->card->time = 99;
    market->stockCards[0]->stockHistory.push_back(-130);
    EXPECT_EQ(save.players[0].decks[CategoryIndex(CardCategory::Work)][0]->time, 0);
    EXPECT_EQ(save.players[0].dream->time, 0);
    EXPECT_EQ(save.players[0].lots[1].card->time, 0);
    // The live history now has four values, and the snapshot must still have the three it was
    // taken with.
    EXPECT_EQ(save.stocks[0]->stockHistory.size(), 3u);
}

TEST_F(SaveLoadTest, AutosaveTakesTheFirstSlotAndReplacesOnlyAnAutosave) {
    AddPlayer("A", false);
    struct Case {
        const char* name;
        std::vector<SavedGame> stored;
        std::vector<std::string> after;
    };
    // With OTHER/auto at index 0 two saves stay two, since the slot is overwritten. With M at
    // index 0 and OTHER/auto behind it two become three, since the new autosave is inserted in
    // front.
    const Case cases[] = {
        {"no saves", {}, {"GAME0001/auto"}},
        {"a manual save first", {Entry("OTHER", false, 0)}, {"GAME0001/auto", "OTHER"}},
        // The slot is shared by all parties.
        {"another party's autosave", {Entry("OTHER", true, 0), Entry("OTHER", false, 1)}, {"GAME0001/auto", "OTHER"}},
        // Only index 0 counts as the slot.
        {"an autosave behind a manual save",
         {Entry("M", false, 0), Entry("OTHER", true, 1)},
         {"GAME0001/auto", "M", "OTHER/auto"}},
    };
    for (const Case& c : cases) {
        Store(c.stored);
        // Set again for each case, because Autosave clears it and the check below would otherwise
        // pass without the call doing anything.
        game->needForAutosave = true;
        SaveLoad::Autosave();
        EXPECT_EQ(IdsOf(SaveLoad::savedGames), c.after) << c.name;
        EXPECT_FALSE(game->needForAutosave) << c.name;
        // The first comparison looked at memory. Clearing the list makes the second one depend on
        // what Autosave wrote.
        SaveLoad::savedGames.clear();
        SaveLoad::InitFromBinary();
        EXPECT_EQ(IdsOf(SaveLoad::savedGames), c.after) << c.name << ": the file";
    }
}

TEST_F(SaveLoadTest, AutosaveTwiceKeepsOneAutosave) {
    AddPlayer("A", false);
    Store({Entry("M", false, 0)});
    SaveLoad::Autosave();
    // Changed between the two autosaves, so the 5 found at the end proves that the second replaced
    // the first and was not dropped.
    game->players.front()->turnsPassed = 5;
    SaveLoad::Autosave();
    ASSERT_EQ(IdsOf(SaveLoad::savedGames), (std::vector<std::string>{"GAME0001/auto", "M"}));
    EXPECT_EQ(SaveLoad::savedGames.front().players.front().turnsPassed, 5);
}

// The list is read again only when it may not be what the file holds: the file changed since the
// list was read or written, or the list was not written.
TEST_F(SaveLoadTest, AutosaveStartsFromTheFileNotFromTheListInMemory) {
    struct Case {
        const char* name;
        // Runs after Store and puts the file and the list out of step, each case in its own way.
        std::function<void()> apart;
    };
    const Case cases[] = {
        {"the file replaced since the list was written",
         [] { ASSERT_TRUE(StateFile::Write(SaveLoad::savesPath(), std::vector<SavedGame>{Entry("FILE", false, 0)})); }},
        {"a list that could not be written",
         [] {
             ASSERT_TRUE(StateFile::Write(SaveLoad::savesPath(), std::vector<SavedGame>{Entry("FILE", false, 0)}));
             // Brings list and file into agreement on FILE, so the only thing left to make
             // Autosave read again is the failed write below.
             SaveLoad::InitFromBinary();
             SaveLoad::savedGames.push_back(Entry("MEMORY", false, 1));
             // The limit lasts until the lambda returns, so it stops this write but not the one
             // Autosave makes afterwards.
             FileSizeLimit fullDisk(64);
             EXPECT_FALSE(SaveLoad::SaveToBinary());
         }},
    };
    AddPlayer("A", false);
    for (const Case& test : cases) {
        Store({Entry("MEMORY", false, 0)});
        test.apart();
        SaveLoad::Autosave();
        EXPECT_EQ(IdsOf(SaveLoad::savedGames), (std::vector<std::string>{"GAME0001/auto", "FILE"})) << test.name;
        SaveLoad::savedGames.clear();
    }
}

TEST_F(SaveLoadTest, AMissingFileLeavesTheListAsItIs) {
    SaveLoad::savedGames = {Entry("MEMORY", false, 0)};
    // A missing file is not treated as a failure: the list is kept, while an unreadable file
    // empties it.
    SaveLoad::InitFromBinary();
    EXPECT_EQ(IdsOf(SaveLoad::savedGames), (std::vector<std::string>{"MEMORY"}));
}

TEST_F(SaveLoadTest, LastSaveIsTheLatestAndTheEarlierInTheListOfEqualDates) {
    struct Case {
        const char* name;
        std::vector<SavedGame> saves;
        std::optional<std::string> last;
    };
    // Only the date decides, not the kind of save. With minutes 1, 7 and 7, B and C tie for the
    // latest and B wins because it comes first, so a later save must be strictly newer to take
    // over.
    const Case cases[] = {
        {"no saves", {}, std::nullopt},
        {"one", {Entry("A", true, 0)}, "A"},
        {"the latest wherever it is", {Entry("A", true, 5), Entry("B", false, 9), Entry("C", false, 1)}, "B"},
        {"equal dates", {Entry("A", true, 1), Entry("B", false, 7), Entry("C", false, 7)}, "B"},
    };
    for (const Case& c : cases) {
        SaveLoad::savedGames = c.saves;
        const std::optional<SavedGame> last = SaveLoad::GetLastSave();
        EXPECT_EQ(last ? std::optional(last->gameId) : std::nullopt, c.last) << c.name;
    }
}

TEST_F(SaveLoadTest, AnUnreadableFileIsMovedAsideAndTheListStartsEmpty) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Each case fails at a different point: bytes that are not the format at all, a valid start
    // that breaks off after 40 bytes, and a complete file whose root is settings instead of a list
    // of saves.
    const Case cases[] = {
        {"not a state file", "this is no save"},
        {"cut short", StateFile::EncodeToBytes(std::vector<SavedGame>{Entry("A", false, 0)})->substr(0, 40)},
        {"a root of another type", *StateFile::EncodeToBytes(GameSettings::GameSettings{})},
    };
    for (const Case& c : cases) {
        // Clears away what the previous case moved aside, so the count of one below belongs to
        // this case.
        for (const fs::path& other : OtherFiles(SavesPath()))
            fs::remove(other);
        WriteBytes(SavesPath(), c.bytes);
        // A list that is not empty beforehand shows that InitFromBinary itself empties it.
        SaveLoad::savedGames = {Entry("MEMORY", false, 0)};
        Debug::Capture capture;

        SaveLoad::InitFromBinary();

        EXPECT_TRUE(SaveLoad::savedGames.empty()) << c.name;
        EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "Не удалось десериализовать сохранения")) << c.name;
        EXPECT_FALSE(fs::exists(SavesPath())) << c.name;
        const std::vector<fs::path> moved = OtherFiles(SavesPath());
        ASSERT_EQ(moved.size(), 1u) << c.name;
        EXPECT_NE(moved[0].extension(), ".json") << c.name;
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // new name begins with the old one.
        EXPECT_EQ(moved[0].filename().string().rfind("savedGames.dat", 0), 0u) << moved[0];
        EXPECT_EQ(Contents(moved[0]), c.bytes) << c.name;
        // The log has to give the new name, since that is how the kept bytes can be found.
        EXPECT_TRUE(capture.contains(moved[0].filename().string())) << c.name;
    }
}

// Not damaged: the saves may all be there once the file can be opened again.
TEST_F(SaveLoadTest, ASavesFileThatCannotBeOpenedIsKeptAndNoSaveReplacesItInThatRun) {
    AddPlayer("A", false);
    ASSERT_TRUE(StateFile::Write(SavesPath(), std::vector<SavedGame>{Entry("KEPT", false, 0)}));
    const std::string kept = Contents(SavesPath());
    {
        // Access is denied only within this block. The refusals after it therefore come from the
        // remembered failure, not from the file still being closed to the program.
        DeniedFiles denied({SavesPath()});
        SaveLoad::savedGames = {Entry("MEMORY", false, 0)};
        SaveLoad::InitFromBinary();
    }
    EXPECT_TRUE(SaveLoad::savedGames.empty());
    EXPECT_FALSE(SaveLoad::Autosave());
    EXPECT_FALSE(SaveLoad::SaveToBinary());
    EXPECT_EQ(Contents(SavesPath()), kept);
    EXPECT_TRUE(OtherFiles(SavesPath()).empty());
    // The failed read and the two refused saves together leave a single notice.
    const std::vector<FileRecord::Notice> told = FileRecord::TakeUntold();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].trouble, FileRecord::Trouble::Unreadable);
    EXPECT_EQ(told[0].cause, FileCause::Denied);

    // The next start.
    FileRecord::Reset();
    // After the reset the same untouched file is read normally.
    SaveLoad::InitFromBinary();
    EXPECT_EQ(IdsOf(SaveLoad::savedGames), (std::vector<std::string>{"KEPT"}));
}

TEST_F(SaveLoadTest, TheNextSaveAfterAnUnreadableFileWritesANewFileAndKeepsTheOldOne) {
    AddPlayer("A", false);
    WriteBytes(SavesPath(), "broken");
    // No InitFromBinary comes first: Autosave meets the broken file itself, moves it aside and
    // writes a new one in its place.
    SaveLoad::Autosave();
    SaveLoad::savedGames.clear();
    SaveLoad::InitFromBinary();
    EXPECT_EQ(IdsOf(SaveLoad::savedGames), (std::vector<std::string>{"GAME0001/auto"}));
    const std::vector<fs::path> moved = OtherFiles(SavesPath());
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(Contents(moved[0]), "broken");
}

TEST_F(SaveLoadTest, TwoUnreadableFilesInOneSecondAreBothKept) {
    // Both files are moved aside in quick succession, so their new names must differ even when the
    // time is the same, or the second would overwrite the first.
    for (const char* bytes : {"first", "second"}) {
        WriteBytes(SavesPath(), bytes);
        SaveLoad::InitFromBinary();
    }
    std::vector<std::string> kept;
    for (const fs::path& path : OtherFiles(SavesPath()))
        kept.push_back(Contents(path));
    // Sorted so that the result does not depend on the order in which OtherFiles lists the paths.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first", "second"}));
}

TEST_F(SaveLoadTest, AFailedWriteIsLoggedAndKeepsTheListInMemory) {
    AddPlayer("A", false);
    // A folder where the file should be: the new file cannot replace it.
    fs::create_directory(SavesPath());
    SaveLoad::savedGames = {Entry("M", false, 0)};
    Debug::Capture capture;
    // The failure is reported by the return value and a warning, and the unsaved list stays
    // usable.
    EXPECT_FALSE(SaveLoad::SaveToBinary());
    EXPECT_TRUE(capture.containsAt(Debug::Level::Warning, "Ошибка сохранения"));
    EXPECT_EQ(IdsOf(SaveLoad::savedGames), (std::vector<std::string>{"M"}));
}

}  // namespace
