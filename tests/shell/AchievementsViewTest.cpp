/*
 * Drives the achievements list from the title menu with clicks and stepped time, under three
 * conditions: a signed-in service, a service that does not sign in, and an achievements file that
 * cannot be read. Each test prepares its service, preferences or file first, then starts the
 * manager through StartAchievements and opens the list through the menu's button. The outcome is
 * read from which views are on and from the texts they show. In the two failing cases the menu has
 * to stay on with a notice over it.
 */
#include "shell/ShellFixture.h"

#include "achievements/AchievementsManager.h"
#include "achievements/OfflineGamesService.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/DataFolder.h"
#include "engine/Prefs.h"
#include "shell/AchievementsView.h"
#include "shell/MenuView.h"
#include "support/screens/Screenshots.h"
#include "support/screens/ShownText.h"
#include "ui/NotificationView.h"
#include "utils/Helpers.h"

#include <QLabel>

#include <sys/stat.h>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

class AchievementsViewTest : public ShellFixture {
protected:
    MenuView& menu() const { return *ui->menuView; }
    AchievementsView& view() const { return *ui->achievementsView; }
    // The achievements manager's first run: the lists load and the service signs in the next frame.
    static AchievementsManager& StartAchievements() {
        AchievementsManager* achievements = AchievementsManager::instance();
        StepFrames(3);
        return *achievements;
    }
    // Asserts nothing about the result, because the click may end in the list or in a notice; each
    // test checks that for itself.
    void OpenFromTheTitleMenu() {
        ui->ShowMenu();
        StepSeconds(0.6);
        Click(menu().button(MenuView::Button::Achievements));
        StepSeconds(0.6);
    }
};

TEST_F(AchievementsViewTest, TheTitleMenusButtonListsEveryAchievementWithItsNameMarkAndProgress) {
    AchievementsManager& achievements = StartAchievements();
    ASSERT_TRUE(achievements.signedIn()) << "the local games service signs its one player in";
    ASSERT_FALSE(achievements.achievements().empty());
    // One received before, as the service confirmed it.
    const int32_t received = achievements.achievements().front().achievementId.internalId;
    // The key and the value must match what the manager reads, letter for letter. The check below
    // that the first entry is received fails otherwise.
    Prefs::SetString(std::to_string(received) + "_Recieved", "True");

    OpenFromTheTitleMenu();
    ASSERT_TRUE(view().isOn());
    EXPECT_FALSE(menu().isOn());
    EXPECT_TRUE(SaveScreenshot(canvas(), "AchievementsView"));
    const std::vector<AchievementsManager::Entry> entries = achievements.Entries();
    // Rows and entries are compared by index, so the sizes must agree before the loop starts.
    ASSERT_EQ(view().rows().size(), entries.size());
    ASSERT_TRUE(entries.front().received);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(entries[i].nameKey);
        const AchievementsView::Row& row = view().rows()[i];
        EXPECT_EQ(ShownText(*row.name).toStdString(), Localization::StringForKey(entries[i].nameKey));
        // An achievement not yet received must show an empty mark, not some other text.
        EXPECT_EQ(row.mark->text().toStdString(),
                  entries[i].received ? Localization::StringForKey("achievements_received") : std::string());
        EXPECT_EQ(row.progress->text().toStdString(),
                  std::to_string(entries[i].done) + " / " + std::to_string(entries[i].needed));
    }

    // Closing it brings the title menu back.
    Click(view().closeButton());
    StepSeconds(0.6);
    EXPECT_FALSE(view().isOn());
    EXPECT_TRUE(menu().isOn());
}

TEST_F(AchievementsViewTest, WithoutASignedInServiceThePlayerIsToldAndTheMenuStays) {
    // The factory has to be replaced before the manager starts, since the sign-in takes place
    // during the frames StartAchievements steps through.
    AchievementsManager::SetGamesServiceFactory([] { return std::make_unique<OfflineGamesService>(); });
    AchievementsManager& achievements = StartAchievements();
    ASSERT_FALSE(achievements.signedIn());
    // The sign-in failure's own notice is answered first.
    if (ui->notificationView->isOn()) {
        // If this notice stayed open, the check at the end could pass on it instead of on the one
        // the button brings up.
        ui->notificationView->Done();
        StepSeconds(0.6);
    }
    OpenFromTheTitleMenu();
    EXPECT_FALSE(view().isOn());
    EXPECT_TRUE(menu().isOn());
    ASSERT_TRUE(ui->notificationView->isOn());
    EXPECT_EQ(ui->notificationView->text, Localization::StringForKey("userNotSignedIn_Text"));
}

// One way for the achievements file to be unreadable, run as one case of the parameterized test
// below.
struct UnreadableStore {
    // Also ends the test's name and the screenshot's, so it must be unique and use only letters,
    // digits and underscores.
    const char* name;
    // Puts it in the file's place.
    void (*make)(const std::filesystem::path& file);
    // Why, in the player's words.
    const char* reasonKey;
};

