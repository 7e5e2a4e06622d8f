/*
 * Follows a custom character from the editor's record to a card, to the text of its file, and back
 * through the deck's loader. Filled sets the static fields of CustomCharacterData and turns them
 * into a card, so its tests share that one record and each call starts it again with Create. The
 * later tests cover what surrounds the file: which UID a character gets, which file it owns after
 * a clash, and what stays untouched when the write fails. They put real files into the data folder
 * and empty the deck's list before loading, so that what they find there was read from disk.
 */
#include "EditorFixture.h"

#include "engine/DataFolder.h"
#include "engine/Debug.h"
#include "engine/FileRecord.h"

#include <fstream>
#include <sstream>

namespace {

// Binary mode hands back the bytes exactly as written, without newline translation. A file that
// can't be opened gives an empty string.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class CustomCharacterFileTest : public EditorFixture {
protected:
    CharacterCard Filled(const std::string& name, int64_t money, std::vector<std::string> cards,
                         GameDifficulty difficulty) {
        CustomCharacterData::Create("безработный");
        CustomCharacterData::Name = name;
        CustomCharacterData::AvatarId = "7";
        CustomCharacterData::Age = 33;
        CustomCharacterData::Money = money;
        CustomCharacterData::Difficult = static_cast<int32_t>(difficulty);
        for (const std::string& id : cards)
            CustomCharacterData::AddCard(CardOf(id));
        CharacterCard card;
        // The card starts with leftovers on purpose. The cell number is meant to survive and
        // appears in the file as 12, while the dream, the mood and the variable are there to be
        // wiped by CreateCustomCharacterCard.
        card.cellNumber = 12;
        card.dreamID = "яхта";
        card.mood = 40;
        card.variables.insert_or_assign("флаг", 1);
        CustomCharacterData::CreateCustomCharacterCard(card);
        return card;
    }
};

TEST_F(CustomCharacterFileTest, TheFileIsTabIndentedWithTrailingCommasAndTheDifficultyQuoted) {
    CharacterCard card = Filled("Анна", 4500, {"безработный", "курьер", "спорт"}, GameDifficulty::High);
    card.SetDescriptionDict(NewLanguageTexts({{"ru", "Своя"}, {"en", "Своя"}}));
    // The expected text is compared byte for byte. The no-work card goes in with the other two but
    // is not listed under cards. The comma after the last card is part of the format, so whatever
    // reads the file must accept it.
    EXPECT_EQ(CustomCharacterData::FileText(card),
              "{\n"
              "\t\"CustomChar\": {\n"
              "\t\"UID\": 1,\n"
              "\t\"title\": { \"ru\": \"Анна\", \"en\": \"Анна\"},\n"
              "\t\"description\": { \"ru\": \"Своя\", \"en\": \"Своя\"},\n"
              "\t\"money\": 4500,\n"
              "\t\"avatar\": \"7\",\n"
              "\t\"cell\": 12,\n"
              "\t\"age\": 33,\n"
              "\t\"gameDifficulty\": \"3\",\n"
              "\t\"customCharacter\": true,\n"
              "\t\"cards\": [\n"
              "\t\t\"курьер\",\n"
              "\t\t\"спорт\",\n"
              "\t]\n"
              "\t}\n"
              "}\n");
}

TEST_F(CustomCharacterFileTest, TheCardCarriesNoNoWorkCardNoDreamNoMoodAndNoVariables) {
    const CharacterCard card = Filled("Анна", 4500, {"курьер"}, GameDifficulty::Easy);
    // A default card supplies the expected mood, so the test keeps no copy of the default value.
    const CharacterCard fresh;
    EXPECT_EQ(card.cardIDs, std::vector<std::string>{"курьер"});
    EXPECT_EQ(card.dreamID, "");
    EXPECT_EQ(card.mood, fresh.mood);
    EXPECT_TRUE(card.variables.empty());
    EXPECT_TRUE(card.IsCustom);
}

TEST_F(CustomCharacterFileTest, ANameWithAQuoteAndABackslashAndBigMoneyComeBackAsWritten) {
    // Both the quotes and the backslash have a meaning in JSON, so they come back intact only if
    // writing escapes them and reading undoes it. The amount guards against a floating-point
    // route: a stream with default precision would print 16000000 as 1.6e+07.
    const std::string name = "Ёжик \"в\" тумане \\ 2";
    const CharacterCard card = Filled(name, 16000000, {}, GameDifficulty::High);
    ASSERT_TRUE(CustomCharacterData::Save(card));
    // With no cards the list still gets both brackets, on separate lines with nothing between
    // them.
    EXPECT_NE(ReadAll(CustomCharacterData::FilePath(card)).find("\t\"cards\": [\n\t]\n"), std::string::npos);
    deck->characterCards.clear();
    deck->LoadCharacters(game->cellCount());
    ASSERT_FALSE(deck->characterCards.empty());
    const CharacterCard& read = deck->characterCards.front();
    EXPECT_EQ(read.title(), name);
    EXPECT_EQ(read.money, 16000000);
    EXPECT_EQ(read.Difficulty, GameDifficulty::High);
    EXPECT_TRUE(read.cardIDs.empty());
    EXPECT_TRUE(read.IsCustom);
    EXPECT_EQ(read.UID, card.UID);
}

