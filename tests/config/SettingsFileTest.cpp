/*
 * Checks how SettingsFile::Apply reads JSON text into SettingsManager. Game values go to static
 * members that all tests share, while the volumes, autoBalance and the current currency multiplier
 * go to the object passed in. The fixture therefore restores the built-in defaults around each
 * test, and loops whose cases change values do so before each case. A Debug::Capture made before
 * Apply shows whether the text was read silently, in part or not at all.
 */
#include "config/SettingsFile.h"

#include "config/SettingsManager.h"
#include "engine/Debug.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class SettingsFileTest : public testing::Test {
protected:
    void SetUp() override { SettingsFile::RestoreBuiltInDefaults(); }
    void TearDown() override { SettingsFile::RestoreBuiltInDefaults(); }

    // Each test gets its own fixture object, so the values kept here start fresh without a
    // restore.
    SettingsManager settings;
};

using S = SettingsManager;

TEST_F(SettingsFileTest, CommentsAndAnEmptyObjectLeaveEveryDefault) {
    Debug::Capture capture;
    // Standard JSON has no comments, so the lines starting with // must be dealt with before or
    // during parsing. Indented ones count too.
    SettingsFile::Apply("// the game's settings\n  // nothing yet\n{\n}\n", settings);
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_EQ(S::maxPlayers, 4);
    EXPECT_EQ(S::autosaveCells, (std::vector<int32_t>{0, 23, 47, 71}));
    EXPECT_EQ(S::businessPlanVar, "биплан");
    EXPECT_FLOAT_EQ(S::loanPercentCoeff, 0.55f);
    EXPECT_FLOAT_EQ(settings.soundVolume, 1.0f);
}

TEST_F(SettingsFileTest, ARootThatIsNotAnObjectKeepsTheDefaults) {
    // Both texts are valid JSON, so this is logged as information and not as the error that a
    // failed parse gives.
    for (const char* text : {"[1, 2]", "42"}) {
        Debug::Capture capture;
        SettingsFile::Apply(text, settings);
        EXPECT_TRUE(capture.containsAt(Debug::Level::Info, "settings.json: root data is not object")) << text;
        EXPECT_EQ(S::maxPlayers, 4);
    }
}

TEST_F(SettingsFileTest, AFileThatDoesNotParseIsAnErrorAndKeepsTheDefaults) {
    // An empty text counts as a failed parse. In the last text maxPlayers comes before the mistake
    // and still must not apply: either the whole text parses or nothing of it is used.
    for (const char* text : {"{\"maxPlayers\": ", "", "{\"maxPlayers\": 2,, }"}) {
        Debug::Capture capture;
        SettingsFile::Apply(text, settings);
        EXPECT_TRUE(
            capture.containsAt(Debug::Level::Error, "settings.json does not parse: the built-in defaults are used"))
            << text;
        EXPECT_FALSE(capture.contains("root data is not object")) << text;
        EXPECT_EQ(S::maxPlayers, 4);
    }
}

struct ReadCase {
    const char* name;
    const char* json;
    // Receives the object that Apply filled; static values are read through the class instead.
    std::function<void(const SettingsManager&)> check;
};

