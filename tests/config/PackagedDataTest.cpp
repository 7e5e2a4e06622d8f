// Checks of the packaged data against the code: every text key the sources look up is in the text
// table with both texts, and the settings file reads cleanly with what normal play needs.
#include "config/Localization.h"
#include "config/SettingsFile.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

// The source text with its comments blanked out, string and character literals kept, so that a key
// mentioned in a comment is not taken for a lookup and "//" inside a literal is not a comment.
std::string WithoutComments(const std::string& source) {
    std::string code;
    code.reserve(source.size());
    // The header has no step: each branch moves i past the piece it has read.
    for (std::size_t i = 0; i < source.size();) {
        const char c = source[i];
        const char next = i + 1 < source.size() ? source[i + 1] : '\0';
        if (c == '/' && next == '/') {
            // Stops at the newline, not behind it, so the next turn copies it and the lines stay
            // apart.
            i = source.find('\n', i);
            i = i == std::string::npos ? source.size() : i;
        } else if (c == '/' && next == '*') {
            const std::size_t end = source.find("*/", i + 2);
            i = end == std::string::npos ? source.size() : end + 2;
            // One space replaces the comment, so that the words on both sides of it do not join
            // into one.
            code += ' ';
        } else if (c == 'R' && next == '"') {
            // A raw literal R"delimiter( ... )delimiter" runs to its own closing sequence.
            const std::size_t open = source.find('(', i + 2);
            // For R"re( the delimiter is re and the closing sequence is )re". If the bracket or
            // the closing sequence is not found, the rest of the source counts as the literal.
            const std::string closing = ")" + source.substr(i + 2, open - i - 2) + "\"";
            const std::size_t end = open == std::string::npos ? std::string::npos : source.find(closing, open);
            const std::size_t stop = end == std::string::npos ? source.size() : end + closing.size();
            code.append(source, i, stop - i);
            i = stop;
        } else if (c == '"' || c == '\'') {
            std::size_t j = i + 1;
            // A backslash takes the next character with it, so an escaped quote does not end the
            // literal. A newline does end it, so a lone quote, such as the digit separator in
            // 1'000, normally costs no more than its own line.
            while (j < source.size() && source[j] != c && source[j] != '\n')
                j += source[j] == '\\' ? 2 : 1;
            // An unclosed literal, or a backslash as the last character, takes j to the end of the
            // source or beyond, hence the limit.
            const std::size_t stop = std::min(j + 1, source.size());
            code.append(source, i, stop - i);
            i = stop;
        } else {
            code += c;
            ++i;
        }
    }
    return code;
}

std::string Unescaped(const std::string& literal) {
    // Each backslash is dropped and the character behind it kept, so that a key written esc\"aped
    // in the source matches the key esc"aped in the text table.
    std::string text;
    for (std::size_t i = 0; i < literal.size(); ++i)
        text += literal[i] == '\\' && i + 1 < literal.size() ? literal[++i] : literal[i];
    return text;
}

