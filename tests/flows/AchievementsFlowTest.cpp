// Achievements earned in a party on the real game screen, kept by the local games service and
// restored in a later run.
#include "FlowCards.h"
#include "PartyFixture.h"
#include "ui/ScreenProcessState.h"

#include "achievements/AchievementsManager.h"
#include "achievements/OfflineGamesService.h"
#include "config/GameSettingsManager.h"
#include "engine/DataFolder.h"
#include "player/LogManager.h"
#include "support/screens/Screenshots.h"
#include "ui/LogPanel.h"
#include "ui/LogView.h"

#include <QLabel>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// A tycoon who wins by money at the next month cell, and a neighbour played by the computer; both
// start just after a month cell, so their first landings are on the fine.
constexpr const char* kCharacters = R"({
    "богач": {"UID": 1, "title": {"ru": "Богач", "en": "Tycoon"}, "money": 20000000, "avatar": "1", "cell": 9, "age": 40,
              "dream": "яхта", "gameDifficulty": "Easy", "cards": []},
    "соседка": {"UID": 3, "title": {"ru": "Соседка", "en": "Neighbour"}, "money": 100000, "avatar": "3", "cell": 9,
                "age": 30, "dream": "яхта", "gameDifficulty": "Medium", "cards": []}
})";

// The first fine unlocks one record; another counts the first human's fines and unlocks at the third.
constexpr const char* kAchievements = R"({"achievements": [
    {"achievementId": {"internalId": 1, "serviceId": "first_fine"}, "name": "ach_fine", "log": "log_achievement",
     "logicType": "One", "gives": ["штраф"], "count": 0},
    {"achievementId": {"internalId": 2, "serviceId": "two_fines"}, "name": "ach_fines", "log": "log_achievement",
     "logicType": "One", "gives": ["штраф"], "count": 2}
]})";
constexpr const char* kWins = R"({"winAchievements": [
    {"achievementId": {"internalId": 20, "serviceId": "easy_win"}, "name": "ach_easy", "log": "log_achievement",
     "gameDifficulty": "Easy"}
]})";
constexpr const char* kTexts =
    "Key,Ru,En\n"
    "log_achievement,Достижение: «@name»,Achievement unlocked: @name\n"
    "ach_fine,Первый штраф,First fine\n"
    "ach_fines,Три штрафа,Three fines\n"
    "ach_easy,Лёгкая победа,Easy win\n"
    "userNotSignedIn_Title,Вход не выполнен,Not signed in\n"
    "userNotSignedIn_Text,Достижения сохранятся до следующего входа,Achievements are kept until you sign in\n"
    "logGameBegined,Игра началась,The game has begun\n";

// Twelve months of a month cell and seven fines.
std::string FinesBoard() {
    std::string cells;
    for (int month = 1; month <= 12; ++month) {
        cells += std::string(month > 1 ? ", " : "") + R"({"event": "Month", "month": )" + std::to_string(month) + "}";
        for (int i = 0; i < 7; ++i)
            cells += ", \"Happening\"";
    }
    return R"({"cells": [)" + cells + "]}";
}

// The flow cards, the fine giving its flag.
std::string CardsWithFlaggedFine() {
    std::string cards = FlowCards();
    const std::string fine = R"("price": -2000, "duration": 0})";
    const std::size_t at = cards.find(fine);
    if (at == std::string::npos)
        return "";
    return cards.replace(at, fine.size(), R"("price": -2000, "duration": 0, "give": "штраф"})");
}

std::string UnlockedFile() {
    std::ifstream in(DataFolder::Path() / DataFolder::kAchievements);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class AchievementsFlowTest : public PartyFixture {
protected:
    void SetUp() override {
        PartyFixture::SetUp();
        const std::string cards = CardsWithFlaggedFine();
        ASSERT_FALSE(cards.empty()) << "the flow cards have no fine to flag";
        WriteResources(cards, kCharacters);
        resources.write("Database/board.json", FinesBoard());
        resources.write("Database/achievements.json", kAchievements);
        resources.write("Database/winAchievements.json", kWins);
        resources.write("Database/specialAchievements.json", R"({"specialAchievements": []})");
        resources.write("Database/newLocalization.csv", kTexts);
        screenSize = QSize(1280, 720);
    }

    // The human first, the computer's neighbour second; the achievements signed in on the local
    // service before the first turn.
    void StartTheParty() {
        StartParty({0, 1}, {false, true});
        achievements = AchievementsManager::instance();
        ASSERT_NE(achievements, nullptr);
        ASSERT_TRUE(StepUntil([&] { return achievements->signedIn(); }, 40));
    }
    int32_t FinesCounted() const {
        const int32_t* counted = GameSettings::GameSettingsManager::Settings().AchievementCount.find("2");
        return counted ? *counted : 0;
    }
    int32_t LogLines(const std::string& text) const {
        const std::string log = LogManager::instance()->text();
        int32_t count = 0;
        for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size()))
            ++count;
        return count;
    }
    bool PanelShows(const std::string& text) const {
        LogPanel* panel = LogView::instance()->panel();
        return panel && panel->isVisible() && panel->text()->text().contains(QString::fromStdString(text));
    }

    AchievementsManager* achievements = nullptr;
};