TEST_F(SettingsFileTest, ReadsEachKindOfKey) {
    // Whole numbers pass through a float, which holds them exactly only up to 16777216, so
    // 16777217 loses its last unit. Values beyond 32 bits stop at the limit: 1e12 gives
    // 2147483647.
    const ReadCase cases[] = {
        {"int truncated toward zero", R"({"maxPlayers": 3.9, "timeMin": -2.5})",
         [](const S&) {
             EXPECT_EQ(S::maxPlayers, 3);
             // Truncation goes toward zero; rounding down would give -3.
             EXPECT_EQ(S::timeMin, -2);
         }},
        {"large int through a float", R"({"moneyForWin": 16777217})",
         [](const S&) { EXPECT_EQ(S::moneyForWin, 16777216); }},
        {"int beyond 32 bits saturates", R"({"moneyForWin": 1e12})",
         [](const S&) { EXPECT_EQ(S::moneyForWin, 2147483647); }},
        {"number key without a number reads 0", R"({"dicesSides": "eight", "cellDelay": true})",
         [](const S&) {
             // A plain number key takes a value of another kind as 0, without a log entry, whereas
             // a structured key would keep its old value and log a warning.
             EXPECT_EQ(S::dicesSides, 0);
             EXPECT_FLOAT_EQ(S::cellDelay, 0.0f);
         }},
        {"float", R"({"loanPercent": 0.25})", [](const S&) { EXPECT_FLOAT_EQ(S::loanPercent, 0.25f); }},
        {"private stock depth", R"({"stockDefaultSharpSmoothDeep": 7, "stockSharpSmoothDeepOffset": 0})",
         [](const S&) { EXPECT_FLOAT_EQ(S::stockSharpSmoothDeep(), 7.0f); }},
        {"empty list", R"({"autosaveCells": []})", [](const S&) { EXPECT_TRUE(S::autosaveCells.empty()); }},
        {"list truncated", R"({"autosaveCells": [1.7, 2]})",
         [](const S&) {
             EXPECT_EQ(S::autosaveCells, (std::vector<int32_t>{1, 2}));
         }},
        {"list replaced, not appended", R"({"successMoney": [1, 2, 3], "successMoney": [9]})",
         [](const S&) { EXPECT_EQ(S::successMoney, (std::vector<int32_t>{9})); }},
        {"texts lower-cased", R"({"businessPlanVar": "БИЗНЕС-ПЛАН", "realtyCardID": "Дом"})",
         [](const S&) {
             // Lower-casing has to work beyond ASCII, as these texts are Cyrillic.
             EXPECT_EQ(S::businessPlanVar, "бизнес-план");
             EXPECT_EQ(S::realtyCardID, "дом");
         }},
        {"user volumes and switch", R"({"soundVolume": 0.5, "musicVolume": 0, "autoBalance": false})",
         [](const S& s) {
             EXPECT_FLOAT_EQ(s.soundVolume, 0.5f);
             EXPECT_FLOAT_EQ(s.musicVolume, 0.0f);
             // Not in the text, so it keeps its default.
             EXPECT_FLOAT_EQ(s.envVolume, 1.0f);
             EXPECT_FALSE(s.autoBalance);
         }},
        {"autoBalance without a boolean reads false", R"({"autoBalance": 1})",
         [](const S& s) { EXPECT_FALSE(s.autoBalance); }},
        {"currency multiplier truncated", R"({"currentCurrencyMod": 2.7})",
         [](const S& s) { EXPECT_FLOAT_EQ(s.currentCurrencyMod, 2.0f); }},
        {"age bands in position order", R"({"AgeIntervals": {"1": "40,50,3", "0": "30, 40, 2"}})",
         [](const S&) {
             // The keys "0" and "1" give the order, not their place in the text, where "1" comes
             // first. Spaces after the commas are allowed.
             EXPECT_EQ(S::AgeIntervals, (std::vector<AgeInterval>{AgeInterval(30, 40, 2), AgeInterval(40, 50, 3)}));
         }},
        {"red cells by name or number", R"({"RedCellInterval": {"Easy": 10, "3": "4", "HardCore": 0}})",
         [](const S&) {
             // A difficulty may be given by name or by number, where "3" is High, and its value as
             // a number or as text. Zero is a valid value.
             EXPECT_EQ(S::RedCellInterval,
                       (std::vector<RedCellInterval>{RedCellInterval(GameDifficulty::Easy, 10),
                                                     RedCellInterval(GameDifficulty::High, 4),
                                                     RedCellInterval(GameDifficulty::HardCore, 0)}));
         }},
        {"mood bonuses, a non-number hour is 0", R"({"moodTimeBonuses": {"20": 5, "50": "many", "80": 10}})",
         [](const S&) {
             // Only the value may be something other than a number; a key that is not a number
             // makes the whole entry unreadable.
             EXPECT_EQ(S::moodTimeBonuses, (std::map<int32_t, int32_t>{{20, 5}, {50, 0}, {80, 10}}));
         }},
        {"colour tags without empty ones", R"({"colorTags": {"g": "00FF00", "r": "", "": "FF0000"}})",
         [](const S&) {
             // An entry with an empty tag or an empty colour is dropped without a warning. The tag
             // r is then unknown and gets white, the colour for tags without an entry.
             EXPECT_EQ(S::colorTags, (std::map<std::string, std::string>{{"g", "00FF00"}}));
             EXPECT_EQ(S::HexColorForTag("r"), "FFFFFF");
         }},
        {"currency defaults",
         R"({"DefaultCurrencyMods": {"ru": 0.1, "en": "0.7"}, "currencyPositionByLang": {"ru": 3, "en": "2", "": 1}})",
         [](const S&) {
             // Numbers may be written as text, as "0.7" and "2" are here. The entry with an empty
             // language is dropped.
             EXPECT_EQ(S::DefaultCurrencyMods, (std::vector<CurrencyModData>{{"ru", 0.1f}, {"en", 0.7f}}));
             EXPECT_EQ(S::currencyPositionByLang, (std::map<std::string, int32_t>{{"en", 2}, {"ru", 3}}));
         }},
        {"board skins, values of other kinds left out",
         R"({"defaultFieldByLang": {"ru": "Default", "en": "Classic", "de": {"x": 1}, "fr": null, "": "None"}})",
         [](const S&) {
             // An object, a null and an empty language are left out one by one, and the valid
             // entries beside them stay.
             EXPECT_EQ(S::defaultFieldByLang,
                       (std::map<std::string, std::string>{{"en", "Classic"}, {"ru", "Default"}}));
         }},
        {"support address taken as written", R"({"reports": {"supportEmail": "Help@Example.org"}})",
         [](const S&) { EXPECT_EQ(S::supportEmail, "Help@Example.org"); }},
        {"structured key replaced by a later one", R"({"colorTags": {"g": "00FF00"}, "colorTags": {"r": "FF0000"}})",
         [](const S&) {
             // The later object replaces the earlier one as a whole; the two are not merged, so g
             // is gone.
             EXPECT_EQ(S::colorTags, (std::map<std::string, std::string>{{"r", "FF0000"}}));
         }},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed for each case: static values set by one case would otherwise still be there in
        // the next.
        SettingsFile::RestoreBuiltInDefaults();
        SettingsManager fresh;
        Debug::Capture capture;
        SettingsFile::Apply(c.json, fresh);
        c.check(fresh);
        // All these readings are accepted silently, even those that end in 0 or leave entries out.
        EXPECT_TRUE(capture.lines().empty()) << capture.lines().front().text;
    }
}

