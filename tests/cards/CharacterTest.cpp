/*
 * Feeds character descriptions to CardsDeck and checks the CharacterCards it makes, what it logs
 * and what it leaves on disk. Single objects go straight through LoadCharactersData; custom
 * characters are written as files into the data folder and come in through LoadCharacters,
 * together with the packaged ones. Since built-in characters take part in each such load, the
 * tests first record their UIDs and state their expectations relative to them. Tests that load
 * repeatedly empty characterCards before loading again, so that counts and positions refer to one
 * load.
 */
#include "cards/CardsDeck.h"
#include "cards/CharacterCard.h"
#include "cards/CharacterFileParser.h"
#include "engine/DataFolder.h"
#include "engine/Debug.h"
#include "engine/FileRecord.h"
#include "engine/Scene.h"
#include "utils/statefile/StateFileLimits.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Handed to each load as the board's cell count. The tests also expect this value as the
// cellNumber of a character whose cell lies past the board.
constexpr int32_t kBoardCells = 96;

class CharacterTest : public testing::Test {
protected:
    void SetUp() override {
        Scene::resetCurrent();
        deck_ = Scene::current().createObject("Cards")->addComponent<CardsDeck>();
    }
    void TearDown() override { Scene::resetCurrent(); }

    // Wraps the object as the only member of a root object: {"cell": -5} is loaded as {"c":
    // {"cell": -5}}. If nothing loads, the count check fails and a default card is returned,
    // because front() on an empty vector is undefined.
    CharacterCard One(const std::string& object) {
        const auto characters = deck_->LoadCharactersData(R"({"c": )" + object + "}", kBoardCells);
        EXPECT_EQ(characters.size(), 1u) << object;
        return characters.empty() ? CharacterCard() : characters.front();
    }

    // Throws if the data folder already has a file of this name, since copy_file does not
    // overwrite by default.
    static void CopyCustomFile(const std::string& name) {
        const std::filesystem::path source =
            std::filesystem::path(LIFEGAME_TEST_FIXTURES_DIR) / "cards" / "characters" / name;
        std::filesystem::copy_file(source, DataFolder::Path() / name);
    }

    CardsDeck* deck_ = nullptr;
};

TEST_F(CharacterTest, ConstructedValues) {
    const CharacterCard character;
    EXPECT_EQ(character.mood, -1);
    EXPECT_EQ(character.Difficulty, GameDifficulty::Tutorial);
    // Without any text loaded, title() and description() answer with a marker naming the language
    // and the key, not with an empty string.
    EXPECT_EQ(character.title(), "#ru:name");
    EXPECT_EQ(character.description(), "#ru:description");
}

TEST_F(CharacterTest, KeysAreReadByTheirRules) {
    // Each object sets a single key; the other expected values are what a character has when the
    // key is absent: cell 0, money 0, Tutorial.
    struct Case {
        const char* name;
        const char* object;
        int32_t cell;
        int64_t money;
        GameDifficulty difficulty;
    };
    // Numbers out of range are pulled to the nearest limit instead of rejecting the character: on
    // a board of 96 cells, 200 becomes 96 and -5 becomes 0, while money stays between -2147483648
    // and 2147483647. A fraction is cut, not rounded, so 40.7 gives 40.
    const Case cases[] = {
        {"a cell past the board is the board's count: a random start", R"({"cell": 200})", kBoardCells, 0,
         GameDifficulty::Tutorial},
        {"a negative cell is 0", R"({"cell": -5})", 0, 0, GameDifficulty::Tutorial},
        {"a cell is truncated", R"({"cell": 40.7})", 40, 0, GameDifficulty::Tutorial},
        {"seven digits of money come through", R"({"money": 1234567})", 0, 1234567, GameDifficulty::Tutorial},
        {"money past 32 bits stops at the 32-bit top", R"({"money": 5000000000})", 0, 2147483647,
         GameDifficulty::Tutorial},
        {"a debt past 32 bits stops at the 32-bit bottom", R"({"money": -3000000000})", 0, -2147483648LL,
         GameDifficulty::Tutorial},
        {"a difficulty by number", R"({"gameDifficulty": "3"})", 0, 0, GameDifficulty::High},
        {"a difficulty by name", R"({"gameDifficulty": "High"})", 0, 0, GameDifficulty::High},
        {"a key given twice is applied twice", R"({"money": 5, "money": 7})", 0, 7, GameDifficulty::Tutorial},
    };
    for (const Case& c : cases) {
        const CharacterCard character = One(c.object);
        EXPECT_EQ(character.cellNumber, c.cell) << c.name;
        EXPECT_EQ(character.money, c.money) << c.name;
        EXPECT_EQ(character.Difficulty, c.difficulty) << c.name;
    }
}