TEST_F(AchievementsFlowTest, AHumansFineAndWinUnlockOnScreenAndASecondRunRestoresThem) {
    StartTheParty();
    Player* human = Seat(0);
    Player* neighbour = Seat(1);
    ASSERT_TRUE(StepUntil([&] { return human->cellsPassed() > 0 && GameManager::CurrentPlayer() == neighbour; }, 2000));
    // The human's first fine: the line in the log panel, the service's file by the next frame.
    EXPECT_EQ(LogLines("First fine"), 1);
    EXPECT_TRUE(PanelShows("First fine"));
    Step();
    EXPECT_NE(UnlockedFile().find("first_fine"), std::string::npos);
    EXPECT_EQ(FinesCounted(), 1);

    // The neighbour's fines count for nobody.
    const int32_t landed = neighbour->cellsPassed();
    ASSERT_TRUE(StepUntil([&] { return GameManager::CurrentPlayer() == human || game->players.empty(); }, 2000));
    EXPECT_GT(neighbour->cellsPassed(), landed);
    EXPECT_EQ(FinesCounted(), 1);
    EXPECT_EQ(LogLines("Three fines"), 0);

    // The human reaches the month cell rich enough to win: the win record unlocks.
    ASSERT_TRUE(StepUntil([&] { return ui->gameOverView->isOn(); }, 8000));
    EXPECT_TRUE(human->isWinner());
    EXPECT_EQ(LogLines("Easy win"), 1) << LogManager::instance()->text();
    Step();
    EXPECT_NE(UnlockedFile().find("easy_win"), std::string::npos);
    SaveScreenshot(*screen, "achievements_flow_win");
    // The profile's lists reach its file.
    GameSettings::GameSettingsManager::Unload();
    const auto& difficulties = GameSettings::GameSettingsManager::Settings().AchievementDifficulty;
    EXPECT_NE(std::find(difficulties.begin(), difficulties.end(), "Easy"), difficulties.end());
    const std::string unlocked = UnlockedFile();

    // A new run of the process on the same data folder: signing in restores the received records,
    // and the same fine unlocks nothing again.
    Scene::resetCurrent();
    screen.reset();
    ScreenProcessState::ResetAll(7);
    Prefs::SetInt("NeedGameUpdate", 0);
    StartTheParty();
    EXPECT_TRUE(achievements->GetAchievement(1)->Recieved());
    EXPECT_TRUE(achievements->GetAchievement(20)->Recieved());
    human = Seat(0);
    ASSERT_TRUE(StepUntil([&] { return human->cellsPassed() > 0 && GameManager::CurrentPlayer() == Seat(1); }, 2000));
    EXPECT_EQ(LogLines("First fine"), 0);
    EXPECT_EQ(UnlockedFile(), unlocked);
}

// With no games service to sign in to, the player is told once on the title menu, and an unlock
// still reaches the log.
class AchievementsOnScreen : public AchievementsFlowTest, public testing::WithParamInterface<QSize> {};

TEST_P(AchievementsOnScreen, TheSignInFailureNoticeAndTheUnlockLineFitTheScreen) {
    screenSize = GetParam();
    AchievementsManager::SetGamesServiceFactory([] { return std::make_unique<OfflineGamesService>(); });
    script.closeNotices = false;
    BuildScreen();
    const std::string size = std::to_string(GetParam().width()) + "x" + std::to_string(GetParam().height());
    NotificationView* notice = ui->notificationView;
    ASSERT_TRUE(StepUntil([&] { return notice->isOn() && notice->alpha() >= 1; }, 200));
    EXPECT_TRUE(notice->root()->geometry().intersects(screen->rect()));
    EXPECT_TRUE(screen->rect().contains(notice->root()->geometry()));
    SaveScreenshot(*screen, "achievements_signin_failed_" + size);
    script.closeNotices = true;
    SeatParty({0, 1}, {false, true});
    Player* human = Seat(0);
    ASSERT_TRUE(StepUntil([&] { return human->cellsPassed() > 0 && GameManager::CurrentPlayer() == Seat(1); }, 2000));
    EXPECT_EQ(LogLines("First fine"), 1);
    EXPECT_TRUE(PanelShows("First fine"));
    SaveScreenshot(*screen, "achievements_log_" + size);
}

INSTANTIATE_TEST_SUITE_P(Sizes, AchievementsOnScreen,
                         testing::Values(QSize(1024, 600), QSize(1280, 720), QSize(1920, 1080)),
                         [](const testing::TestParamInfo<QSize>& size) {
                             return std::to_string(size.param.width()) + "x" + std::to_string(size.param.height());
                         });

}  // namespace
