// The game window's own sizes, on the window tour: its first size on a small screen, its least
// size, and the heads-up panels standing where a fresh start puts them after every change of size,
// by the settings or by the player's resize. Each is kept as a picture of the tour.
#include "support/PackagedParty.h"
#include "support/screens/GameScreenSetup.h"
#include "support/screens/Screenshots.h"
#include "support/screens/WindowFitChecks.h"

#include "engine/Prefs.h"
#include "engine/Random.h"
#include "shell/CharacterView.h"
#include "shell/PlayersCountView.h"
#include "ui/BalanceView.h"
#include "ui/HudPanel.h"
#include "ui/LogPanel.h"
#include "ui/LogView.h"
#include "ui/UIManager.h"
#include "ui/board/GameScreen.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>
#include <tuple>

namespace {

constexpr double kFrame = 1.0 / 40.0;

// The game window with a party of a human and a computer opponent of the first two packaged
// characters under way.
class WindowSizesTour : public testing::Test {
protected:
    void TearDown() override {
        Scene::resetCurrent();
        screen.reset();
    }

    // The game window made, a party started on it.
    void SetUp() override { Prefs::SetInt("NeedGameUpdate", 0); }
    void Open(std::unique_ptr<GameScreen> made) {
        screen = std::move(made);
        Scene::current().step(kFrame);
        ui = UIManager::instance();
        Random::Seed(20261218);
        StartPackagedParty({false, true});
        StepSeconds(1.0);
    }

    // The frames of that long, with the events the app's loop runs between them.
    static void StepSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
            QCoreApplication::processEvents();
            Scene::current().step(kFrame);
        }
        QCoreApplication::processEvents();
    }

    // The heads-up panels, by name, in the game window's coordinates.
    std::vector<std::pair<std::string, QWidget*>> Panels() const {
        return {{"LogPanel", LogView::instance()->panel()},
                {"BalanceView", ui->balanceView->root()},
                {"HudPanel", ui->hud()}};
    }
    std::vector<QRect> Places() const {
        std::vector<QRect> places;
        for (const auto& [name, panel] : Panels())
            places.emplace_back(panel->mapTo(screen.get(), QPoint(0, 0)), panel->size());
        return places;
    }
    void ExpectPanelsFit() const {
        for (const auto& [name, panel] : Panels()) {
            EXPECT_TRUE(panel->isVisible()) << name << " is not shown";
            for (const std::string& fault : WindowFitFaults(*panel, *screen))
                ADD_FAILURE() << name << ": " << fault;
        }
    }

    std::unique_ptr<GameScreen> screen;
    UIManager* ui = nullptr;
};

class WindowFirstSizeTourTest : public WindowSizesTour, public testing::WithParamInterface<std::string> {};

TEST_P(WindowFirstSizeTourTest, OnASmallScreenTheGameOpensInsideItAndComesNoSmallerThanItsLeastSize) {
    const std::string language = GetParam();
    const QRect smallScreen(0, 0, 1024, 600);
    Open(MakeOpenedGameScreen(smallScreen, language));
    EXPECT_EQ(screen->size(), QSize(1024, 600));
    // Where the platform puts its frame, the window stands at the area's corner.
    EXPECT_EQ(screen->frameGeometry().topLeft(), smallScreen.topLeft()) << RectText(screen->frameGeometry());
    EXPECT_TRUE(SaveScreenshot(*screen, "tour/FirstSize_1024x600_" + language));
    ExpectPanelsFit();

    // A new party's character choice, as the seats window hands it over: its buttons in reach.
    ui->playersCountView->Show();
    StepSeconds(0.6);
    QTest::mouseClick(ui->playersCountView->nextButton(), Qt::LeftButton);
    StepSeconds(0.6);
    QWidget* choice = ui->characterView->root();
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(choice->isVisible());
    EXPECT_TRUE(SaveScreenshot(*screen, "tour/FirstSizeCharacterView_1024x600_" + language));
    for (const std::string& fault : WindowFitFaults(*choice, *screen))
        ADD_FAILURE() << "CharacterView: " << fault;
    ui->characterView->ForceHide();
    ui->playersCountView->ForceHide();
    ui->UpdateState();

    // The player drags the window's corner in as far as it goes.
    screen->resize(320, 200);
    StepSeconds(0.2);
    EXPECT_EQ(screen->size(), QSize(1024, 600)) << "the window took a size below the least one";
    EXPECT_TRUE(SaveScreenshot(*screen, "tour/MinimumSize_1024x600_" + language));
    ExpectPanelsFit();
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowFirstSizeTourTest, testing::Values("ru", "en"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

class PanelPlacesTourTest : public WindowSizesTour,
                            public testing::WithParamInterface<std::tuple<QSize, std::string>> {};

TEST_P(PanelPlacesTourTest, ThePanelsStandWhereAFreshStartPutsThemAfterEverySizeChange) {
    const auto& [size, language] = GetParam();
    Open(MakeGameScreen(size.width(), size.height(), language, /*onWindowDisplay=*/true));
    ASSERT_EQ(screen->size(), size);
    const std::vector<QRect> fresh = Places();
    SettingsManager* settings = SettingsManager::instance();
    const auto resize = [&](QSize to, bool bySettings) {
        if (bySettings)
            settings->SetResolution({to.width(), to.height()});
        else
            screen->resize(to);
    };
    const struct {
        const char* name;
        QSize through;
        bool throughBySettings;
        bool backBySettings;
    } changes[] = {
        {"settings_1024x600_back_by_hand", {1024, 600}, true, false},
        {"hand_1920x1080_back_by_settings", {1920, 1080}, false, true},
        {"hand_1280x720_back_by_hand", {1280, 720}, false, false},
        // Below the least size, which only the app's own window keeps to.
        {"hand_320x200_back_by_hand", {320, 200}, false, false},
        {"settings_1280x800_back_by_settings", {1280, 800}, true, true},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        resize(change.through, change.throughBySettings);
        StepSeconds(0.2);
        if (change.through.width() >= SettingsManager::minimumResolution.width &&
            change.through.height() >= SettingsManager::minimumResolution.height)
            ExpectPanelsFit();
        resize(size, change.backBySettings);
        StepSeconds(0.2);
        ASSERT_EQ(screen->size(), size);
        const std::vector<QRect> now = Places();
        for (std::size_t i = 0; i < now.size(); ++i)
            EXPECT_EQ(now[i], fresh[i]) << Panels()[i].first << " stands at " << RectText(now[i])
                                        << ", on a fresh start at " << RectText(fresh[i]);
    }
    EXPECT_TRUE(SaveScreenshot(*screen, "tour/PanelPlaces_" + SizeText(size) + "_" + language));
    WriteTourIndexPage();
}

INSTANTIATE_TEST_SUITE_P(SizesAndLanguages, PanelPlacesTourTest,
                         testing::Combine(testing::Values(QSize(1024, 600), QSize(1280, 720), QSize(1920, 1080)),
                                          testing::Values(std::string("ru"), std::string("en"))),
                         [](const testing::TestParamInfo<std::tuple<QSize, std::string>>& info) {
                             return SizeText(std::get<0>(info.param)) + "_" + std::get<1>(info.param);
                         });

}  // namespace