TEST_F(SettingsFileTest, GroupsNestAndTheLastValueWins) {
    // An unknown key that holds an object is a group, and its contents apply as if they stood at
    // the top. The last value in text order wins at any depth: 8 followed by a nested 10 gives 10,
    // and a nested 10 followed by 8 gives 8. A "comment" is skipped with all it holds, so its 3 is
    // ignored and the built-in 6 stays.
    const struct {
        const char* json;
        int32_t dicesSides;
    } cases[] = {
        {R"({"board": {"comment": "the die", "dicesSides": 8}})", 8},
        {R"({"dicesSides": 8, "later": {"deeper": {"dicesSides": 10}}})", 10},
        {R"({"earlier": {"dicesSides": 10}, "dicesSides": 8})", 8},
        {R"({"comment": {"dicesSides": 3}, "a": {"comment": 1}})", 6},
    };
    for (const auto& c : cases) {
        SettingsFile::RestoreBuiltInDefaults();
        Debug::Capture capture;
        SettingsFile::Apply(c.json, settings);
        EXPECT_EQ(S::dicesSides, c.dicesSides) << c.json;
        EXPECT_TRUE(capture.lines().empty()) << c.json;
    }
}

TEST_F(SettingsFileTest, UnknownKeysAreLoggedAndSkipped) {
    Debug::Capture capture;
    // Key names must match exactly, including case. "board" holds an object and so is a group, not
    // an unknown key; its maxPlayers still applies. That leaves three warnings.
    SettingsFile::Apply(R"({"dicesSide": 8, "board": {"DicesSides": [1], "maxPlayers": 2}, "x": null})", settings);
    EXPECT_TRUE(capture.containsAt(Debug::Level::Warning, "settings.json: unknown key 'dicesSide'"));
    EXPECT_TRUE(capture.containsAt(Debug::Level::Warning, "settings.json: unknown key 'DicesSides'"));
    EXPECT_TRUE(capture.containsAt(Debug::Level::Warning, "settings.json: unknown key 'x'"));
    EXPECT_EQ(capture.lines().size(), 3u);
    EXPECT_EQ(S::dicesSides, 6);
    EXPECT_EQ(S::maxPlayers, 2);
}

