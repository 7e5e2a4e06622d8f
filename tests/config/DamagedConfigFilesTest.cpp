/*
 * Starts the settings on resource files the tests write themselves, then checks both the log and
 * what was loaded. TemporaryResources stands in for the packaged files, UnloadLocalization drops
 * the table in memory, a Debug::Capture is opened, and CreateSettings reads the files. That order
 * matters: a table still loaded would hide the new file, and a late capture would miss the lines.
 * Two parameterized suites run over fixture files; the single tests write their texts inline.
 */
#include "SettingsTest.h"
#include "TemporaryResources.h"
#include "config/Localization.h"
#include "config/SettingsFile.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "engine/Resources.h"

#include "support/DamagedFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Damaged text tables and settings files: each fixture of tests/fixtures/damaged/ is put in place
// of the packaged file, and the start must say where in the file it went wrong, what it lost, and
// keep the rest.
namespace {

using S = SettingsManager;

// One fixture, the resource it replaces and the outcome. The entries of errors are fragments, each
// looked for at Error level, while absent is searched whatever the level.
struct DamagedCase {
    const char* fixture;
    const char* resource;
    std::vector<std::string> errors;
    // Lines that must not be logged at all.
    std::vector<std::string> absent;
    // Holds the expectations on the loaded state, so it runs last, once the settings exist.
    std::function<void()> kept;
};

// GoogleTest finds this by argument-dependent lookup and prints the fixture name; without it a
// failure would show the bytes of the struct.
void PrintTo(const DamagedCase& c, std::ostream* out) {
    *out << c.fixture;
}

// Settings made on resources of the test's own.
class OwnResourcesTest : public SettingsTest {
protected:
    // The packaged files are back before the settings case reloads the text table.
    void TearDown() override {
        resources.reset();
        SettingsTest::TearDown();
    }

    // An optional so that TearDown can end it early: a plain member would last until the fixture
    // is destroyed, after the base TearDown. in_place builds it together with the fixture, before
    // the test body.
    std::optional<TemporaryResources> resources{std::in_place};
};

class DamagedConfigFilesTest : public OwnResourcesTest, public testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedConfigFilesTest, TheLogSaysWhereAndWhatIsLostAndTheRestIsKept) {
    const DamagedCase& c = GetParam();
    resources->write(c.resource, DamagedFixture(c.fixture));
    // The file not under test gets a minimal valid text, so the errors expected can come only from
    // the damaged one. The std::string makes this a comparison of text, where two plain pointers
    // would compare addresses.
    if (std::string(c.resource) != "Database/settings.json")
        resources->write("Database/settings.json", "{}");
    if (std::string(c.resource) != "Database/newLocalization.csv")
        resources->write("Database/newLocalization.csv", "Key,Ru,En\nfirst,Первый,First\n");
    Localization::UnloadLocalization();
    Debug::Capture capture;
    CreateSettings();
    for (const std::string& error : c.errors)
        EXPECT_TRUE(capture.containsAt(Debug::Level::Error, error)) << error;
    for (const std::string& line : c.absent)
        EXPECT_FALSE(capture.contains(line)) << line;
    c.kept();
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, DamagedConfigFilesTest,
    testing::Values(
        DamagedCase{"newLocalization-unclosedQuote.csv",
                    "Database/newLocalization.csv",
                    {"Database/newLocalization.csv:4:8: the quote that opens a field of row 4 is never closed: the "
                     "rest of the file (lines 4 to 7) is read as that one field, and every key after it is lost"},
                    {},
                    [] {
                        // Rows before the open quote load, while a key swallowed by it answers
                        // with the missing form, such as #en=after.
                        EXPECT_EQ(*Localization::DictionaryForKey("second").find("ru"), "Второй, с запятой");
                        EXPECT_EQ(Localization::StringForKey("after"),
                                  "#" + Localization::currentLanguage() + "=after");
                    }},
        DamagedCase{
            "newLocalization-empty.csv",
            "Database/newLocalization.csv",
            {"Localization: the text table Database/newLocalization.csv gives no key"},
            {},
            [] { EXPECT_EQ(Localization::StringForKey("first"), "#" + Localization::currentLanguage() + "=first"); }},
        DamagedCase{"settings-broken.json",
                    "Database/settings.json",
                    {"Database/settings.json:4:5: JSON: expected ',' or '}'",
                     "Database/settings.json does not parse: the built-in defaults are used"},
                    {"root data is not object"},
                    [] {
                        // Nothing is taken from a file that does not parse, so these are the
                        // built-in values. The absent line belongs to a text that parses but has
                        // the wrong root.
                        EXPECT_EQ(S::maxPlayers, 4);
                        EXPECT_EQ(S::dicesSides, 6);
                    }},
        DamagedCase{"settings-outOfRange.json",
                    "Database/settings.json",
                    {"Database/settings.json:4:19: settings.json: 'dicesSides' holds 1e39, outside the range of a "
                     "number; the key takes its built-in default",
                     "Database/settings.json:5:30: settings.json: 'loanPercent' holds -1e-60"},
                    {},
                    [] {
                        // Only a key out of range falls back: 1e39 is beyond the largest float,
                        // about 3.4e38, so dicesSides has the built-in 6. maxPlayers is 3 and not
                        // the built-in 4, which shows that the rest of the file was applied.
                        EXPECT_EQ(S::maxPlayers, 3);
                        EXPECT_EQ(S::dicesSides, 6);
                        EXPECT_EQ(S::moneyForWin, 123);
                    }}),
    FixtureCaseName<DamagedCase>);

