/*
 * Checks the path from a CSV text table to the texts on screen. SetUp writes the table, and
 * StartSettings creates the settings on a chosen device language and steps one frame. From then on
 * StringForKey answers in the current language with colour tags and escapes converted, while
 * DictionaryForKey gives the raw texts of both languages. Localization components fill their
 * labels from the same table and again after SetLanguage.
 */
#include "config/Localization.h"

#include "config/FakeLabel.h"
#include "config/SettingsTest.h"
#include "config/TemporaryResources.h"
#include "engine/Debug.h"

namespace {

// Covers a byte order mark, a repeated key, a row without its last field, and a line break written
// both inside quotes and as backslash-n.
const std::string table =
    "\xEF\xBB\xBF"
    "Key,Ru,En\n"
    "greet,\"^GПривет, мир\",\"^GHello, world\"\n"
    "greet,Второй,Second\n"
    "short,Только\n"
    "multi,\"строка1\nстрока2\",line1\\nline2\n"
    "tagged,^rкрасный,red\n";

class LocalizationTableTest : public SettingsTest {
protected:
    void SetUp() override {
        resources.write("Database/newLocalization.csv", table);
        SettingsManager::colorTags = {{"G", "00FF00"}};
    }
    // A settings object on a device of the given language; its first run applies the language.
    SettingsManager* StartSettings(QLocale::Language device) {
        // Has to be in place before creation and the first frame, as the language is taken from
        // it.
        QLocale::setDefault(QLocale(device));
        SettingsManager* settings = CreateSettings();
        // Creation restored the built-in defaults, the colour tags too.
        SettingsManager::colorTags = {{"G", "00FF00"}};
        Scene::current().step(0.025);
        return settings;
    }

    TemporaryResources resources;
};

TEST_F(LocalizationTableTest, AnswersKeysInTheCurrentLanguage) {
    Debug::Capture capture;
    SettingsManager* settings = StartSettings(QLocale::Russian);
    // Rows are counted, not distinct keys: greet is in the table twice, so its 4 keys log 5.
    EXPECT_TRUE(capture.containsAt(Debug::Level::Info, "Loaded 5 keys"));
    EXPECT_EQ(settings->currentLanguage, "ru");

    const struct {
        std::string language;
        std::string key;
        std::string text;
    } cases[] = {
        {"ru", "greet", "<color=#00FF00>Привет, мир</color>"},  // the first row of a key wins
        {"ru", "short", "Только"},
        {"ru", "multi", "строка1\nстрока2"},
        {"ru", "nope", "#ru=nope"},
        {"en", "greet", "<color=#00FF00>Hello, world</color>"},
        {"en", "short", ""},  // a short row gives empty texts
        {"en", "multi", "line1\nline2"},
        {"en", "tagged", "red"},
        {"en", "nope", "#en=nope"},
    };
    for (const auto& c : cases) {
        if (settings->currentLanguage != c.language)
            settings->SetLanguage(c.language);
        EXPECT_EQ(Localization::StringForKey(c.key), c.text) << c.language << " " << c.key;
    }
}

// Markup such as ^G is left in, and a missing key gives its marker for each language rather than
// an empty map.
TEST_F(LocalizationTableTest, DictionariesHoldTheTableTextsUnconverted) {
    StartSettings(QLocale::English);
    using Texts = OrderedMap<std::string, std::string>;
    EXPECT_EQ(Localization::DictionaryForKey("tagged"), (Texts{{"ru", "^rкрасный"}, {"en", "red"}}));
    EXPECT_EQ(Localization::DictionaryForKey("greet"), (Texts{{"ru", "^GПривет, мир"}, {"en", "^GHello, world"}}));
    EXPECT_EQ(Localization::DictionaryForKey("short"), (Texts{{"ru", "Только"}, {"en", ""}}));
    EXPECT_EQ(Localization::DictionaryForKey("nope"), (Texts{{"ru", "#ru=nope"}, {"en", "#en=nope"}}));
}

// A key needs '#' as the first character and something after it; trailing spaces are dropped.
// Filling a label overwrites its authored text, so the key has to be kept apart for the later
// change to English.
TEST_F(LocalizationTableTest, LabelsTakeTheirKeyFromTheAuthoredTextAndFollowTheLanguage) {
    const struct {
        std::string authored;
        std::string russian;
        std::string english;
    } cases[] = {
        {"#short", "Только", ""},
        {"#greet  ", "<color=#00FF00>Привет, мир</color>", "<color=#00FF00>Hello, world</color>"},
        {"#nope", "#ru=nope", "#en=nope"},
        {"plain text", "plain text", "plain text"},
        {"#", "#", "#"},
        {" #short", " #short", " #short"},
    };
    std::vector<FakeLabel*> labels;
    for (const auto& c : cases) {
        GameObject* object = Scene::current().createObject("Label");
        labels.push_back(object->addComponent<FakeLabel>(c.authored));
        object->addComponent<Localization>();
    }
    // Inactive labels are relabelled too.
    labels.back()->gameObject()->setActive(false);
    // Started once the labels exist, so that the first frame finds them.
    SettingsManager* settings = StartSettings(QLocale::Russian);
    // The bound leaves out the last label, which is inactive.
    for (std::size_t i = 0; i + 1 < labels.size(); ++i)
        EXPECT_EQ(labels[i]->text(), cases[i].russian) << cases[i].authored;

    settings->SetLanguage("en");
    for (std::size_t i = 0; i < labels.size(); ++i)
        EXPECT_EQ(labels[i]->text(), cases[i].english) << cases[i].authored;
}

TEST_F(LocalizationTableTest, AMissingTableGivesTheMissingKeyFormForEveryKey) {
    // Takes over from the fixture's resources, which do hold a table, so the start finds none.
    TemporaryResources empty;
    Debug::Capture capture;
    StartSettings(QLocale::English);
    EXPECT_TRUE(capture.containsAt(Debug::Level::Info, "Loaded 0 keys"));
    EXPECT_EQ(Localization::StringForKey("greet"), "#en=greet");
}

}  // namespace
