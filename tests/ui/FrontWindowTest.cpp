// A window opened over another takes the keys and the clicks alone: the one under it is dimmed,
// a click where one of its buttons shows presses nothing, and Escape answers the front window
// only. Each window that something opens over is played at the game window's sizes: the pause
// menu over the service windows, an offered card and the tutorial's bubble, and the restart
// question over the game-over screen.
#include "support/screens/PartyScreen.h"
#include "support/screens/Screenshots.h"
#include "support/screens/WindowCoverChecks.h"
#include "support/screens/WindowFitChecks.h"

#include "cards/CardsDeck.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "game/GameManager.h"
#include "shell/MenuView.h"
#include "ui/BaseView.h"
#include "ui/DebugView.h"
#include "ui/DialogYesNo.h"
#include "ui/UIManager.h"
#include "ui/board/GameScreen.h"
#include "ui/board/WindowLayer.h"
#include "ui/turn/BankView.h"
#include "ui/turn/EventView.h"
#include "ui/turn/GameOverView.h"
#include "ui/turn/MarketView.h"
#include "ui/turn/StockView.h"
#include "ui/tutorial/TutorialGuide.h"
#include "ui/tutorial/TutorialPopup.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr double kFrame = 1.0 / 40.0;

enum class Under { Stock, Bank, Market, OfferedCard, TutorialBubble, GameOver };

struct UnderCase {
    const char* name;
    Under under;
};

class FrontWindowTest : public testing::TestWithParam<std::tuple<QSize, UnderCase>> {
protected:
    void SetUp() override {
        Prefs::SetInt("NeedGameUpdate", 0);
        screen = MakePartyScreen(std::get<0>(GetParam()), "en", 20261220);
        ui = UIManager::instance();
    }
    void TearDown() override {
        Scene::resetCurrent();
        screen.reset();
    }

    static void StepSeconds(double seconds) { StepScreenSeconds(seconds); }

    // The key as the platform gives it to the game window.
    void Press(Qt::Key key) {
        QTest::keyClick(screen.get(), key);
        StepSeconds(BaseView::kFadeSeconds + 0.5);
    }

    // Opens the window under test; its widget.
    QWidget* OpenUnder(Under under) {
        switch (under) {
            case Under::Stock:
                ui->ShowStock(nullptr);
                return ui->stockView->root();
            case Under::Bank:
                ui->ShowBank(nullptr);
                return ui->bankView->root();
            case Under::Market:
                ui->ShowMarket();
                return ui->marketView->root();
            case Under::OfferedCard:
                ui->ShowEvent(*CardsDeck::instance()->GetDeck(CardCategory::RealtySmall).begin());
                return ui->eventView->root();
            case Under::TutorialBubble:
                TutorialGuide::instance()->popup()->setupPopup(13);
                return TutorialGuide::instance()->popup()->widget();
            case Under::GameOver:
                ui->ShowGameOver(false);
                return ui->gameOverView->root();
        }
        return nullptr;
    }

    // Whether the window under test is still open, however it is closed.
    bool UnderIsOpen(Under under) const {
        switch (under) {
            case Under::Stock:
                return ui->stockView.get()->isOn();
            case Under::Bank:
                return ui->bankView.get()->isOn();
            case Under::Market:
                return ui->marketView.get()->isOn();
            case Under::OfferedCard:
                return ui->eventView.get()->isOn();
            case Under::TutorialBubble:
                return TutorialGuide::instance()->popup()->alpha() >= 1;
            case Under::GameOver:
                return ui->gameOverView.get()->isOn();
        }
        return false;
    }

    // The index among the window layer's own layers of the one that holds the widget.
    int LayerIndex(const QWidget& widget) const {
        const QWidget* layer = &widget;
        while (layer->parentWidget() && layer->parentWidget() != screen->windowLayer())
            layer = layer->parentWidget();
        return static_cast<int>(screen->windowLayer()->children().indexOf(const_cast<QWidget*>(layer)));
    }

    // The dimming panel drawn in front of the widget over the whole of it, if any.
    const QWidget* DimmingOver(const QWidget& widget) const {
        const QRect place(widget.mapTo(screen.get(), QPoint(0, 0)), widget.size());
        for (const char* name : {"BlockLayer", "GuideBlock", "NoticeBlock"}) {
            const auto* dim = screen->findChild<QWidget*>(name);
            if (dim && dim->isVisible() && LayerIndex(*dim) > LayerIndex(widget) &&
                QRect(dim->mapTo(screen.get(), QPoint(0, 0)), dim->size()).contains(place))
                return dim;
        }
        return nullptr;
    }

