#include "CardIds.h"
#include "cards/CardsDeck.h"
#include "config/SettingsManager.h"
#include "config/TemporaryResources.h"
#include "engine/DataFolder.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "game/GameManager.h"

#include "support/DamagedFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

// Damaged card and character files: each fixture of tests/fixtures/damaged/ is put in place of a
// packaged file, and the load must say where in the file it went wrong, what it lost, and keep
// the rest.
namespace {

struct DamagedCase {
    const char* fixture;
    // Where the fixture goes below the resources folder.
    const char* resource;
    // Lines that must be logged at error level (fragments).
    std::vector<std::string> errors;
    std::function<void(const CardsDeck&)> kept;
};

void PrintTo(const DamagedCase& c, std::ostream* out) {
    *out << c.fixture;
}

// A card database on resources of the test's own.
class OwnDeckTest : public testing::Test {
protected:
    void SetUp() override {
        Scene::resetCurrent();
        deck = Scene::current().createObject("Cards")->addComponent<CardsDeck>();
        // The test loads by hand.
        deck->setEnabled(false);
    }
    void TearDown() override { Scene::resetCurrent(); }

    TemporaryResources resources;
    CardsDeck* deck = nullptr;
};

class DamagedCardFilesTest : public OwnDeckTest, public testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedCardFilesTest, TheLogSaysWhereAndWhatIsLostAndTheRestIsKept) {
    const DamagedCase& c = GetParam();
    resources.write(c.resource, DamagedFixture(c.fixture));
    // Both built-in files are there: the one under test is damaged.
    if (std::string(c.resource) != "Database/characters.json")
        resources.write("Database/characters.json", R"({"x": {"UID": 1, "title": {"ru": "Икс", "en": "X"}}})");
    Debug::Capture capture;
    deck->LoadDatabase();
    for (const std::string& error : c.errors)
        EXPECT_TRUE(capture.containsAt(Debug::Level::Error, error)) << error;
    c.kept(*deck);
}

std::vector<std::string> CharacterTitles(const CardsDeck& deck) {
    std::vector<std::string> titles;
    for (const CharacterCard& character : deck.characterCards)
        titles.push_back(character.title());
    return titles;
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, DamagedCardFilesTest,
    testing::Values(
        DamagedCase{
            "cards-badValues.json",
            "Database/Cards/Damaged.json",
            {"Database/Cards/Damaged.json:5:72: card 'стирка': \"time\" is not a number: \"long\"",
             "Database/Cards/Damaged.json:6:31: card 'готовка': \"chance\" is not a number: 1e39",
             "Database/Cards/Damaged.json:9:13: 'Wrok' names no card category",
             "Database/Cards/Damaged.json: 3 entries skipped, the rest is loaded: card 'стирка', card "
             "'готовка', category 'Wrok' with 2 cards"},
            [](const CardsDeck& deck) {
                EXPECT_EQ(Ids(deck.GetDeck(CardCategory::Routine)), (std::vector<std::string>{"уборка", "ремонт"}));
            }},
        DamagedCase{"characters-truncated.json",
                    "Database/characters.json",
                    {"Database/characters.json:6:19: JSON: unterminated string",
                     "Database/characters.json gives no character: no built-in character is loaded"},
                    [](const CardsDeck& deck) { EXPECT_TRUE(deck.characterCards.empty()); }},
        DamagedCase{"characters-badValues.json",
                    "Database/characters.json",
                    {"Database/characters.json:3:70: character 2: \"money\" is not a number",
                     "Database/characters.json:4:68: character 3: \"age\" is not a number: 1e39",
                     "Database/characters.json: 2 of 3 characters skipped: 'studentB', 'studentC'"},
                    [](const CardsDeck& deck) { EXPECT_EQ(CharacterTitles(deck), std::vector<std::string>{"А"}); }}),
    FixtureCaseName<DamagedCase>);

}  // namespace

