/*
 * Checks how the user's settings travel between SettingsManager and settings.dat in the data
 * folder. SaveSettings writes them, and a manager made by CreateSettings takes them from the file
 * at its start, over the defaults that the fixture sets up. To test bad input, the tests write a
 * SavedSettings record or raw bytes to the path themselves and then create a manager. Where a test
 * needs several managers, it resets the current scene between them.
 */
#include "config/SavedSettings.h"

#include "config/SettingsTest.h"
#include "config/TemporaryResources.h"
#include "engine/DataFolder.h"
#include "engine/Debug.h"
#include "support/SavedRecordChecks.h"
#include "utils/statefile/StateFile.h"

#include <fstream>
#include <functional>
#include <limits>
#include <vector>

namespace {

const float notANumber = std::numeric_limits<float>::quiet_NaN();

class SavedSettingsTest : public SettingsTest {
protected:
    void SetUp() override {
        // Device defaults: Russian, multiplier 0.5, symbol right of the number.
        QLocale::setDefault(QLocale(QLocale::Russian));
        // These values differ from those of Stored(), so a check can tell where a value came from:
        // multiplier 0.5 against 2.5, position 3 against 2.
        resources.write(
            "Database/settings.json",
            R"({"DefaultCurrencyMods": {"ru": 0.5}, "currencyPositionByLang": {"ru": 3, "en": 2}, "soundVolume": 0.25})");
    }

    static std::filesystem::path Path() { return DataFolder::Path() / "settings.dat"; }

    // A record that loads without complaint; tests change single values in it. The values go by
    // position, so they must stay in the order SavedSettings expects. boardChosen is not among
    // them.
    static SavedSettings Stored() {
        return {0.2f, 0.3f, 0.4f, false, std::string("en"), std::string("Winter"), false, 2.5f, std::string("€"), 2};
    }