TEST_F(CustomCharacterFileTest, ACharacterGivenANewUidAtLoadingMovesToItsOwnFileWhenSavedAndLoadsOnce) {
    const CharacterCard first = Filled("Первый", 1000, {}, GameDifficulty::Easy);
    ASSERT_TRUE(CustomCharacterData::Save(first));
    // A second file that claims the first one's UID.
    const std::filesystem::path twin = DataFolder::Path() / "customCharacter_77.json";
    {
        std::string text = ReadAll(CustomCharacterData::FilePath(first));
        // find, size and replace all count bytes, so the multi-byte Cyrillic name is swapped whole
        // although the two names differ in length.
        text.replace(text.find("Первый"), std::string("Первый").size(), "Двойник");
        std::ofstream(twin) << text;
    }
    deck->characterCards.clear();
    deck->LoadCharacters(game->cellCount());
    ASSERT_EQ(deck->characterCards.size(), 2u);
    // The twin is expected second in loading order; the file name check below stops the test if
    // the order differs.
    CharacterCard moved = deck->characterCards[1];
    ASSERT_EQ(moved.fileName, "customCharacter_77.json");
    ASSERT_NE(moved.UID, first.UID);

    // Saving writes the file named after the new UID and drops the one the character was loaded
    // from, otherwise it would load twice next time.
    ASSERT_TRUE(CustomCharacterData::Save(moved));
    EXPECT_FALSE(std::filesystem::exists(twin));
    EXPECT_TRUE(std::filesystem::exists(CustomCharacterData::FilePath(moved)));
    deck->characterCards.clear();
    // Capturing starts only now, because the earlier load did have a clash to settle. This one
    // must not hand out a UID again.
    Debug::Capture capture;
    deck->LoadCharacters(game->cellCount());
    ASSERT_EQ(deck->characterCards.size(), 2u);
    EXPECT_EQ(deck->characterCards[1].UID, moved.UID);
    EXPECT_FALSE(capture.contains("free UID"));

    // Deleting it removes the file it now lives in.
    CustomCharacterData::Delete(deck->characterCards[1]);
    EXPECT_FALSE(std::filesystem::exists(CustomCharacterData::FilePath(moved)));
    EXPECT_TRUE(std::filesystem::exists(CustomCharacterData::FilePath(first)));
}

TEST_F(CustomCharacterFileTest, ANewUidIsAboveEveryLoadedCharacterAndEveryCustomFileEvenAfterADeletion) {
    CharacterCard a;
    a.UID = 4;
    CharacterCard b;
    b.UID = 2;
    deck->characterCards = {a, b};
    std::filesystem::create_directories(DataFolder::Path());
    std::ofstream(DataFolder::Path() / "customCharacter_9.json") << "{}";
    std::ofstream(DataFolder::Path() / "customCharacter_x.json") << "{}";
    // The highest number wins wherever it is held: 4 and 2 in the list, 9 in a file name, so the
    // next is 10. The name ending in x holds no number and doesn't count.
    EXPECT_EQ(CustomCharacterData::NextUID(), 10u);
    CustomCharacterData::Delete([] {
        CharacterCard nine;
        nine.UID = 9;
        return nine;
    }());
    // Drops the character with UID 4. With file 9 deleted as well, 2 is the highest left.
    deck->characterCards.erase(deck->characterCards.begin());
    EXPECT_EQ(CustomCharacterData::NextUID(), 3u);
    // A count-based UID (the list's size plus one) would take 3's place while 2 is held: here it
    // is one above 2, which nobody holds.
}

TEST_F(CustomCharacterFileTest, AFailedWriteLeavesTheListTheSeatAndTheFilesAsTheyWereAndOnlyTheEditorTellsIt) {
    bool saved = false;
    editor->onCharacterSaved = [&](const CharacterCard&) { saved = true; };
    CharacterCard custom;
    custom.UID = 5;
    custom.IsCustom = true;
    custom.SetTitleDict(NewLanguageTexts({{"ru", "Анна"}}));
    custom.money = 150;
    custom.age = 30;
    deck->characterCards.push_back(custom);
    ui->ShowCreateCharacter(&custom);
    // A folder where the file goes: tests run as root, whom no permission stops.
    const std::filesystem::path blocked = CustomCharacterData::FilePath(custom);
    std::filesystem::create_directories(blocked);
    // Started after the editor is open, so the error looked for below comes from the attempt to
    // save.
    Debug::Capture log;
    editor->Done();
    Answer(true);
    EXPECT_FALSE(saved);
    ASSERT_EQ(deck->characterCards.size(), 1u);
    EXPECT_EQ(deck->characterCards.front().title(), "Анна");
    EXPECT_TRUE(editor->isOn());
    // The failure notice is up and holds the editor until CloseNotice dismisses it.
    EXPECT_TRUE(editor->blocked());
    EXPECT_TRUE(std::filesystem::is_directory(blocked));
    EXPECT_TRUE(log.containsAt(Debug::Level::Error, "not written"));
    CloseNotice();
    EXPECT_FALSE(editor->blocked());
    // Nothing of it waits for the file notices: told once, by the editor, as it happened.
    EXPECT_TRUE(FileRecord::TakeUntold().empty());
}

}  // namespace