// A text table with a quote out of place: the warning says where it stands, and every key loads,
// the one with the quote read with it as text.
struct StrayQuoteCase {
    const char* fixture;
    // Where the quote stands and what kind of misplacement it is (fragments of one warning).
    std::string where;
    std::string what;
    // The text of the key "k" with the quote, as read, and its language.
    std::string language;
    std::string text;
};

void PrintTo(const StrayQuoteCase& c, std::ostream* out) {
    *out << c.fixture;
}

class StrayQuoteTest : public OwnResourcesTest, public testing::WithParamInterface<StrayQuoteCase> {};

TEST_P(StrayQuoteTest, IsWarnedOfWithItsLineAndColumnAndTheRestIsLoaded) {
    const StrayQuoteCase& c = GetParam();
    resources->write("Database/newLocalization.csv", DamagedFixture(c.fixture));
    resources->write("Database/settings.json", "{}");
    Localization::UnloadLocalization();
    Debug::Capture capture;
    CreateSettings();
    // Both fragments must be in one line: where has to start the text, and what may stand anywhere
    // in it. A quote reported twice fails as well, since the count must be 1.
    const auto warned = std::count_if(capture.lines().begin(), capture.lines().end(), [&](const Debug::Line& line) {
        return line.level == Debug::Level::Warning && line.text.starts_with(c.where) &&
               line.text.find(c.what) != std::string::npos;
    });
    EXPECT_EQ(warned, 1) << c.where;
    // A row-length warning would mean that the quote had shifted the fields of its row.
    EXPECT_FALSE(capture.contains("fields, the header"));
    EXPECT_EQ(*Localization::DictionaryForKey("k").find(c.language), c.text);
    EXPECT_EQ(*Localization::DictionaryForKey("first").find("en"), "First");
    EXPECT_EQ(*Localization::DictionaryForKey("last").find("en"), "Last");
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, StrayQuoteTest,
    testing::Values(StrayQuoteCase{"newLocalization-quoteInField.csv",
                                   "Database/newLocalization.csv:3:5: ", "a quote inside a field", "ru", "ab\"c"},
                    StrayQuoteCase{"newLocalization-textAfterQuote.csv", "Database/newLocalization.csv:3:7: ",
                                   "text follows the quote that closes this field", "ru", "abcdef"},
                    StrayQuoteCase{"newLocalization-trailingQuote.csv",
                                   "Database/newLocalization.csv:3:10: ", "a quote inside a field", "en", "abc\""}),
    FixtureCaseName<StrayQuoteCase>);

// The text parses, so this is not the syntax error of the broken fixture: the wrong root is told
// twice, at Info and at Error level.
TEST_F(SettingsTest, ASettingsRootThatIsNotAnObjectIsAnErrorAndKeepsTheDefaults) {
    Debug::Capture capture;
    SettingsFile::Apply("[1, 2]", *CreateSettings());
    EXPECT_TRUE(capture.containsAt(Debug::Level::Info, "settings.json: root data is not object"));
    EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "the root is not an object: the built-in defaults are used"));
}

