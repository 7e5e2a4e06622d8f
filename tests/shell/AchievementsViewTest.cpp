#include "shell/ShellFixture.h"

#include "achievements/AchievementsManager.h"
#include "achievements/OfflineGamesService.h"
#include "config/Localization.h"
#include "engine/Prefs.h"
#include "shell/AchievementsView.h"
#include "shell/MenuView.h"
#include "support/screens/Screenshots.h"
#include "support/screens/ShownText.h"
#include "ui/NotificationView.h"

#include <QLabel>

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
    Prefs::SetString(std::to_string(received) + "_Recieved", "True");

    OpenFromTheTitleMenu();
    ASSERT_TRUE(view().isOn());
    EXPECT_FALSE(menu().isOn());
    EXPECT_TRUE(SaveScreenshot(canvas(), "AchievementsView"));
    const std::vector<AchievementsManager::Entry> entries = achievements.Entries();
    ASSERT_EQ(view().rows().size(), entries.size());
    ASSERT_TRUE(entries.front().received);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(entries[i].nameKey);
        const AchievementsView::Row& row = view().rows()[i];
        EXPECT_EQ(ShownText(*row.name).toStdString(), Localization::StringForKey(entries[i].nameKey));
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
    AchievementsManager::SetGamesServiceFactory([] { return std::make_unique<OfflineGamesService>(); });
    AchievementsManager& achievements = StartAchievements();
    ASSERT_FALSE(achievements.signedIn());
    // The sign-in failure's own notice is answered first.
    if (ui->notificationView->isOn()) {
        ui->notificationView->Done();
        StepSeconds(0.6);
    }
    OpenFromTheTitleMenu();
    EXPECT_FALSE(view().isOn());
    EXPECT_TRUE(menu().isOn());
    ASSERT_TRUE(ui->newNotificationView->isOn());
    EXPECT_EQ(ui->newNotificationView->text, Localization::StringForKey("userNotSignedIn_Text"));
}

}  // namespace