// The keys passed as a plain literal to a text lookup in code without comments.
std::vector<std::string> LiteralKeysIn(const std::string& code) {
    // The closing bracket must directly follow the literal, which leaves out calls like
    // StringForKey("prefix" + key). Group 2 is the text between the quotes, escapes included.
    // Being static, the expression is compiled once and not for every file.
    static const std::regex lookup(R"re(\b(StringForKey|DictionaryForKey)\s*\(\s*"((?:[^"\\\n]|\\.)*)"\s*\))re");
    std::vector<std::string> keys;
    for (auto match = std::sregex_iterator(code.begin(), code.end(), lookup); match != std::sregex_iterator(); ++match)
        keys.push_back(Unescaped((*match)[2].str()));
    return keys;
}

// Every key passed as a plain literal to a text lookup, with the files that pass it.
std::map<std::string, std::set<std::string>> KeysLookedUpIn(const std::filesystem::path& sources) {
    // Both containers are sorted and the set holds a file once however often it uses the key, so a
    // failure lists the same things in the same order on every run.
    std::map<std::string, std::set<std::string>> keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
            continue;
        std::ifstream file(entry.path());
        std::stringstream content;
        content << file.rdbuf();
        for (const std::string& key : LiteralKeysIn(WithoutComments(content.str())))
            keys[key].insert(std::filesystem::relative(entry.path(), sources).string());
    }
    return keys;
}

// Keys the code builds from parts, which no scan of literals can find.
std::vector<std::string> KeysBuiltFromParts() {
    // These must follow the bands of StringFromMood and StringFromMoodCoeff; a band added there
    // needs its key here, or its text goes unchecked. The moods have a key for 1 to 9, the
    // coefficients have none. With both loops this makes 3 + 10 + 13 = 26 keys.
    std::vector<std::string> keys = {"mood0", "mood1", "moodCoeff0"};
    for (int band = 10; band <= 100; band += 10)
        keys.push_back("mood" + std::to_string(band));
    for (int band = 10; band <= 130; band += 10)
        keys.push_back("moodCoeff" + std::to_string(band));
    return keys;
}

TEST(PackagedData, TheScanFindsLiteralKeysOnly) {
    // The sample is a raw literal, so its quotes and backslashes reach the scan just as they would
    // stand in a source file.
    const std::string code = WithoutComments(R"src(
        // StringForKey("commented")
        /* DictionaryForKey("block") */
        a = Localization::StringForKey( "found" );
        b = StringForKey("esc\"aped");
        c = StringForKey(key);
        d = StringForKey("prefix" + key);
        e = "not a // comment"; f = DictionaryForKey("after");
    )src");
    // The key "after" is found only if the // inside the string before it was not taken for a
    // comment. The variable and the joined key must not appear.
    EXPECT_EQ(LiteralKeysIn(code), (std::vector<std::string>{"found", "esc\"aped", "after"}));
}

TEST(PackagedData, EveryTextKeyTheCodeUsesHasBothTexts) {
    Localization::UpdateLanguageForAllItems();
    std::map<std::string, std::set<std::string>> keys =
        KeysLookedUpIn(std::filesystem::path(LIFEGAME_SOURCE_DIR) / "src");
    // Without this stop, a wrong folder would leave only the keys built from parts to check, and
    // the test could still pass.
    ASSERT_FALSE(keys.empty()) << "no text lookups found under src/: the scan is broken";
    // The note takes the place of a file name in the failure message. A key that is also found as
    // a literal keeps its files beside it.
    for (const std::string& key : KeysBuiltFromParts())
        keys[key].insert("(built from parts)");

    std::string problems;
    for (const auto& [key, files] : keys) {
        const OrderedMap<std::string, std::string> texts = Localization::DictionaryForKey(key);
        for (const std::string& language : Localization::Localizations) {
            const std::string* text = texts.find(language);
            // A text such as "#en=mood50" for the key mood50 is a placeholder and not a
            // translation, so it counts as missing although the lookup returned something.
            const bool missing = !text || *text == "#" + language + "=" + key;
            // The order matters: a null text sets missing, so the right side never dereferences
            // it.
            if (missing || text->empty()) {
                problems += "  " + key + " (" + language + (missing ? " missing" : " empty") + ") used in";
                for (const std::string& file : files)
                    problems += " " + file;
                problems += "\n";
            }
        }
    }
    // The problems are gathered first, so one run names every key that lacks a text and not just
    // the first.
    EXPECT_TRUE(problems.empty()) << "Database/newLocalization.csv lacks texts:\n" << problems;
}

TEST(PackagedData, EveryBoardLookHasItsNameAndDescriptionInBothLanguages) {
    Localization::UpdateLanguageForAllItems();
    const std::optional<std::string> boards = Resources::LoadText("Database/boards");
    ASSERT_TRUE(boards.has_value());
    // Picks the pairs out of the raw JSON text without parsing it. The value needs at least one
    // character, so an empty key is not looked up.
    static const std::regex key(R"re("(NameKey|DescriptionKey)"\s*:\s*"([^"]+)")re");
    std::size_t keys = 0;
    for (auto match = std::sregex_iterator(boards->begin(), boards->end(), key); match != std::sregex_iterator();
         ++match) {
        ++keys;
        const OrderedMap<std::string, std::string> texts = Localization::DictionaryForKey((*match)[2].str());
        for (const std::string& language : Localization::Localizations) {
            const std::string* text = texts.find(language);
            EXPECT_TRUE(text && !text->empty() && *text != "#" + language + "=" + (*match)[2].str())
                << (*match)[2].str() << " " << language;
        }
    }
    // Guards against a pattern that matches nothing, in which case the loop above would check
    // nothing and pass.
    EXPECT_GE(keys, 2u);
}

TEST(PackagedData, TheSettingsFileReadsCleanlyWithWhatNormalPlayNeeds) {
    // The settings checked here are static and shared by the whole test program. This call removes
    // what earlier tests left, and the one at the end does the same for later tests.
    SettingsFile::RestoreBuiltInDefaults();
    const std::optional<std::string> text = Resources::LoadText("Database/settings");
    ASSERT_TRUE(text.has_value());
    SettingsManager settings;
    // Has to exist before Apply runs, since it collects what is logged while it lives.
    Debug::Capture capture;
    SettingsFile::Apply(*text, settings);
    // The message part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(capture.lines().empty()) << capture.lines().front().text;

    using S = SettingsManager;
    EXPECT_FALSE(S::AgeIntervals.empty());
    // Neighbouring bands may share a limit, as 30 to 40 and 40 to 50 do; only an overlap or a
    // wrong order fails.
    for (std::size_t i = 1; i < S::AgeIntervals.size(); ++i)
        EXPECT_LE(S::AgeIntervals[i - 1].MaxAge(), S::AgeIntervals[i].MinAge()) << "age bands out of order at " << i;
    // A set counts each difficulty once, so two intervals for the same one cannot hide that
    // another has none.
    std::set<GameDifficulty> difficulties;
    for (const RedCellInterval& interval : S::RedCellInterval)
        difficulties.insert(interval.Difficulty());
    EXPECT_EQ(difficulties.size(), 6u) << "a red cell interval for every difficulty";
    // Each language needs all three entries: a currency multiplier, a symbol position and a board
    // field.
    for (const char* language : {"ru", "en"}) {
        EXPECT_TRUE(std::any_of(S::DefaultCurrencyMods.begin(), S::DefaultCurrencyMods.end(),
                                [&](const CurrencyModData& mod) { return mod.Language() == language; }))
            << language;
        EXPECT_TRUE(S::currencyPositionByLang.count(language)) << language;
        EXPECT_TRUE(S::defaultFieldByLang.count(language)) << language;
    }
    EXPECT_FALSE(S::colorTags.empty());
    EXPECT_FALSE(S::moodTimeBonuses.empty());
    EXPECT_FALSE(S::successCashflow.empty());
    EXPECT_FALSE(S::successMoney.empty());
    // A chance is a percentage from 1 to 100; 0 is refused too, as the event could then never
    // happen.
    for (const int32_t percent : {S::chanceWork, S::chanceUp, S::chanceDown, S::chanceFired}) {
        EXPECT_GT(percent, 0) << "a work-event chance";
        EXPECT_LE(percent, 100) << "a work-event chance";
    }
    EXPECT_GT(S::actionInterval, 0);
    EXPECT_GE(S::maxCharacterAge, S::ageForRetirement);
    EXPECT_GT(S::dividendDay, 0);
    EXPECT_LT(S::minCurrencyModSliderValue, S::maxCurrencyModSliderValue);
    EXPECT_GT(S::minCurrencyModSliderValue, 0);
    SettingsFile::RestoreBuiltInDefaults();
}

}  // namespace
