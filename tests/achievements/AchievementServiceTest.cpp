/*
 * Follows unlocks between the manager and its games service: sign-in, reports, failed reports,
 * pending unlocks and the store kept in a local file. The first tests put a scripted service
 * behind the manager; its answers arrive when the fixture calls AnswerAll, so a test can choose
 * the results beforehand. Two tests use LocalGamesService directly, where callbacks run in
 * DeliverAnswers. The last two work without the fixture and check that a scene keeps a single
 * manager.
 */
#include "AchievementsFixture.h"
#include "support/RecordingScreen.h"

#include "achievements/LocalGamesService.h"
#include "config/Localization.h"
#include "engine/DataFolder.h"
#include "engine/Debug.h"
#include "engine/Prefs.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Without a count, the record unlocks at the first matching card.
const std::string kOneRecord = List("achievements", Record(1, R"("logicType": "One", "gives": ["спорт"])"));

std::shared_ptr<Card> Sport() {
    auto card = std::make_shared<Card>("спорт");
    card->category = CardCategory::Habit;
    card->setGive("спорт");
    return card;
}

class AchievementService : public AchievementsFixture {};

TEST_F(AchievementService, SignInFailureShowsTheNoticeOverTheMenuAndUnlocksStayPendingLoggedOnce) {
    // The screen has to exist before Start, because the notice is shown while Start delivers the
    // failed sign-in.
    RecordingScreen* screen = Scene::current().createObject("Screen")->addComponent<RecordingScreen>();
    Start(kOneRecord, "{}", "{}", /*signInSucceeds=*/false);
    EXPECT_EQ(screen->asked,
              std::vector<std::string>{"notice over the menu " + Localization::StringForKey("userNotSignedIn_Title")});
    EXPECT_EQ(screen->noticeText, Localization::StringForKey("userNotSignedIn_Text"));
    manager->CheckIncomingCard(*Sport());
    // The second card finds the unlock already pending, so it adds no further log line.
    manager->CheckIncomingCard(*Sport());
    EXPECT_TRUE(service->reported.empty());
    EXPECT_EQ(LogLines("log1"), 1);
    EXPECT_EQ(Prefs::GetString("1_Pending"), "True");
}

TEST_F(AchievementService, APendingUnlockIsReportedAtTheNextSuccessfulSignIn) {
    Prefs::SetString("1_Pending", "True");
    // Start's own AnswerAll covers both the sign-in and the report that follows from it, so no
    // Confirm is needed. The successful answer sets the received flag, and the pending key is gone
    // afterwards.
    Start(kOneRecord);
    EXPECT_EQ(service->reported, (std::vector<std::string>{"svc1"}));
    EXPECT_TRUE(manager->GetAchievement(1)->Recieved());
    EXPECT_FALSE(Prefs::HasKey("1_Pending"));
}

TEST_F(AchievementService, SignInRestoresFlagsAndWarnsOfUnknownIds) {
    // This stored flag disagrees with the service, which lists svc2 as not completed; the service
    // wins and the record reads false after sign-in.
    Prefs::SetString("2_Recieved", "True");
    // Written here because StartWith, unlike Start, writes no lists. It is used so that the
    // service's own entries can be filled in before sign-in.
    resources.write("Database/achievements.json", List("achievements", Record(1, "\"logicType\": \"One\"") + "," +
                                                                           Record(2, "\"logicType\": \"One\"")));
    Debug::Capture capture;
    // The service knows svc1 completed, svc2 not, and an id of no record.
    auto made = std::make_unique<ScriptedGamesService>();
    made->listed = {{"svc1", true}, {"svc2", false}, {"stray", true}};
    StartWith(std::move(made));
    EXPECT_TRUE(manager->GetAchievement(1)->Recieved());
    EXPECT_FALSE(manager->GetAchievement(2)->Recieved());
    EXPECT_TRUE(capture.containsAt(Debug::Level::Warning, "Not found achievement by id : stray"));
}