    TemporaryResources resources;
};

TEST_F(SavedSettingsTest, SavingAndLoadingKeepsEveryValue) {
    SettingsManager* settings = CreateSettings();
    settings->soundVolume = 0.2f;
    settings->envVolume = 0.3f;
    settings->musicVolume = 0.4f;
    settings->autoBalance = false;
    settings->currentLanguage = "en";
    settings->boardField = "Winter";
    settings->showBoardsSelector = false;
    settings->currentCurrencyMod = 2.5f;
    settings->currentCurrencySymbol = "€";
    settings->currentCurrencyPosition = 2;
    ASSERT_TRUE(settings->SaveSettings());
    // The next manager is a new one, so the values it shows must have come through the file.
    Scene::resetCurrent();

    const SettingsManager* loaded = CreateSettings();
    EXPECT_FLOAT_EQ(loaded->soundVolume, 0.2f);
    EXPECT_FLOAT_EQ(loaded->envVolume, 0.3f);
    EXPECT_FLOAT_EQ(loaded->musicVolume, 0.4f);
    EXPECT_FALSE(loaded->autoBalance);
    EXPECT_EQ(loaded->currentLanguage, "en");
    EXPECT_EQ(loaded->boardField, "Winter");
    EXPECT_FALSE(loaded->showBoardsSelector);
    EXPECT_FLOAT_EQ(loaded->currentCurrencyMod, 2.5f);
    EXPECT_EQ(loaded->currentCurrencySymbol, "€");
    EXPECT_EQ(loaded->currentCurrencyPosition, 2);
    // The number format has to follow the loaded symbol, not just the plain field.
    EXPECT_EQ(loaded->Culture().currencySymbol(), "€");
}

TEST_F(SavedSettingsTest, SettingsWrittenReadAndRebuiltAreSavedAsTheSameBytes) {
    SavedSettings taken = Stored();
    // Stored() does not set this one. A member left at its default could get lost on the way and
    // the bytes would still match, so each needs a value of its own.
    taken.boardChosen = true;
    ExpectEveryMemberHeld(taken);
    const std::optional<std::string> bytes = StateFile::EncodeToBytes(taken);
    ASSERT_TRUE(bytes);

    const std::optional<SavedSettings> read = StateFile::DecodeFromBytes<SavedSettings>(*bytes);
    ASSERT_TRUE(read);
    SettingsManager* settings = CreateSettings();
    read->RebuildInto(*settings);
    // Comparing bytes covers every stored value without naming it: a member that From or
    // RebuildInto forgets shows up as a difference. Comparing inside EXPECT_TRUE keeps the raw
    // bytes out of the failure message.
    EXPECT_TRUE(StateFile::EncodeToBytes(SavedSettings::From(*settings)) == bytes);
}

TEST_F(SavedSettingsTest, TheRecordKeepsANullText) {
    SavedSettings record = Stored();
    // Null and empty are different states in the record: a null must come back as null and must
    // not disturb the values around it, which the last two checks confirm.
    record.currencySymbol.reset();
    record.boardField.reset();
    ASSERT_TRUE(StateFile::Write(Path(), record));
    const std::optional<SavedSettings> read = StateFile::Read<SavedSettings>(Path());
    ASSERT_TRUE(read.has_value());
    EXPECT_FALSE(read->currencySymbol.has_value());
    EXPECT_FALSE(read->boardField.has_value());
    EXPECT_EQ(read->currentLanguage, "en");
    EXPECT_EQ(read->currencySymbolPosition, 2);
}

// Multiplier, symbol and position stand or fall together. A position of 4 also gives up the valid
// 2.5 and "€", and the manager gets 0.5, "₽" and 3. Valid means a finite multiplier above 0, a
// symbol that is not empty and a position from 1 to 3.
TEST_F(SavedSettingsTest, CurrencyValuesThatCannotServeTakeTheDefaultsTogether) {
    const struct {
        const char* name;
        // Changes one value of a valid record, so that a fallback can be put down to that value
        // alone.
        std::function<void(SavedSettings&)> spoil;
        bool defaults;
    } cases[] = {
        {"valid", [](SavedSettings&) {}, false},
        {"multiplier 0", [](SavedSettings& s) { s.currentCurrencyMod = 0; }, true},
        {"negative multiplier", [](SavedSettings& s) { s.currentCurrencyMod = -1; }, true},
        {"multiplier not a number", [](SavedSettings& s) { s.currentCurrencyMod = notANumber; }, true},
        {"infinite multiplier", [](SavedSettings& s) { s.currentCurrencyMod = std::numeric_limits<float>::infinity(); },
         true},
        {"null symbol", [](SavedSettings& s) { s.currencySymbol.reset(); }, true},
        {"empty symbol", [](SavedSettings& s) { s.currencySymbol = ""; }, true},
        {"position 0", [](SavedSettings& s) { s.currencySymbolPosition = 0; }, true},
        {"position 4", [](SavedSettings& s) { s.currencySymbolPosition = 4; }, true},
        {"negative position", [](SavedSettings& s) { s.currencySymbolPosition = -1; }, true},
        {"position 1", [](SavedSettings& s) { s.currencySymbolPosition = 1; }, false},
    };
    for (const auto& c : cases) {
        SavedSettings record = Stored();
        c.spoil(record);
        ASSERT_TRUE(StateFile::Write(Path(), record));
        const SettingsManager* settings = CreateSettings();
        const SavedSettings expected = Stored();
        EXPECT_FLOAT_EQ(settings->currentCurrencyMod, c.defaults ? 0.5f : expected.currentCurrencyMod) << c.name;
        // Only the chosen side of the conditional is evaluated, so the null symbol is not
        // dereferenced: its case expects the defaults. The expected value comes from the changed
        // record, because the last case keeps its own position 1.
        EXPECT_EQ(settings->currentCurrencySymbol, c.defaults ? "₽" : *record.currencySymbol) << c.name;
        EXPECT_EQ(settings->currentCurrencyPosition, c.defaults ? 3 : record.currencySymbolPosition) << c.name;
        // The other values of the file stay.
        EXPECT_EQ(settings->boardField, "Winter") << c.name;
        EXPECT_EQ(settings->currentLanguage, "en") << c.name;
        // Each round needs a manager that loads the file anew.
        Scene::resetCurrent();
    }
}

// A language other than "ru" or "en" gives way to the device language, here "ru". Volumes are held
// between 0 and 1: 1.5 becomes 1 and -0.5 becomes 0, while a value that is not a number becomes
// full volume.
TEST_F(SavedSettingsTest, LanguagesAndVolumesAreKeptToWhatTheGameHas) {
    const struct {
        std::optional<std::string> language;
        float volume;
        std::string keptLanguage;
        float keptVolume;
    } cases[] = {
        {"ru", 0.5f, "ru", 0.5f},
        {"de", 1.5f, "ru", 1.0f},
        {std::nullopt, -0.5f, "ru", 0.0f},
        {"", notANumber, "ru", 1.0f},
    };
    for (const auto& c : cases) {
        SavedSettings record = Stored();
        record.currentLanguage = c.language;
        // One value goes to all three volumes, so each of them has to be limited by itself.
        record.soundVolume = record.envVolume = record.musicVolume = c.volume;
        ASSERT_TRUE(StateFile::Write(Path(), record));
        Debug::Capture capture;
        const SettingsManager* settings = CreateSettings();
        EXPECT_EQ(settings->currentLanguage, c.keptLanguage) << c.language.value_or("null");
        // The log entry must appear exactly when the language was replaced. A null optional
        // compares unequal to "ru", so it counts as replaced as well.
        EXPECT_EQ(capture.contains("settings.dat: the language"), c.language != "ru") << c.language.value_or("null");
        EXPECT_FLOAT_EQ(settings->soundVolume, c.keptVolume) << c.volume;
        EXPECT_FLOAT_EQ(settings->envVolume, c.keptVolume) << c.volume;
        EXPECT_FLOAT_EQ(settings->musicVolume, c.keptVolume) << c.volume;
        Scene::resetCurrent();
    }
}

TEST_F(SavedSettingsTest, AMissingFileIsAFirstRun) {
    Debug::Capture capture;
    const SettingsManager* settings = CreateSettings();
    // A missing file is normal and must leave no trace in the log, unlike an unreadable one.
    EXPECT_FALSE(capture.contains("settings.dat"));
    EXPECT_EQ(settings->currentLanguage, "ru");
    // Multiplier and position are the "ru" entries of settings.json, picked by the device
    // language; the symbol belongs to the Russian locale.
    EXPECT_FLOAT_EQ(settings->currentCurrencyMod, 0.5f);
    EXPECT_EQ(settings->currentCurrencySymbol, "₽");
    EXPECT_EQ(settings->currentCurrencyPosition, 3);
    // The settings file's volume stays on a first run.
    EXPECT_FLOAT_EQ(settings->soundVolume, 0.25f);
}

// What the start set aside beside settings.dat.
std::vector<std::filesystem::path> SetAside() {
    std::vector<std::filesystem::path> files;
    // The prefix ends in a dot, so settings.dat itself is not listed. Searching backwards from
    // position 0 can match only at the start of the name.
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(DataFolder::Path()))
        if (entry.path().filename().string().rfind("settings.dat.", 0) == 0)
            files.push_back(entry.path());
    return files;
}

