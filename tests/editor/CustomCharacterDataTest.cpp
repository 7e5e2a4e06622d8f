/*
 * Checks how a custom character is tied to its file on disk: the path is built from the UID, and
 * Delete removes just that path and stays quiet when nothing is there.
 */
#include "cards/CharacterCard.h"
#include "editor/CustomCharacterData.h"
#include "engine/DataFolder.h"
#include "engine/Debug.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

void WriteFile(const std::filesystem::path& path) {
    std::ofstream(path) << "{}";
}

TEST(CustomCharacterDataTest, DeleteRemovesOnlyTheFileOfTheCharactersUid) {
    CharacterCard seven;
    seven.UID = 7;
    CharacterCard seventy;
    seventy.UID = 70;
    const std::filesystem::path folder = DataFolder::Path();
    std::filesystem::create_directories(folder);
    // 7 is the leading digit of 70, so a deletion that matched names by prefix would take both
    // files.
    WriteFile(folder / "customCharacter_7.json");
    WriteFile(folder / "customCharacter_70.json");
    CustomCharacterData::Delete(seven);
    EXPECT_FALSE(std::filesystem::exists(folder / "customCharacter_7.json"));
    EXPECT_TRUE(std::filesystem::exists(folder / "customCharacter_70.json"));
}

TEST(CustomCharacterDataTest, TheFileIsNamedFromTheUidAloneInDecimal) {
    CharacterCard card;
    // The largest 32-bit unsigned value: passed through a signed int it would be printed as -1.
    card.UID = 4294967295u;
    EXPECT_EQ(CustomCharacterData::FilePath(card), DataFolder::Path() / "customCharacter_4294967295.json");
}

TEST(CustomCharacterDataTest, DeletingAMissingFileLogsNothing) {
    CharacterCard card;
    card.UID = 12;
    std::filesystem::create_directories(DataFolder::Path());
    Debug::Capture log;
    CustomCharacterData::Delete(card);
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
