/*
 * Checks the two resets of state that lives in statics and singletons and so outlasts a single
 * test or party. The first test gives each piece an unusual value, calls ResetAll with a seed and
 * expects the defaults back, with the generators restarted from that seed. The second calls
 * ResetForParty and expects a few leftovers to be cleared while settings, subscriptions and the
 * random sequence carry on.
 */
#include "game/ProcessState.h"

#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "config/TemporaryResources.h"
#include "engine/FrameDriver.h"
#include "engine/GameObject.h"
#include "engine/Notices.h"
#include "engine/NotificationHub.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/WallClock.h"
#include "game/CameraGlide.h"
#include "tutorial/TutorialManager.h"
#include "utils/CustomExtentions.h"

#include <gtest/gtest.h>
#include <QLocale>

#include <vector>

namespace {

// Far enough back that a later year from WallClock::Now() shows the set time is gone.
const QDateTime longAgo(QDate(2001, 1, 1), QTime(0, 0));

// Uses the shared shuffle generator, so two calls give the same order only if that generator had
// the same state before each.
std::vector<int> ShuffledTen() {
    std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    CustomExtentions::Shuffle(list);
    return list;
}

// A locale the process does not start with.
QLocale OtherLocale() {
    // The result must differ from the system locale, or the check after the reset would pass even
    // if nothing had been reset.
    return QLocale::system().language() == QLocale::Swedish ? QLocale(QLocale::German) : QLocale(QLocale::Swedish);
}

TEST(ProcessState, ResetAllPutsBackEveryPieceOfProcessState) {
    TemporaryResources resources;
    resources.write("Database/newLocalization.csv", "Key,Ru,En\ngreet,Привет,Hello\n");
    Localization::LoadLocalization();
    ASSERT_EQ(Localization::StringForKey("greet"), "Привет");
    Scene::current().createObject("Left over")->addComponent<TutorialManager>();
    Subscription windows = NotificationHub::Global().Subscribe<LanguageChanged>([](const LanguageChanged&) {});
    SettingsManager::maxPlayers = 9;
    SettingsManager::allowedResolutions = {{800, 480, 60}};
    TutorialManager::TutorialEnabled = true;
    CameraGlide::super = true;
    WallClock::Set(longAgo);
    FrameDriver::SetTargetFrameRate(200);
    QLocale::setDefault(OtherLocale());
    Random::Seed(77);
    Random::Presentation().Seed(77);
    CustomExtentions::SeedShuffle(77);

    ProcessState::ResetAll(5);

    EXPECT_EQ(TutorialManager::instance(), nullptr);
    EXPECT_FALSE(windows.connected());
    EXPECT_EQ(SettingsManager::maxPlayers, 4);
    EXPECT_TRUE(SettingsManager::allowedResolutions.empty());
    // With the table dropped, the lookup falls back to a marker made of the language and the key.
    EXPECT_EQ(Localization::StringForKey("greet"), "#ru=greet");
    EXPECT_FALSE(TutorialManager::TutorialEnabled);
    EXPECT_FALSE(CameraGlide::super);
    EXPECT_GT(WallClock::Now().date().year(), 2001);
    EXPECT_EQ(FrameDriver::TargetFrameRate(), FrameDriver::DefaultFrameRate);
    EXPECT_EQ(QLocale(), QLocale::system());
    // The shared generators were seeded with 77 above, so matching a fresh generator seeded with 5
    // shows that ResetAll passed its seed on.
    RandomGenerator seeded(5);
    EXPECT_EQ(Random::NextUInt(), seeded.NextUInt());
    RandomGenerator presentation(5);
    EXPECT_EQ(Random::Presentation().NextUInt(), presentation.NextUInt());
    // This shuffle must come before the reseeding below, as it is the one that shows the state
    // ResetAll left.
    const std::vector<int> shuffled = ShuffledTen();
    CustomExtentions::SeedShuffle(5);
    EXPECT_EQ(shuffled, ShuffledTen());
}

TEST(ProcessState, APartyResetClearsOnlyWhatAPartyMustNotInherit) {
    SettingsManager* settings = Scene::current().createObject("Settings")->addComponent<SettingsManager>();
    settings->currentLanguage = "en";
    settings->notifEventIgnore = true;
    SettingsManager::dicesSides = 8;
    TutorialManager::TutorialEnabled = true;
    CameraGlide::super = true;
    Subscription windows = NotificationHub::Global().Subscribe<BalanceChanged>([](const BalanceChanged&) {});
    Random::Seed(5);
    Random::NextUInt();

    ProcessState::ResetForParty();

    EXPECT_FALSE(CameraGlide::super);
    EXPECT_FALSE(settings->notifEventIgnore);
    EXPECT_EQ(SettingsManager::instance(), settings);
    EXPECT_EQ(settings->currentLanguage, "en");
    EXPECT_EQ(SettingsManager::dicesSides, 8);
    EXPECT_TRUE(TutorialManager::TutorialEnabled);
    EXPECT_TRUE(windows.connected());
    // The rules' generator goes on with its sequence.
    RandomGenerator seeded(5);
    // Skips the number already drawn before the reset. Had the reset reseeded the generator, the
    // next draws would be one step apart.
    seeded.NextUInt();
    EXPECT_EQ(Random::NextUInt(), seeded.NextUInt());
}

}  // namespace