// What stands under the name: its kind, and its size or what it holds.
std::string Standing(const std::filesystem::path& file) {
    // The entry is examined without being opened or followed, so this works on a pipe too. Size is
    // asked of regular files alone, because a pipe has none to give. The larger file yields its
    // type number and " 1048577", the folder its type number and " kept.txt". The type number is
    // only meant for comparison within one run, and a regular file's bytes are not compared.
    const std::filesystem::file_status status = std::filesystem::symlink_status(file);
    std::string standing = std::to_string(static_cast<int>(status.type()));
    if (status.type() == std::filesystem::file_type::regular)
        standing += " " + std::to_string(std::filesystem::file_size(file));
    if (status.type() == std::filesystem::file_type::directory)
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(file))
            standing += " " + entry.path().filename().string();
    return standing;
}

// GoogleTest finds this by its name and argument type and uses it to print the parameter; without
// it a failure would show the struct's raw bytes.
void PrintTo(const UnreadableStore& store, std::ostream* out) {
    *out << store.name;
}

// AchievementsViewTest is already a test fixture, so the parameter comes from WithParamInterface
// rather than from TestWithParam, which would bring in a second testing::Test base.
class UnreadableAchievementsStore : public AchievementsViewTest, public testing::WithParamInterface<UnreadableStore> {};

TEST_P(UnreadableAchievementsStore, IsNamedWithWhyOverTheTitleMenuWhichStaysOnAndTheFileIsLeftAsItIs) {
    const std::filesystem::path file = DataFolder::Path() / DataFolder::kAchievements;
    // The file must stand in place before StartAchievements, whose first frames load the lists.
    GetParam().make(file);
    const std::string before = Standing(file);
    ui->ShowMenu();
    StepSeconds(0.6);
    AchievementsManager& achievements = StartAchievements();
    StepSeconds(0.6);
    EXPECT_FALSE(achievements.signedIn());
    ASSERT_TRUE(ui->notificationView->isOn());
    EXPECT_TRUE(menu().isOn());
    for (const char* language : {"ru", "en"}) {
        SCOPED_TRACE(language);
        // The language changes while the notice is open, and its text is read again after a frame,
        // so the notice has to follow the language and not keep the words it opened with.
        SettingsManager::instance()->SetLanguage(language);
        StepFrames(1);
        const std::string told = ui->notificationView->text;
        // The placeholder matters for the size reason; a text without it passes through unchanged.
        const std::string reason =
            Helpers::ReplaceAll(Localization::StringForKey(GetParam().reasonKey), "@megabytes", "1");
        EXPECT_NE(told.find(file.filename().string()), std::string::npos) << told;
        EXPECT_NE(told.find(reason), std::string::npos) << told;
        // The player must get the file's own reason, not the general message about not being
        // signed in.
        EXPECT_EQ(told.find(Localization::StringForKey("userNotSignedIn_Text")), std::string::npos) << told;
    }
    EXPECT_TRUE(SaveScreenshot(canvas(), std::string("AchievementsStoreUnreadable_") + GetParam().name));

    // Closed, the menu answers: its achievements button says the same again.
    ui->notificationView->Done();
    StepSeconds(0.6);
    OpenFromTheTitleMenu();
    EXPECT_TRUE(menu().isOn());
    ASSERT_TRUE(ui->notificationView->isOn());
    EXPECT_NE(ui->notificationView->text.find(file.filename().string()), std::string::npos);
    EXPECT_EQ(Standing(file), before);
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnreadableAchievementsStore,
                         testing::Values(UnreadableStore{"pipe",
                                                         [](const std::filesystem::path& file) {
                                                             // A fatal assertion returns only from this lambda,
                                                             // which must therefore return void; the test body
                                                             // would still go on.
                                                             ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
                                                         },
                                                         "fileCause_pipe"},
                                         UnreadableStore{"folder",
                                                         [](const std::filesystem::path& file) {
                                                             std::filesystem::create_directory(file);
                                                             // The temporary stream closes at the end of the
                                                             // statement, so the file is complete before Standing
                                                             // looks. It is there to show that the folder's
                                                             // contents survive.
                                                             std::ofstream(file / "kept.txt") << "kept";
                                                         },
                                                         "fileCause_folder"},
                                         UnreadableStore{"larger",
                                                         [](const std::filesystem::path& file) {
                                                             // One byte over 1 MiB, 1048577 in all, which fits
                                                             // the "1" the test puts in for @megabytes.
                                                             std::ofstream(file, std::ios::binary)
                                                                 << std::string((1 << 20) + 1, 'a');
                                                         },
                                                         "fileCause_largerThan"}),
                         [](const testing::TestParamInfo<UnreadableStore>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