TEST_F(SettingsTest, TheTextTableIsReadOnceAtTheStart) {
    Localization::UnloadLocalization();
    Debug::Capture capture;
    CreateSettings();
    // The first run of the settings applies the language and could read the table again, so a
    // frame is stepped before the loads are counted.
    Scene::current().step(0.025f);
    EXPECT_EQ(capture.count("Loaded "), 1);
}

// The cap is 8388608 bytes, and a text one byte longer is refused with nullopt rather than cut
// short. The expected message holds the size as a literal, so a change of kMaxTextSize needs a
// change here. Paths are passed without the extension, which the log shows.
TEST(PackagedResources, AFileOverTheSizeCapIsNotReadAndTheLogSaysSo) {
    TemporaryResources resources;
    resources.write("Database/huge.txt", std::string(Resources::kMaxTextSize + 1, 'x'));
    resources.write("Database/fits.txt", std::string(1000, 'x'));
    Debug::Capture capture;
    EXPECT_EQ(Resources::LoadText("Database/huge"), std::nullopt);
    EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "Resources: 'Database/huge.txt' is 8388609 bytes"));
    EXPECT_EQ(Resources::LoadText("Database/fits"), std::string(1000, 'x'));
}

}  // namespace

namespace {

TEST(PackagedResources, BytesThatAreNotUtf8AreToldWithTheFileAndLine) {
    TemporaryResources resources;
    resources.write("Database/Cards/Work.json", "{\n\"Work\": {\"a\": {\"title\": {\"ru\": \"\xFF\xFE\"}}}\n}\n");
    resources.write("Database/boards.json", "{\"boards\": []}\n");
    Debug::Capture capture;
    ASSERT_TRUE(Resources::LoadTextAsset("Database/Cards/Work"));
    ASSERT_TRUE(Resources::LoadTextAsset("Database/boards"));
    EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "Database/Cards/Work.json:2: bytes that are not UTF-8"));
    EXPECT_EQ(capture.count("not UTF-8"), 1);
}

// The field opened at 4:8 runs to the next quote, at 6:8, and what follows is read as plain text.
// The row thus splits into year_1, the long field, a piece that ends in a quote and the last
// quoted field: 4 fields against the header's 3.
TEST_F(SettingsTest, AStrayQuoteAndARowOfTheWrongLengthInTheTextTableAreToldWithTheirLines) {
    TemporaryResources resources;
    resources.write("Database/settings.json", "{}");
    resources.write("Database/newLocalization.csv",
                    "Key,Ru,En\n"
                    "time,ч,h\n"
                    "short,Только\n"
                    "year_1,\"год,year\n"
                    "mood0,Депрессия,Depressed\n"
                    "quoted,\"с, запятой\",\"with, comma\"\n"
                    "last,Последний,Last\n");
    Localization::UnloadLocalization();
    Debug::Capture capture;
    CreateSettings();
    EXPECT_TRUE(capture.containsAt(Debug::Level::Warning,
                                   "Database/newLocalization.csv:3:1: the row has 2 fields, the header 3"));
    EXPECT_TRUE(capture.containsAt(Debug::Level::Warning,
                                   "Database/newLocalization.csv:4:8: a quoted field runs over "
                                   "several lines, to Database/newLocalization.csv:6:8"));
    EXPECT_TRUE(capture.containsAt(Debug::Level::Warning, "Database/newLocalization.csv:4:1: the row has 4 fields"));
    // What the stray quote swallowed is lost; the rows after it load.
    EXPECT_EQ(Localization::StringForKey("mood0"), "#" + Localization::currentLanguage() + "=mood0");
    EXPECT_EQ(Localization::StringForKey("time"), Localization::currentLanguage() == "ru" ? "ч" : "h");
    // A missing key would start with '#' in either language; this one stands after the row that
    // swallowed the others.
    EXPECT_NE(Localization::StringForKey("last").front(), '#');
}

// A comma or a doubled quote inside quotes is regular, and so is a row of empty fields: two commas
// make 3 fields, as many as the header.
TEST_F(SettingsTest, AWellFormedTextTableIsReadWithoutAWarning) {
    TemporaryResources resources;
    resources.write("Database/settings.json", "{}");
    resources.write("Database/newLocalization.csv", "Key,Ru,En\nquoted,\"с, запятой\",\"with \"\"quotes\"\"\"\n,,\n");
    Localization::UnloadLocalization();
    Debug::Capture capture;
    CreateSettings();
    EXPECT_FALSE(capture.contains("fields, the header"));
    EXPECT_FALSE(capture.contains("several lines"));
}

}  // namespace