TEST_F(AchievementService, AFailedReportLeavesTheRecordUnreceivedAndTheNextOccasionRetries) {
    Start(kOneRecord);
    service->reportsSucceed = false;
    manager->CheckIncomingCard(*Sport());
    Confirm();
    EXPECT_FALSE(manager->GetAchievement(1)->Recieved());
    service->reportsSucceed = true;
    manager->CheckIncomingCard(*Sport());
    Confirm();
    // reported holds attempts, failed ones included, hence two entries for one record.
    EXPECT_EQ(service->reported.size(), 2u);
    EXPECT_TRUE(manager->GetAchievement(1)->Recieved());
}

TEST_F(AchievementService, TheLocalStoreAnswersNextFrameAndSurvivesANewRun) {
    const std::filesystem::path file = DataFolder::Path() / DataFolder::kAchievements;
    {
        // The inner scope destroys this store before the file is opened again, so the second store
        // can know svc1 only from the file.
        std::unique_ptr<LocalGamesService> local = LocalGamesService::Open(file).service;
        ASSERT_TRUE(local);
        std::optional<std::string> user;
        local->SignIn([&](std::optional<std::string> name) { user = name; });
        // The callback doesn't run inside SignIn but waits for DeliverAnswers.
        EXPECT_FALSE(user);
        local->DeliverAnswers();
        EXPECT_EQ(user, "Local player");
        bool stored = false;
        local->ReportProgress("svc1", 100, [&](bool ok) { stored = ok; });
        local->DeliverAnswers();
        EXPECT_TRUE(stored);
    }
    std::unique_ptr<LocalGamesService> again = LocalGamesService::Open(file).service;
    std::vector<IGamesService::Entry> listed;
    again->SignIn([](std::optional<std::string>) {});
    again->ListAchievements([&](std::vector<IGamesService::Entry> entries) { listed = std::move(entries); });
    again->DeliverAnswers();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].id, "svc1");
    EXPECT_TRUE(listed[0].completed);
}

TEST_F(AchievementService, ALocalStoreThatCannotBeWrittenLogsAndStoresNothing) {
    const std::filesystem::path file = DataFolder::Path() / "store" / DataFolder::kAchievements;
    std::filesystem::create_directories(file.parent_path());
    // The file doesn't exist yet and Open still gives a service; a missing file is an empty store,
    // whereas an unreadable one gives null.
    std::unique_ptr<LocalGamesService> local = LocalGamesService::Open(file).service;
    ASSERT_TRUE(local);
    local->SignIn([](std::optional<std::string>) {});
    local->DeliverAnswers();
    std::filesystem::create_directories(file);  // a folder in the file's place
    Debug::Capture capture;
    // Starts as true so that the false below can only come from the callback.
    bool stored = true;
    local->ReportProgress("svc1", 100, [&](bool ok) { stored = ok; });
    local->DeliverAnswers();
    EXPECT_FALSE(stored);
    EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "cannot write"));
    // Unreadable at the next start: the manager goes offline.
    EXPECT_FALSE(LocalGamesService::Open(file).service);
}

TEST(AchievementSingleton, ASecondComponentDestroysItsOwnObjectAndAfterQuitThereIsNone) {
    // The test has added no component itself: instance() makes one on demand.
    AchievementsManager* first = AchievementsManager::instance();
    ASSERT_TRUE(first);
    GameObject* second = Scene::current().createObject("Another");
    second->addComponent<AchievementsManager>();
    // The surplus component removes its object as the scene runs, so a step is needed before
    // counting.
    Scene::current().step(0.025);
    EXPECT_EQ(AchievementsManager::instance(), first);
    EXPECT_EQ(Scene::current().findAll<AchievementsManager>().size(), 1u);
    // After the quit notice instance() returns null instead of making a new manager as it did
    // above.
    Scene::current().notifyQuit();
    EXPECT_EQ(AchievementsManager::instance(), nullptr);
}

TEST(AchievementSingleton, TwoMadeBeforeEitherWasAskedForLeaveOne) {
    Scene::current().createObject("A")->addComponent<AchievementsManager>();
    Scene::current().createObject("B")->addComponent<AchievementsManager>();
    // Neither component was reached through instance() before this step. Which of the two stays
    // isn't checked, just that one does.
    Scene::current().step(0.025);
    EXPECT_EQ(Scene::current().findAll<AchievementsManager>().size(), 1u);
    EXPECT_TRUE(AchievementsManager::instance());
}

}  // namespace