// Binary mode keeps the bytes as they are, without line-end conversion, so damaged files can be
// compared exactly. A file that cannot be opened gives an empty string.
std::string Contents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST_F(SavedSettingsTest, AnUnreadableFileIsLoggedTreatedAsAFirstRunAndSetAsideFromTheNextSave) {
    ASSERT_TRUE(StateFile::Write(Path(), Stored()));
    const std::string whole = Contents(Path());
    // Foreign content, a file cut off halfway and an empty file. The last one exists, so it counts
    // as damaged and not as a first run.
    const std::string damaged[] = {"not a state file", whole.substr(0, whole.size() / 2), std::string()};
    for (const std::string& bytes : damaged) {
        // Removes what the previous round set aside, or the count of one below would fail.
        for (const std::filesystem::path& old : SetAside())
            std::filesystem::remove(old);
        {
            // The inner block closes the file, so that all bytes are written before the manager
            // reads it.
            std::ofstream file(Path(), std::ios::binary | std::ios::trunc);
            file << bytes;
        }
        Debug::Capture capture;
        const SettingsManager* settings = CreateSettings();
        EXPECT_TRUE(capture.containsAt(Debug::Level::Warning, "settings.dat cannot be read"));
        EXPECT_EQ(settings->currentLanguage, "ru");
        EXPECT_FLOAT_EQ(settings->currentCurrencyMod, 0.5f);
        EXPECT_EQ(settings->boardField, "Default");
        // The text table and the resolutions still came.
        EXPECT_FALSE(SettingsManager::allowedResolutions.empty());
        // The damaged file is kept under a name of its own, which the log gives.
        EXPECT_FALSE(std::filesystem::exists(Path()));
        const std::vector<std::filesystem::path> aside = SetAside();
        // Stops the test here if the list is empty, since aside[0] is read below.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(Contents(aside[0]), bytes);
        EXPECT_TRUE(capture.contains(aside[0].filename().string()));
        // The next save of the settings writes a new file beside it.
        ASSERT_TRUE(settings->SaveSettings());
        EXPECT_TRUE(StateFile::Read<SavedSettings>(Path()));
        // Saving must leave the kept copy untouched.
        EXPECT_EQ(Contents(aside[0]), bytes);
        Scene::resetCurrent();
    }
}

}  // namespace
