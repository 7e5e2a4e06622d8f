#include "CardIds.h"
#include "cards/CardsDeck.h"
#include "config/TemporaryResources.h"
#include "engine/Debug.h"
#include "engine/Scene.h"

#include "support/DamagedFixtures.h"

#include <gtest/gtest.h>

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

class DamagedCardFilesTest : public testing::TestWithParam<DamagedCase> {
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