TEST_F(CharacterTest, StartCardsAndVariables) {
    Debug::Capture skipped;
    // The comma after the last card is tolerated, and the number 5 costs only its own entry. Ids
    // and variable names are lowered, so "Яхта" is stored as "яхта".
    const CharacterCard character =
        One(R"({"UID": 12, "dream": "Яхта", "cards": ["Курьер", 5, "спорт",], "vars": ["ОПЫТ", "долг.-5", "x.3.9"]})");
    EXPECT_TRUE(skipped.containsAt(Debug::Level::Warning, "character 12: start card 5 is not a card id"));
    EXPECT_EQ(character.UID, 12u);
    EXPECT_EQ(character.dreamID, "яхта");
    EXPECT_EQ(character.cardIDs, (std::vector<std::string>{"курьер", "спорт"}));
    // The size is asserted before the results of find are dereferenced. An entry is a name,
    // optionally followed by a dot and a value: "ОПЫТ" starts at 0, "долг.-5" at -5, and "x.3.9"
    // gives x the value 3.
    ASSERT_EQ(character.variables.size(), 3u);
    EXPECT_EQ(*character.variables.find("опыт"), 0);
    EXPECT_EQ(*character.variables.find("долг"), -5);
    EXPECT_EQ(*character.variables.find("x"), 3);

    Debug::Capture capture;
    // Values of the wrong type leave the lists empty and are logged, but the character itself
    // still loads; One checks that.
    const CharacterCard odd = One(R"({"cards": "курьер", "vars": 3})");
    EXPECT_TRUE(odd.cardIDs.empty());
    EXPECT_TRUE(capture.contains("JSON: startCards is not array"));
    EXPECT_TRUE(capture.contains("JSON: startCards is not object"));
}

