// The settings' first run and volumes as the sound service follows them.
#include "config/SettingsManagerLifecycleTest.h"

#include "config/SettingsManager.h"
#include "config/TemporaryResources.h"
#include "ui/FakeAudioSources.h"
#include "ui/SoundManager.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST_F(SettingsManagerLifecycleTest, TheFirstRunAppliesVolumesLanguageAndBoard) {
    TemporaryResources resources;
    resources.write("Database/settings.json",
                    R"({"envVolume": 0.3, "musicVolume": 0, "defaultFieldByLang": {"ru": "Winter", "en": "Summer"}})");
    resources.write("Database/newLocalization.csv", "Key,Ru,En\nhello,Привет,Hello\n");
    // The locale is set before the first run, which chooses by it: Winter and Привет are the ru
    // entries, while Summer or Hello would show that the locale was ignored.
    QLocale::setDefault(QLocale(QLocale::Russian));
    FakeAudioSources sources;
    SoundManager* sound = Scene::current().createObject("Sound")->addComponent<SoundManager>(sources.maker());
    // Music already plays when the first run comes, so the stored volume 0 has something to stop.
    sound->PlayMusic(AudioClip{"Music/one", 60});
    SettingsManager* settings = Create();
    // Create alone leaves the board at Default. The stored settings arrive with the step below, so
    // the files and the sound object have to exist before it.
    EXPECT_EQ(settings->boardField, "Default");

    Scene::current().step(0.025);
    EXPECT_FLOAT_EQ(sources.environment().volume(), 0.3f);
    EXPECT_FLOAT_EQ(sources.music().volume(), 0.0f);
    EXPECT_FALSE(sources.music().isPlaying());
    EXPECT_EQ(settings->boardField, "Winter");
    EXPECT_EQ(Localization::StringForKey("hello"), "Привет");
}

TEST_F(SettingsManagerLifecycleTest, VolumesAreKeptWithinRangeAndPassedToTheSoundService) {
    FakeAudioSources sources;
    Scene::current().createObject("Sound")->addComponent<SoundManager>(sources.maker());
    SettingsManager* settings = Create();
    const struct {
        float given;
        float kept;
    } cases[] = {{0.4f, 0.4f}, {1.5f, 1.0f}, {-0.2f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 1.0f}};
    // Finite values are clamped to 0 to 1. NaN compares false with everything, so it needs its own
    // answer, 1. Its row follows the one that keeps 0, so that 1 can't be left over from the row
    // before.
    for (const auto& c : cases) {
        settings->SetEnvironmentVolume(c.given);
        settings->SetMusicVolume(c.given);
        settings->SetSoundVolume(c.given);
        EXPECT_FLOAT_EQ(settings->envVolume, c.kept);
        EXPECT_FLOAT_EQ(settings->musicVolume, c.kept);
        EXPECT_FLOAT_EQ(settings->soundVolume, c.kept);
        EXPECT_FLOAT_EQ(sources.environment().volume(), c.kept);
        EXPECT_FLOAT_EQ(sources.music().volume(), c.kept);
    }
}

}  // namespace