// A value of a structured key that cannot be read leaves the key as it was and names the key;
// the keys after it still apply.
TEST_F(SettingsFileTest, AnUnreadableValueKeepsItsKeyAndTheRestApplies) {
    // One bad entry makes the whole value unreadable, so no part of it is kept. Age bands need
    // three numbers each and positions that run from 0 without a gap or a repeat. Difficulties
    // need a known name, spelled exactly, or a number in range. Repeated keys are refused, also
    // when they differ only in spelling: " +50" reads as 50. A multiplier must be above 0, and 4
    // is no valid symbol position.
    const struct {
        const char* key;
        const char* value;
    } cases[] = {
        {"AgeIntervals", R"({"0": "30,40"})"},
        {"AgeIntervals", R"({"0": "30,40,2", "2": "40,50,3"})"},
        {"AgeIntervals", R"({"0": "30,40,2", "0": "40,50,3"})"},
        {"AgeIntervals", R"({"zero": "30,40,2"})"},
        {"AgeIntervals", R"({"-1": "30,40,2"})"},
        {"AgeIntervals", "[1, 2]"},
        {"RedCellInterval", R"({"Normal": 10})"},
        {"RedCellInterval", R"({"easy": 10})"},
        {"RedCellInterval", R"({"9": 10})"},
        {"RedCellInterval", R"({"Easy": "ten"})"},
        {"RedCellInterval", R"({"Easy": 10, "1": 12})"},
        {"moodTimeBonuses", R"({"50": 1, " +50": 2})"},
        {"moodTimeBonuses", R"({"a": 1, "b": 2})"},
        {"DefaultCurrencyMods", R"({"ru": "lots"})"},
        {"DefaultCurrencyMods", R"({"ru": 0})"},
        {"DefaultCurrencyMods", R"({"ru": 0.1, "ru": 0.2})"},
        {"currencyPositionByLang", R"({"ru": "left"})"},
        {"currencyPositionByLang", R"({"ru": 4})"},
        {"currencyPositionByLang", R"({"ru": 3, "ru": 2})"},
        {"colorTags", R"({"g": "00FF00", "g": "008000"})"},
        {"colorTags", "\"00FF00\""},
        {"defaultFieldByLang", R"({"ru": "A", "ru": "B"})"},
        {"autosaveCells", "5"},
        {"businessPlanVar", "5"},
    };
    for (const auto& c : cases) {
        // Puts the bad value between two good ones, as in {"maxPlayers": 2, "autosaveCells": 5,
        // "dicesSides": 8}. Both neighbours must apply, so a bad value neither undoes what came
        // before it nor stops what follows.
        const std::string json =
            std::string(R"({"maxPlayers": 2, ")") + c.key + "\": " + c.value + R"(, "dicesSides": 8})";
        SCOPED_TRACE(json);
        SettingsFile::RestoreBuiltInDefaults();
        // These are copies and not references, so they keep the state from before Apply. All nine
        // are compared in each case, which also shows a bad value that ends up under another key.
        const auto ages = S::AgeIntervals;
        const auto redCells = S::RedCellInterval;
        const auto bonuses = S::moodTimeBonuses;
        const auto mods = S::DefaultCurrencyMods;
        const auto positions = S::currencyPositionByLang;
        const auto tags = S::colorTags;
        const auto fields = S::defaultFieldByLang;
        const auto cells = S::autosaveCells;
        const auto plan = S::businessPlanVar;
        Debug::Capture capture;
        SettingsFile::Apply(json, settings);

        // The warning names the key in quotes, which tells the reader which entry to correct.
        EXPECT_TRUE(capture.containsAt(Debug::Level::Warning, std::string("settings.json: '") + c.key + "'"));
        EXPECT_EQ(S::AgeIntervals, ages);
        EXPECT_EQ(S::RedCellInterval, redCells);
        EXPECT_EQ(S::moodTimeBonuses, bonuses);
        EXPECT_EQ(S::DefaultCurrencyMods, mods);
        EXPECT_EQ(S::currencyPositionByLang, positions);
        EXPECT_EQ(S::colorTags, tags);
        EXPECT_EQ(S::defaultFieldByLang, fields);
        EXPECT_EQ(S::autosaveCells, cells);
        EXPECT_EQ(S::businessPlanVar, plan);
        EXPECT_EQ(S::maxPlayers, 2);
        EXPECT_EQ(S::dicesSides, 8);
    }
}

TEST_F(SettingsFileTest, AnUnreadableValueKeepsTheValueReadBefore) {
    // The second colorTags repeats r and is refused. The key then keeps the value read just
    // before, not the built-in one, which is empty.
    SettingsFile::Apply(R"({"colorTags": {"g": "00FF00"}, "group": {"colorTags": {"r": "FF0000", "r": "00"}}})",
                        settings);
    EXPECT_EQ(S::colorTags, (std::map<std::string, std::string>{{"g", "00FF00"}}));
}

TEST_F(SettingsFileTest, RestoringBringsBackTheBuiltInDefaults) {
    // Changes one setting of each kind, a number, a list, a map and a text, so that the restore is
    // checked for all four.
    SettingsFile::Apply(R"({"maxPlayers": 2, "autosaveCells": [], "colorTags": {"g": "00FF00"}, "realtyCardID": "X"})",
                        settings);
    SettingsFile::RestoreBuiltInDefaults();
    EXPECT_EQ(S::maxPlayers, 4);
    EXPECT_EQ(S::autosaveCells, (std::vector<int32_t>{0, 23, 47, 71}));
    EXPECT_TRUE(S::colorTags.empty());
    EXPECT_EQ(S::realtyCardID, "недвижимость");
}

}  // namespace