TEST_F(CharacterTest, AnAvatarThatIsNoneOfThePicturesBecomesTheFirst) {
    struct Case {
        const char* avatar;
        const char* expected;
    };
    // Names are compared as text, not as numbers: "01" is refused although it reads as 1. Both
    // ends of the range, "1" and "16", are tried along with their outer neighbours "0" and "17".
    const Case cases[] = {{"16", "16"}, {"1", "1"}, {"17", "1"}, {"0", "1"}, {"01", "1"}, {"../../x", "1"}, {"", "1"}};
    for (const Case& c : cases) {
        Debug::Capture capture;
        const CharacterCard character = One(std::string(R"({"avatar": ")") + c.avatar + R"("})");
        EXPECT_EQ(character.avatarName, c.expected) << c.avatar;
        // The warning must appear exactly when the name was replaced: "16" stays and is silent,
        // "17" becomes "1" and is logged.
        EXPECT_EQ(capture.containsAt(Debug::Level::Warning, "is not one of the avatars"),
                  std::string(c.avatar) != c.expected)
            << c.avatar;
    }
}

TEST_F(CharacterTest, TheTutorialCharacterIsKeptApart) {
    // The tutorial character stands between the other two, so taking it out must close the gap and
    // keep their order: UID 3 moves up to index 1.
    const auto characters = deck_->LoadCharactersData(
        R"({"a": {"UID": 1}, "t": {"UID": 2, "isTutorialCharacter": true}, "b": {"UID": 3}})", kBoardCells);
    ASSERT_EQ(characters.size(), 2u);
    EXPECT_EQ(characters[1].UID, 3u);
    ASSERT_TRUE(deck_->tutorialCharacterCard.has_value());
    EXPECT_EQ(deck_->tutorialCharacterCard->UID, 2u);
}

// The UIDs of the packaged characters, in document order, as a load without custom files gives them.
std::vector<uint32_t> BuiltInUids(CardsDeck& deck, int32_t cells) {
    deck.LoadCharacters(cells);
    std::vector<uint32_t> uids;
    for (const CharacterCard& character : deck.characterCards)
        uids.push_back(character.UID);
    // Empties only the list, so the caller's next load starts from nothing. The tutorial character
    // stays set, and callers read its UID afterwards.
    deck.characterCards.clear();
    return uids;
}

TEST_F(CharacterTest, CustomCharactersComeFirstInUidOrderAndBrokenFilesAreSkipped) {
    // Has to run before the custom files are copied in, or they would be counted as built-in.
    const std::vector<uint32_t> builtIn = BuiltInUids(*deck_, kBoardCells);
    ASSERT_FALSE(builtIn.empty());
    // File 7 is copied before file 5, so the expected order cannot come from the order of
    // creation. The file ending in ".JSON" is expected to add no character.
    for (const char* name : {"customCharacter_7.json", "customCharacter_5.json", "customCharacter_6.json",
                             "customCharacter_8.json", "customCharacter_9.JSON"})
        CopyCustomFile(name);
    Debug::Capture capture;
    deck_->LoadCharacters(kBoardCells);

    std::vector<uint32_t> uids;
    for (const CharacterCard& character : deck_->characterCards)
        uids.push_back(character.UID);
    // The two readable custom characters, then the built-in ones in document order. Their files'
    // UIDs 5 and 7 are built-in characters' too: they take the next free ones.
    const uint32_t largest =
        std::max(*std::max_element(builtIn.begin(), builtIn.end()), deck_->tutorialCharacterCard->UID);
    std::vector<uint32_t> expected{largest + 1, largest + 2};
    expected.insert(expected.end(), builtIn.begin(), builtIn.end());
    EXPECT_EQ(uids, expected);
    EXPECT_TRUE(capture.contains("customCharacter_6.json"));
    EXPECT_TRUE(capture.contains("customCharacter_8.json"));
    EXPECT_TRUE(deck_->tutorialCharacterCard.has_value());

    // Index 1 is file 7: the custom characters are ordered by the UIDs their files give, although
    // both receive new ones.
    const CharacterCard& seven = deck_->characterCards[1];
    EXPECT_EQ(seven.cardIDs, (std::vector<std::string>{"курьер", "спорт"}));
    EXPECT_EQ(seven.cellNumber, kBoardCells);
    EXPECT_EQ(seven.Difficulty, GameDifficulty::High);
    EXPECT_TRUE(seven.IsCustom);
    // Values from a custom file pass through the same limits as any other character's: money stops
    // at the 32-bit top and an avatar outside the set becomes "1".
    const CharacterCard& five = deck_->characterCards[0];
    EXPECT_EQ(five.money, 2147483647);
    EXPECT_EQ(five.avatarName, "1");
    EXPECT_EQ(five.cellNumber, 0);
    EXPECT_TRUE(five.cardIDs.empty());
}

TEST_F(CharacterTest, ACustomFileWhoseUidIsHeldOrNegativeTakesAFreeUidNamedInTheLog) {
    const std::vector<uint32_t> builtIn = BuiltInUids(*deck_, kBoardCells);
    // The first file below claims UID 1. Unless a built-in character holds it, there is no clash
    // and the test proves nothing.
    ASSERT_NE(std::find(builtIn.begin(), builtIn.end(), 1u), builtIn.end());
    // The UID is passed as text and written without quotes, so a negative number can be given. The
    // name is stored in both languages, so title() finds it under either.
    auto write = [](const std::string& file, const std::string& uid, const std::string& name) {
        std::ofstream(DataFolder::Path() / file)
            << R"({"CustomChar": {"UID": )" << uid << R"(, "title": {"ru": ")" << name << R"(", "en": ")" << name
            << R"("}, "customCharacter": true}})";
    };
    write("customCharacter_1.json", "1", "Builtin twin");
    write("customCharacter_40.json", "40", "Forty");
    // The clash comes from the UID inside the file, which is 40 here; the 41 in the file name does
    // not prevent it.
    write("customCharacter_41.json", "40", "Custom twin");
    write("customCharacter_42.json", "-1", "Negative");
    Debug::Capture capture;
    deck_->LoadCharacters(kBoardCells);

    ASSERT_EQ(deck_->characterCards.size(), builtIn.size() + 4);
    std::vector<uint32_t> uids;
    for (const CharacterCard& character : deck_->characterCards)
        uids.push_back(character.UID);
    // Sorted in a copy, because adjacent_find sees only neighbouring duplicates while the order of
    // uids is still needed below.
    std::vector<uint32_t> sorted = uids;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a UID is held twice";
    EXPECT_EQ(std::count(uids.begin(), uids.end(), 0u), 0);
    // Custom first, the built-in ones after them as they were.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(deck_->characterCards[i].IsCustom);
    EXPECT_EQ(std::vector<uint32_t>(uids.begin() + 4, uids.end()), builtIn);
    // Answers 0 for a title that is not found. No loaded character may have UID 0, as checked
    // above, so 0 cannot be mistaken for a real answer and fails the comparisons below.
    auto uidOf = [this](const std::string& title) {
        for (const CharacterCard& character : deck_->characterCards)
            if (character.title() == title)
                return character.UID;
        return 0u;
    };
    // The UID of 40 stays with the file read first. The other three must land above 41, clear of
    // the UIDs that the files themselves name.
    EXPECT_EQ(uidOf("Forty"), 40u);
    EXPECT_GT(uidOf("Builtin twin"), 41u);
    EXPECT_GT(uidOf("Custom twin"), 41u);
    EXPECT_GT(uidOf("Negative"), 41u);
    for (const char* file : {"customCharacter_1.json", "customCharacter_41.json", "customCharacter_42.json"})
        EXPECT_TRUE(capture.containsAt(Debug::Level::Warning, file)) << file;
    // The first of the two files of UID 40 keeps it; only the other one is named as given a new UID.
    EXPECT_FALSE(capture.contains("file customCharacter_40.json"));
    // The line about the second file also names the file whose character already holds UID 40.
    EXPECT_TRUE(capture.contains("of the custom character of customCharacter_40.json"));
}

