/*
 * Checks the turning of tagged text into colour spans and the choice of mood texts. The rich-text
 * tests share a fixture that fills the static colour table, which the conversion reads, and
 * restores the built-in defaults afterwards. The mood tests compare two lookups instead of fixed
 * words, so they hold whatever the text table says.
 */
#include "config/Localization.h"

#include "config/SettingsFile.h"
#include "config/SettingsManager.h"

#include <gtest/gtest.h>

namespace {

class RichTextTest : public testing::Test {
protected:
    void SetUp() override { SettingsManager::colorTags = {{"g", "00FF00"}, {"r", "FF0000"}, {"😀", "123456"}}; }
    void TearDown() override { SettingsFile::RestoreBuiltInDefaults(); }
};

TEST_F(RichTextTest, TurnsTagsIntoColourSpans) {
    const struct {
        // A caret and the one character after it, even a multi-byte one, open a span that runs to
        // the next tag: "^gone" gives "one" in 00FF00. An unknown tag gives FFFFFF, and the second
        // caret of "^^" is such a tag. A caret at the very end stays as text.
        std::string tagged;
        std::string rich;
    } cases[] = {
        {"^gone ^rtwo", "<color=#00FF00>one </color><color=#FF0000>two</color>"},
        {"plain", "plain"},
        {"^gпривет", "<color=#00FF00>привет</color>"},
        {"^xunknown", "<color=#FFFFFF>unknown</color>"},
        {"ends in ^", "ends in ^"},
        {"^gone^", "<color=#00FF00>one^</color>"},
        {"^", "^"},
        {"^^", "<color=#FFFFFF></color>"},
        {"^😀smile", "<color=#123456>smile</color>"},
        {"line\\nbreak and \\\"quote\\\"", "line\nbreak and \"quote\""},
        {"^g\\n", "<color=#00FF00>\n</color>"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Localization::RichStrFromTaggedStr(c.tagged), c.rich) << c.tagged;
}

TEST_F(RichTextTest, EndsWhateverTheColoursHold) {
    // A colour that holds a tag must not be converted again, or the conversion would never end.
    SettingsManager::colorTags = {{"g", "^g"}, {"r", "^"}};
    EXPECT_EQ(Localization::RichStrFromTaggedStr("^ga^rb"), "<color=#^g>a</color><color=#^>b</color>");
}

TEST(MoodWords, ChooseTheKeyOfTheBand) {
    // A mood takes the highest band not above it, so 89 gives mood80. Only exactly 100 gives
    // mood100: 101 and 5000 drop to mood90.
    const struct {
        int32_t mood;
        std::string key;
    } moods[] = {{100, "mood100"}, {101, "mood90"}, {5000, "mood90"}, {99, "mood90"}, {90, "mood90"}, {89, "mood80"},
                 {50, "mood50"},   {10, "mood10"},  {9, "mood1"},     {1, "mood1"},   {0, "mood0"}};
    for (const auto& c : moods)
        EXPECT_EQ(Localization::StringFromMood(c.mood), Localization::StringForKey(c.key)) << c.mood;
    EXPECT_EQ(Localization::StringFromMood(-1), "?mood?");

    const struct {
        int32_t coefficient;
        std::string key;
    } coefficients[] = {{130, "moodCoeff130"}, {999, "moodCoeff130"}, {129, "moodCoeff120"}, {100, "moodCoeff100"},
                        {19, "moodCoeff10"},   {10, "moodCoeff10"},   {0, "moodCoeff0"}};
    for (const auto& c : coefficients)
        EXPECT_EQ(Localization::StringFromMoodCoeff(c.coefficient), Localization::StringForKey(c.key)) << c.coefficient;
    // There is no band between 0 and 10, so 1 and 9 have no text.
    for (const int32_t unknown : {1, 9, -1, -100})
        EXPECT_EQ(Localization::StringFromMoodCoeff(unknown), "?moodCoef?") << unknown;
}

}  // namespace
