// The game window changes size in the middle of a turn, by the settings and by the player's own
// resize: everything on screen fits again and the party plays on.
#include "FlowCards.h"
#include "PartyFixture.h"

#include "shell/SettingsView.h"
#include "support/screens/Screenshots.h"
#include "support/screens/WindowFitChecks.h"
#include "ui/HudPanel.h"
#include "ui/LogPanel.h"
#include "ui/LogView.h"
#include "ui/board/BoardView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>

namespace {

constexpr const char* kCharacters = R"({
    "инженер": {"UID": 1, "title": {"ru": "Инженер", "en": "Engineer"}, "money": 300000, "avatar": "1", "cell": 1,
                "age": 30, "dream": "яхта", "gameDifficulty": "Medium", "cards": ["инженер"]},
    "соседка": {"UID": 3, "title": {"ru": "Соседка", "en": "Neighbour"}, "money": 100000, "avatar": "3", "cell": 20,
                "age": 30, "dream": "яхта", "gameDifficulty": "Medium", "cards": []}
})";

class ScreenResizeFlowTest : public PartyFixture {
protected:
    void SetUp() override {
        PartyFixture::SetUp();
        WriteResources(FlowCards(), kCharacters);
        screenSize = QSize(1280, 720);
        onWindowDisplay = true;
    }

    // Every window on, the heads-up display and the log fit the game window as it is now, and the
    // camera shows the board.
    void ExpectEverythingFits(const std::string& when) {
        SCOPED_TRACE(when);
        EXPECT_TRUE(SaveScreenshot(*screen, "resize_flow_" + when));
        std::vector<std::pair<std::string, QWidget*>> shown = {{"HudPanel", ui->hud()},
                                                               {"LogPanel", LogView::instance()->panel()}};
        for (BaseView* view : ui->AllWindows())
            if (view->isOn() && view->root())
                shown.emplace_back(view->gameObject()->name(), view->root());
        for (const auto& [name, widget] : shown) {
            ASSERT_NE(widget, nullptr) << name;
            for (const std::string& fault : WindowFitFaults(*widget, *screen))
                ADD_FAILURE() << name << ": " << fault;
        }
        const BoardView& board = *screen->boardView();
        const QRectF cells = board.scene()->itemsBoundingRect();
        EXPECT_TRUE(cells.contains(board.viewCentre())) << "the camera left the board";
    }
    // Drags the window's face by the pointer, as a player moves it aside.
    static void DragAside(QWidget& face, QPoint by) {
        const QPoint grip(face.width() / 2, 12);
        QTest::mousePress(&face, Qt::LeftButton, {}, grip);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(&face, grip + by * step / 10);
        QTest::mouseRelease(&face, Qt::LeftButton, {}, grip + by);
    }
};

TEST_F(ScreenResizeFlowTest, AnOfferedCardTheSheetAndTheLogFitAgainAfterEachResizeAndTheTurnGoesOn) {
    script.answerOffers = false;
    answers.takeOffer = [](const Card&) { return false; };
    StartParty({0, 1}, {false, true});
    Player* human = Seat(0);
    // Mid-turn: the human's first offered card on screen, the sheet and the log beside it.
    ASSERT_TRUE(StepUntil([&] { return ui->eventView->isOn() && ui->eventView->alpha() >= 1; }, 4000));
    ASSERT_EQ(GameManager::CurrentPlayer(), human);
    QWidget& offer = *ui->eventView->root();
    const QPoint before = offer.pos();
    DragAside(offer, QPoint(260, 120));
    for (int i = 0; i < 4; ++i)
        Step();
    EXPECT_NE(offer.pos(), before) << "the offer was not dragged";

    SettingsManager* settings = SettingsManager::instance();
    const struct {
        const char* name;
        QSize size;
        bool bySettings;
    } changes[] = {
        {"settings_1024x768", {1024, 768}, true},
        {"settings_1920x1080", {1920, 1080}, true},
        {"window_768x1024", {768, 1024}, false},
    };
    for (const auto& change : changes) {
        if (change.bySettings)
            settings->SetResolution({change.size.width(), change.size.height()});
        else
            screen->resize(change.size);
        for (int i = 0; i < 4; ++i)
            Step();
        EXPECT_EQ(screen->size(), change.size) << change.name;
        ExpectEverythingFits(change.name);
    }

    // The party plays on: the human's turn ends, the opponent's runs, and the human's comes again.
    script.answerOffers = true;
    ASSERT_TRUE(StepUntil([&] { return GameManager::CurrentPlayer() == Seat(1); }, 4000));
    ASSERT_TRUE(StepUntil([&] { return GameManager::CurrentPlayer() == human; }, 4000));
}

// The settings window's resolutions on the game window itself, on the tests' desktop screen of
// 2560 by 1440 with nothing to move windows but the game.
TEST_F(ScreenResizeFlowTest, TheScreensOwnSizeFillsItAndTheSwitchOutOfFullScreenBringsTheWindowBackInside) {
    StartParty({0, 1});
    ui->settingsView->Show();
    for (int i = 0; i < 30; ++i)
        Step();
    QComboBox* sizes = ui->settingsView->resolutionDropdown();
    QCheckBox* fullScreen = ui->settingsView->fullscreenToggle();
    const int whole = sizes->findText("2560 x 1440");
    ASSERT_GE(whole, 0) << "the screen's own size is not offered";
    screen->move(600, 500);
    sizes->setCurrentIndex(whole);
    sizes->activated(whole);
    EXPECT_TRUE(screen->isFullScreen());
    EXPECT_TRUE(fullScreen->isChecked());
    EXPECT_EQ(sizes->currentText().toStdString(), "2560 x 1440");

    fullScreen->click();
    EXPECT_FALSE(screen->isFullScreen());
    EXPECT_EQ(screen->size(), QSize(1280, 720));
    EXPECT_EQ(sizes->currentText().toStdString(), "1280 x 720");

    // Out of that full screen by choosing a smaller size too; full screen by the switch stays.
    const int small = sizes->findText("1024 x 600");
    sizes->setCurrentIndex(whole);
    sizes->activated(whole);
    sizes->setCurrentIndex(small);
    sizes->activated(small);
    EXPECT_FALSE(screen->isFullScreen());
    EXPECT_EQ(screen->size(), QSize(1024, 600));
    fullScreen->click();
    sizes->setCurrentIndex(small);
    sizes->activated(small);
    EXPECT_TRUE(screen->isFullScreen());
    fullScreen->click();
    EXPECT_EQ(screen->size(), QSize(1024, 600));

    // A size that would hang off the screen where the window stands moves it inside.
    screen->move(1200, 900);
    const int large = sizes->findText("1920 x 1080");
    sizes->setCurrentIndex(large);
    sizes->activated(large);
    EXPECT_FALSE(screen->isFullScreen());
    EXPECT_EQ(screen->size(), QSize(1920, 1080));
    EXPECT_TRUE(QRect(0, 0, 2560, 1440).contains(screen->frameGeometry())) << RectText(screen->frameGeometry());
    for (int i = 0; i < 30; ++i)
        Step();
    ExpectEverythingFits("chosen_1920x1080_moved_inside");
}

}  // namespace