// A character file that cannot be read is no damage: it stays as it is, and the log and the
// player's notice say which file and why.
TEST_F(CharacterTest, ACharacterFileThatIsNoPlainFileIsSkippedLeftAsItIsAndLoggedWithWhy) {
    // Counted while the folder has no odd entry, so any later difference comes from the entry
    // under test.
    const std::size_t builtIn = BuiltInUids(*deck_, kBoardCells).size();
    const std::filesystem::path folder = DataFolder::Path();
    const std::string character = R"({"CustomChar": {"UID": 30, "title": {"ru": "Linked"}, "customCharacter": true}})";
    // make puts the odd entry at the given path, why is the text expected right after the file
    // name in the log, and cause is the reason expected in the player's notice.
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        const char* why;
        FileCause cause;
    };
    const Case cases[] = {
        {"a link to a character file",
         [&](const std::filesystem::path& file) {
             // The target is a readable character under a name that is not a custom character's.
             // If the link were followed, the character would load and the count would be one too
             // high.
             std::ofstream(folder / "elsewhere.txt") << character;
             std::filesystem::create_symlink(folder / "elsewhere.txt", file);
         },
         "is a symbolic link, which the game does not follow", FileCause::Link},
        {"a dangling link",
         [&](const std::filesystem::path& file) { std::filesystem::create_symlink(folder / "gone.txt", file); },
         "is a symbolic link", FileCause::Link},
        {"a pipe", [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         "is not a regular file", FileCause::Pipe},
        {"a folder", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); },
         "is not a regular file", FileCause::Folder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path file = folder / "customCharacter_4.json";
        // Each case reuses the same name, so the entry of the case before has to go. remove_all
        // takes a folder as well, and for a link it removes the link, not its target.
        std::filesystem::remove_all(file);
        c.make(file);
        // symlink_status looks at the entry itself; status would follow a link and report a
        // dangling one as not found.
        const std::filesystem::file_type kind = std::filesystem::symlink_status(file).type();
        Debug::Capture capture;
        // The record remembers which files it has told about. All cases use the same path, so
        // without the reset a later case could find its notice already told.
        FileRecord::Reset();
        deck_->characterCards.clear();
        deck_->LoadCharacters(kBoardCells);
        EXPECT_EQ(deck_->characterCards.size(), builtIn);
        EXPECT_TRUE(capture.containsAt(Debug::Level::Error,
                                       std::string("Custom character file customCharacter_4.json ") + c.why))
            << (capture.lines().empty() ? std::string() : capture.lines().front().text);
        EXPECT_TRUE(capture.contains("skipped and left as it is"));
        // One unreadable entry must not be reported as a failure to list the folder.
        EXPECT_FALSE(capture.contains("cannot be listed"));
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), kind);
        const std::vector<FileRecord::Notice> told = FileRecord::TakeUntold();
        // Asserted before front() is read; more than one notice would mean the player is told
        // twice about one file.
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told.front().file, file);
        EXPECT_EQ(told.front().trouble, FileRecord::Trouble::Unreadable);
        EXPECT_EQ(told.front().cause, c.cause);
        // Never replaced while the game runs.
        EXPECT_FALSE(FileRecord::MayReplace(file));
    }
    // Told once while the same file stays unreadable, however often the characters load.
    deck_->characterCards.clear();
    // No reset this time: the folder left by the last case is still there and its notice was
    // already taken, so the load must add none.
    deck_->LoadCharacters(kBoardCells);
    EXPECT_TRUE(FileRecord::TakeUntold().empty());
}