// Keys mistyped in card and character files: each fixture of tests/fixtures/damaged/ is put in
// place of a packaged file or as a custom character file, and every unknown key is warned of with
// the file, line and column where it is written and the nearest known key, while the rest of the
// object is read as if the key were not there.
namespace {

struct UnknownKeysCase {
    const char* fixture;
    // Where the fixture goes: below the resources folder, or in the data folder as a custom character.
    const char* resource;
    bool customCharacter = false;
    // One warning each: it starts with the first fragment ("file:line:column: ") and holds the others.
    std::vector<std::vector<std::string>> warnings;
    std::function<void(const CardsDeck&)> kept;
};

void PrintTo(const UnknownKeysCase& c, std::ostream* out) {
    *out << c.fixture << (c.customCharacter ? " as a custom character" : "");
}

std::string CaseName(const testing::TestParamInfo<UnknownKeysCase>& info) {
    return FixtureCaseName(info) + (info.param.customCharacter ? "AsCustomCharacter" : "");
}

class UnknownKeysTest : public OwnDeckTest, public testing::WithParamInterface<UnknownKeysCase> {};

bool Holds(const Debug::Line& line, const std::vector<std::string>& fragments) {
    return line.level == Debug::Level::Warning && line.text.starts_with(fragments.front()) &&
           std::all_of(fragments.begin() + 1, fragments.end(),
                       [&](const std::string& fragment) { return line.text.find(fragment) != std::string::npos; });
}

TEST_P(UnknownKeysTest, EachIsWarnedOfWithItsPlaceAndNearestKeyAndTheRestIsRead) {
    const UnknownKeysCase& c = GetParam();
    if (c.customCharacter)
        std::ofstream(DataFolder::Path() / c.resource, std::ios::binary) << DamagedFixture(c.fixture);
    else
        resources.write(c.resource, DamagedFixture(c.fixture));
    if (c.customCharacter || std::string(c.resource) != "Database/characters.json")
        resources.write("Database/characters.json", R"({"x": {"UID": 9, "title": {"ru": "Икс", "en": "X"}}})");
    Debug::Capture capture;
    deck->LoadDatabase();
    for (const std::vector<std::string>& warning : c.warnings)
        EXPECT_EQ(std::count_if(capture.lines().begin(), capture.lines().end(),
                                [&](const Debug::Line& line) { return Holds(line, warning); }),
                  1)
            << warning.front() << warning.back();
    EXPECT_EQ(capture.count("unknown key"), static_cast<int>(c.warnings.size()));
    c.kept(*deck);
}

const CharacterCard* Character(const CardsDeck& deck, uint32_t uid) {
    const auto found = std::find_if(deck.characterCards.begin(), deck.characterCards.end(),
                                    [uid](const CharacterCard& character) { return character.UID == uid; });
    return found == deck.characterCards.end() ? nullptr : &*found;
}

void StudentIsReadWithoutTheMistypedKeys(const CardsDeck& deck) {
    const CharacterCard* student = Character(deck, 1);
    ASSERT_NE(student, nullptr);
    EXPECT_EQ(student->money, 300);
    EXPECT_EQ(student->age, 20);
    EXPECT_NE(student->Difficulty, GameDifficulty::HardCore);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, UnknownKeysTest,
    testing::Values(
        UnknownKeysCase{
            "cards-unknownKeys.json",
            "Database/Cards/Damaged.json",
            false,
            {{"Database/Cards/Damaged.json:4:65: ", "card 'стирка'", "\"incomf\"", "\"income\"?"},
             {"Database/Cards/Damaged.json:5:80: ", "card 'кредит'", "\"loanSumMaz\"", "\"loanSumMax\"?"},
             {"Database/Cards/Damaged.json:6:50: ", "card 'кредит' delayed event 1", "\"incme\"", "\"income\"?"},
             {"Database/Cards/Damaged.json:7:66: ", "card 'уборка'", "\"zzzz\" is skipped"}},
            [](const CardsDeck& deck) {
                EXPECT_EQ(Ids(deck.GetDeck(CardCategory::Routine)),
                          (std::vector<std::string>{"стирка", "кредит", "уборка"}));
                const std::shared_ptr<Card> laundry = deck.GetCardByID("стирка");
                EXPECT_EQ(laundry->income(), 0);
                EXPECT_EQ(laundry->time, -2);
                const std::shared_ptr<Card> loan = deck.GetCardByID("кредит");
                // Financed up to its price, as a card without the key is.
                EXPECT_EQ(loan->loanSumMax(), 100000);
                ASSERT_EQ(loan->delayed.size(), 1u);
                EXPECT_EQ(loan->delayed[0].delay, 2);
                EXPECT_EQ(loan->delayed[0].income, 0);
            }},
        UnknownKeysCase{
            "characters-unknownKeys.json",
            "Database/characters.json",
            false,
            {{"Database/characters.json:2:73: ", "character 1", "\"monex\"", "\"money\"?"},
             {"Database/characters.json:3:10: ", "character 1", "\"gameDifficultx\"", "\"gameDifficulty\"?"}},
            StudentIsReadWithoutTheMistypedKeys},
        UnknownKeysCase{"characters-unknownKeys.json",
                        "customCharacter_7.json",
                        true,
                        {{"customCharacter_7.json:2:73: ", "character 1", "\"monex\"", "\"money\"?"},
                         {"customCharacter_7.json:3:10: ", "character 1", "\"gameDifficultx\"", "\"gameDifficulty\"?"}},
                        StudentIsReadWithoutTheMistypedKeys}),
    CaseName);

// The packaged files use only keys their readers know, so that a warning of one is never noise.
TEST(PackagedCardsAndCharacters, HoldNoUnknownKey) {
    Scene::resetCurrent();
    GameObject* managers = Scene::current().createObject("Managers");
    managers->addComponent<SettingsManager>();
    managers->addComponent<GameManager>()->boardCells.resize(96);
    CardsDeck* deck = Scene::current().createObject("Cards")->addComponent<CardsDeck>();
    deck->setEnabled(false);
    Debug::Capture capture;
    deck->LoadDatabase();
    EXPECT_GT(deck->characterCards.size(), 1u);
    EXPECT_EQ(capture.count("unknown key"), 0);
    Scene::resetCurrent();
}

}  // namespace
