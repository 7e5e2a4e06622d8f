#include "support/ScreenFixture.h"
#include "support/Screenshots.h"

#include "ui/BaseView.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

// The windows whose faces later work builds; each is answered through its operations until then.
// Remove a window from here when it gets its widget.
const std::set<std::string> kWithoutWidget = {
    "MenuView",         "CreateCharacterView", "SettingsView",      "LoadGameView",   "PlayersCountView",
    "CharacterView",    "CardsSelectorView",   "BalanceView",       "CardView",
    "EducationView",    "TimeView",            "BookkeeperView",    "BankView",
    "StockView",        "MarketView",          "FailView",          "GameOverView",   "NameForCardsView",
    "RateUsView",       "CurrencySetupView",   "BoardFieldsSelector",
};

struct ScreenSize {
    int width;
    int height;
};

class WindowScreenshotsTest : public ScreenFixture, public testing::WithParamInterface<ScreenSize> {};

TEST_P(WindowScreenshotsTest, EveryWindowWithAFaceFitsTheLayerWhenShown) {
    const ScreenSize size = GetParam();
    SetScreenSize(size.width, size.height);
    for (BaseView* view : ui->AllWindows()) {
        const std::string name = view->gameObject()->name();
        SCOPED_TRACE(name);
        if (kWithoutWidget.count(name)) {
            EXPECT_EQ(view->root(), nullptr) << "has a face now: take it off the list";
            continue;
        }
        ASSERT_NE(view->root(), nullptr) << "has no face: put it on the list";
        view->Show();
        view->BringToFront();
        StepSeconds(0.6);
        EXPECT_TRUE(view->root()->isVisible());
        EXPECT_TRUE(canvas().rect().contains(view->root()->geometry()))
            << view->root()->geometry().width() << "x" << view->root()->geometry().height();
        EXPECT_TRUE(SaveScreenshot(canvas(), name + "_" + std::to_string(size.width) + "x" + std::to_string(size.height)));
        view->ForceHide();
        EXPECT_FALSE(view->root()->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, WindowScreenshotsTest,
                         testing::Values(ScreenSize{1024, 600}, ScreenSize{1280, 720}, ScreenSize{1920, 1080}),
                         [](const testing::TestParamInfo<ScreenSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