TEST_F(CharacterTest, ACopyHasItsOwnStartCardsAndVariables) {
    // Both a list and a map are changed in the copy, so sharing either of them between copies
    // would show in the original.
    CharacterCard character = One(R"({"title": {"ru": "Имя"}, "cards": ["a"], "vars": ["v.1"]})");
    CharacterCard copy = character;
    copy.cardIDs.push_back("b");
    copy.variables.insert_or_assign("v", 9);
    EXPECT_EQ(character.cardIDs.size(), 1u);
    EXPECT_EQ(*character.variables.find("v"), 1);
    EXPECT_EQ(copy.title(), "Имя");
}

}  // namespace

namespace {

// A custom character's start lists come into every save of its party: each keeps what the saves
// can hold, and the rest is skipped with a warning naming the file.
TEST_F(CharacterTest, ACustomCharactersStartListsKeepWhatASaveCanHoldAndTheRestIsNamedWithItsFile) {
    const std::size_t cap = CharacterFileParser::kMaxStartEntries;
    // Strictly below the save's limit, so a character whose list is full still leaves room for at
    // least one more entry.
    ASSERT_LT(cap, StateFileLimits{}.maxDictionaryEntries);
    // "<prefix>0", "<prefix>1", ... or, as members, "k0": "<prefix>0", ...
    auto list = [](std::size_t count, const std::string& prefix, bool members = false) {
        std::string items;
        for (std::size_t i = 0; i < count; ++i)
            items += std::string(i == 0 ? "" : ", ") + (members ? "\"k" + std::to_string(i) + "\": " : "") + "\"" +
                     prefix + std::to_string(i) + "\"";
        return items;
    };
    // Five entries over the limit, which is where "the last 5 items" below comes from.
    const std::string more = std::to_string(cap + 5);
    // members is spliced into the character object as raw JSON. logged holds fragments that must
    // appear in warnings; when it is empty, nothing may be reported as skipped.
    struct Case {
        const char* name;
        std::string members;
        std::size_t cards;
        std::size_t variables;
        std::vector<std::string> logged;
    };
    // Variables are limited by distinct names, not by entries: "v0.5" followed by v0, v1 and so on
    // is one entry more than the limit, but v0 occurs twice, so everything fits and no warning is
    // due.
    const Case cases[] = {
        {"2,100 variables",
         R"("vars": [)" + list(2100, "v") + "]",
         0,
         cap,
         {"customCharacter_3.json: character 3 lists 2100 start variables",
          std::to_string(2100 - cap) + " items are skipped"}},
        {"variables of an object",
         R"("vars": {)" + list(cap + 5, "v", true) + "}",
         0,
         cap,
         {"customCharacter_3.json", "lists " + more + " start variables"}},
        {"more cards than a save holds",
         R"("cards": [)" + list(cap + 5, "card") + "]",
         cap,
         0,
         {"customCharacter_3.json", "lists " + more + " start cards", "the last 5 items are skipped"}},
        {"a name given twice is one variable", R"("vars": ["v0.5", )" + list(cap, "v") + "]", 0, cap, {}},
        {"at the limit", R"("cards": [)" + list(cap, "card") + R"(], "vars": [)" + list(cap, "v") + "]", cap, cap, {}},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(DataFolder::Path() / "customCharacter_3.json");
        std::ofstream(DataFolder::Path() / "customCharacter_3.json")
            << R"({"CustomChar": {"UID": 3, "customCharacter": true, )" << c.members << "}}";
        deck_->characterCards.clear();
        Debug::Capture capture;
        deck_->LoadCharacters(kBoardCells);
        // Custom characters come first, so front() is the one from the file. If it had failed to
        // load, a built-in character would stand here and the counts below would describe the
        // wrong one.
        ASSERT_TRUE(deck_->characterCards.front().IsCustom) << c.name;
        const CharacterCard& custom = deck_->characterCards.front();
        EXPECT_EQ(custom.cardIDs.size(), c.cards) << c.name;
        EXPECT_EQ(custom.variables.size(), c.variables) << c.name;
        for (const std::string& fragment : c.logged)
            EXPECT_TRUE(capture.containsAt(Debug::Level::Warning, fragment)) << c.name << ": " << fragment;
        // Checks the silent cases too: a list that fits must not produce the warning.
        EXPECT_EQ(capture.contains("items are skipped"), !c.logged.empty()) << c.name;
    }

    // The fixture of 2,100 variables and 1,100 cards, a seed of the character file's fuzz target.
    std::filesystem::remove(DataFolder::Path() / "customCharacter_3.json");
    CopyCustomFile("customCharacter_10.json");
    deck_->characterCards.clear();
    Debug::Capture capture;
    deck_->LoadCharacters(kBoardCells);
    // The other custom file was removed above, so the first character can only be the fixture's.
    const CharacterCard& many = deck_->characterCards.front();
    EXPECT_EQ(many.title(), "Много");
    // Both lists are over the limit here, and each is cut and logged on its own.
    EXPECT_EQ(many.variables.size(), cap);
    EXPECT_EQ(many.cardIDs.size(), cap);
    EXPECT_TRUE(capture.containsAt(Debug::Level::Warning, "customCharacter_10.json: character 10 lists 2100"));
    EXPECT_TRUE(capture.containsAt(Debug::Level::Warning, "customCharacter_10.json: character 10 lists 1100"));
}

// A UID given at start is the character's from then on: its own file holds it, every other byte of
// the file as it was, and the next start reads it without giving another.
TEST_F(CharacterTest, AUidGivenAtStartIsWrittenIntoTheCharactersFileAndReadAtTheNextStart) {
    const std::vector<uint32_t> builtIn = BuiltInUids(*deck_, kBoardCells);
    // One above every UID already held, so every case expects the same number. If the largest were
    // 20, "#" would stand for 21 and "$" for 22.
    const uint32_t given =
        std::max({*std::max_element(builtIn.begin(), builtIn.end()), deck_->tutorialCharacterCard->UID, 7u}) + 1;
    struct Case {
        const char* name;
        std::string file;
        // "#" stands for the UID given first, "$" for the second.
        std::string written;
    };
    // Only the number changes, and all of it: "-1.5e0" is replaced as a whole. With no UID
    // present, a member is inserted right after the opening brace, followed by a comma unless the
    // object is empty. Of two UID keys the last is rewritten, because that is the one the parser
    // keeps; the 40 before it stays.
    const Case cases[] = {
        {"a UID of 0", R"({"CustomChar": {"UID": 0, "title": {"ru": "A"}, "customCharacter": true}})",
         R"({"CustomChar": {"UID": #, "title": {"ru": "A"}, "customCharacter": true}})"},
        {"a negative fraction", R"({"CustomChar": {"UID": -1.5e0, "title": {"ru": "A"}}})",
         R"({"CustomChar": {"UID": #, "title": {"ru": "A"}}})"},
        {"a built-in character's UID", R"({"CustomChar": {"UID": 1, "title": {"ru": "A"}}})",
         R"({"CustomChar": {"UID": #, "title": {"ru": "A"}}})"},
        {"no UID", "{\"CustomChar\": {\"title\": {\"ru\": \"A\"}}\n}\n",
         "{\"CustomChar\": {\"UID\": #,\"title\": {\"ru\": \"A\"}}\n}\n"},
        {"an empty object", R"({"CustomChar": {}})", R"({"CustomChar": {"UID": #}})"},
        {"the UID given twice, the last one read", R"({"CustomChar": {"UID": 40, "title": {"ru": "A"}, "UID": 0}})",
         R"({"CustomChar": {"UID": 40, "title": {"ru": "A"}, "UID": #}})"},
        {"two characters of one file", R"({"a": {"UID": 0, "title": {"ru": "A"}}, "b": {"title": {"ru": "B"}}})",
         R"({"a": {"UID": #, "title": {"ru": "A"}}, "b": {"UID": $,"title": {"ru": "B"}}})"},
    };
    const std::filesystem::path path = DataFolder::Path() / "customCharacter_7.json";
    // Several of the case files do not set "customCharacter", so IsCustom alone would miss their
    // characters; the file name marks them as coming from a file.
    auto customUids = [this] {
        std::vector<uint32_t> uids;
        for (const CharacterCard& character : deck_->characterCards)
            if (character.IsCustom || !character.fileName.empty())
                uids.push_back(character.UID);
        return uids;
    };
    for (const Case& c : cases) {
        std::filesystem::remove(path);
        std::ofstream(path) << c.file;
        deck_->characterCards.clear();
        deck_->LoadCharacters(kBoardCells);
        const std::vector<uint32_t> first = customUids();
        ASSERT_FALSE(first.empty()) << c.name;
        EXPECT_EQ(first.front(), given) << c.name;

        std::string written = c.written;
        written.replace(written.find('#'), 1, std::to_string(given));
        // Only the case with two characters in one file has a second placeholder; its second
        // character gets the next number up.
        if (const std::size_t second = written.find('$'); second != std::string::npos)
            written.replace(second, 1, std::to_string(given + 1));
        // Read in binary and compared whole, so a changed line end or a lost final newline counts
        // as a difference.
        std::ifstream file(path, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), written) << c.name;

        deck_->characterCards.clear();
        // The same UIDs alone would not prove that the file was read, as assigning anew would
        // arrive at the same numbers. The missing log line shows that nothing was assigned this
        // time.
        Debug::Capture capture;
        deck_->LoadCharacters(kBoardCells);
        EXPECT_EQ(customUids(), first) << c.name;
        EXPECT_FALSE(capture.contains("takes the free UID")) << c.name;
    }
}