    // How bright the player sees a point of the game window: the sum of its colour's parts.
    int Brightness(QPoint at) const {
        const QColor seen = screen->grab().toImage().pixelColor(at);
        return seen.red() + seen.green() + seen.blue();
    }

    std::unique_ptr<GameScreen> screen;
    UIManager* ui = nullptr;
};

TEST_P(FrontWindowTest, TheWindowInFrontAloneTakesEscapeAndClicksAndTheOneUnderItIsDimmed) {
    const Under under = std::get<1>(GetParam()).under;
    const std::string shot =
        std::string("front_window/") + std::get<1>(GetParam()).name + "_" + SizeText(std::get<0>(GetParam()));
    QWidget* lower = OpenUnder(under);
    ASSERT_NE(lower, nullptr);
    StepSeconds(BaseView::kFadeSeconds + kFrame);
    ASSERT_TRUE(UnderIsOpen(under));
    ASSERT_EQ(DimmingOver(*lower), nullptr) << "dimmed before anything opened over it";
    // A point near its corner, clear of what opens over it.
    const QPoint corner = lower->mapTo(screen.get(), QPoint(6, 6));
    const int undimmed = Brightness(corner);

    // The pause menu comes with Escape; the restart question with its button.
    BaseView* front = ui->menuView.get();
    if (under == Under::GameOver) {
        front = ui->dialogYesNoView.get();
        ClickThroughWindow(*ui->gameOverView->restartButton());
        StepSeconds(BaseView::kFadeSeconds + 0.5);
    } else {
        Press(Qt::Key_Escape);
    }
    ASSERT_TRUE(front->isOn()) << "nothing opened over the window";
    EXPECT_EQ(ui->FrontWindow(), front);
    ASSERT_TRUE(UnderIsOpen(under));
    EXPECT_TRUE(lower->isVisible());
    EXPECT_NE(DimmingOver(*lower), nullptr) << "the window under the front one is not dimmed";
    EXPECT_LT(Brightness(corner), undimmed * 3 / 4) << "the dimming over the window does not show";
    for (const std::string& fault : WindowCoverFaults(*front->root()))
        ADD_FAILURE() << fault;
    SaveScreenshot(*screen, shot);

    // A click at each button of the window under it, where it shows beside the front window.
    const QRect frontPlace(front->root()->mapTo(screen.get(), QPoint(0, 0)), front->root()->size());
    int pressed = 0;
    int tried = 0;
    for (QAbstractButton* button : lower->findChildren<QAbstractButton*>()) {
        const QPoint middle = button->mapTo(screen.get(), button->rect().center());
        if (!button->isVisible() || frontPlace.contains(middle))
            continue;
        QObject::connect(button, &QAbstractButton::pressed, [&pressed] { ++pressed; });
        QTest::mouseClick(screen->windowHandle(), Qt::LeftButton, {}, middle);
        StepSeconds(kFrame);
        ++tried;
    }
    StepSeconds(BaseView::kFadeSeconds + kFrame);
    if (under != Under::TutorialBubble) {
        EXPECT_GT(tried, 0) << "no button of the window under shows beside the front one";
    }
    EXPECT_EQ(pressed, 0) << "a click went through to the window under the front one";
    EXPECT_TRUE(front->isOn()) << "a click beside the front window closed it";
    EXPECT_EQ(ui->FrontWindow(), front);
    EXPECT_TRUE(UnderIsOpen(under));

    // Escape closes the front window, and only that one.
    Press(Qt::Key_Escape);
    EXPECT_FALSE(front->isOn());
    EXPECT_TRUE(UnderIsOpen(under)) << "Escape reached the window under the front one";
    EXPECT_FALSE(ui->menuView.get()->isOn());
    EXPECT_EQ(DimmingOver(*lower), nullptr) << "still dimmed once the front window closed";
    if (under == Under::TutorialBubble)
        return;
    for (const std::string& fault : WindowCoverFaults(*lower))
        ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(
    SizesAndWindows, FrontWindowTest,
    testing::Combine(testing::Values(QSize(1024, 600), QSize(1280, 720), QSize(1920, 1080)),
                     testing::Values(UnderCase{"Stock", Under::Stock}, UnderCase{"Bank", Under::Bank},
                                     UnderCase{"Market", Under::Market}, UnderCase{"OfferedCard", Under::OfferedCard},
                                     UnderCase{"TutorialBubble", Under::TutorialBubble},
                                     UnderCase{"GameOver", Under::GameOver})),
    [](const auto& info) {
        return std::get<1>(info.param).name + std::string("_") + SizeText(std::get<0>(info.param));
    });

}  // namespace