// The player's permissions of the file stand: a file that can be written keeps them when its UID
// is written in, and a read-only one is not written at all (its character has the UID while the
// game runs). The tests run as root, who may write anything: the mode bits tell.
TEST_F(CharacterTest, TheUidWrittenIntoACharacterFileKeepsItsPermissionsAndAReadOnlyFileIsLeftAlone) {
    using std::filesystem::perms;
    const std::filesystem::path path = DataFolder::Path() / "customCharacter_7.json";
    const std::string text = R"({"CustomChar": {"UID": 0, "title": {"ru": "A"}, "customCharacter": true}})";
    struct Case {
        perms permissions;
        bool written;
    };
    // The owner's write bit decides: the first two modes have it and are written, the last two
    // lack it. Group and other bits vary only to show that they survive.
    const Case cases[] = {
        {perms::owner_read | perms::owner_write | perms::group_read | perms::others_read, true},
        {perms::owner_read | perms::owner_write | perms::group_read | perms::group_write, true},
        {perms::owner_read | perms::group_read | perms::others_read, false},
        {perms::owner_read, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.permissions));
        // A new file for each case, since the one before may be read-only and could then not be
        // opened for writing by an ordinary user.
        std::filesystem::remove(path);
        std::ofstream(path) << text;
        // Set after the text is written, for the same reason.
        std::filesystem::permissions(path, c.permissions);
        Debug::Capture capture;
        deck_->characterCards.clear();
        deck_->LoadCharacters(kBoardCells);
        ASSERT_FALSE(deck_->characterCards.empty());
        const CharacterCard& custom = deck_->characterCards.front();
        // Makes sure that the first character is the one from the file before its UID is compared
        // with the file's content.
        ASSERT_EQ(custom.fileName, "customCharacter_7.json");
        // Holds for the read-only cases too: the character gets its UID in memory even when the
        // file keeps its 0.
        EXPECT_NE(custom.UID, 0u);
        // Rewriting a file can easily reset its mode, so the bits are compared after the load.
        EXPECT_EQ(std::filesystem::status(path).permissions(), c.permissions);
        std::ifstream file(path, std::ios::binary);
        const std::string now(std::istreambuf_iterator<char>(file), {});
        EXPECT_EQ(now != text, c.written) << now;
        // The number in the file must be the one the character carries, not just any change. For a
        // read-only file the search fails, as the text still says 0 and the UID is not 0.
        EXPECT_EQ(now.find("\"UID\": " + std::to_string(custom.UID)) != std::string::npos, c.written) << now;
        EXPECT_EQ(capture.containsAt(Debug::Level::Warning, "customCharacter_7.json is read-only: it is left as it is"),
                  !c.written);
    }
}

}  // namespace
