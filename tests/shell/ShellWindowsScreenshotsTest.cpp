#include "support/screens/ScreenFixture.h"
#include "support/screens/Screenshots.h"

#include "config/SettingsManager.h"
#include "shell/BoardFieldsSelector.h"
#include "shell/CurrencySetupView.h"
#include "shell/RateUsView.h"
#include "shell/SettingsView.h"

#include <gtest/gtest.h>
#include <QPushButton>
#include <QTest>

#include <string>

namespace {

struct ScreenSize {
    int width;
    int height;
};

class ShellWindowsScreenshots : public ScreenFixture, public testing::WithParamInterface<ScreenSize> {
protected:
    void Shot(BaseView& view, const std::string& name) {
        StepSeconds(0.6);
        ASSERT_TRUE(view.root()->isVisible()) << name;
        EXPECT_TRUE(canvas().rect().contains(view.root()->geometry()))
            << name << " " << view.root()->geometry().width() << "x" << view.root()->geometry().height();
        EXPECT_TRUE(SaveScreenshot(
            canvas(), name + "_" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height)));
        view.ForceHide();
    }
};

TEST_P(ShellWindowsScreenshots, SettingsInBothLanguagesCurrencyOnBothSidesBoardsAndRatingFitTheLayer) {
    SetScreenSize(GetParam().width, GetParam().height);
    SettingsManager* settings = SettingsManager::instance();
    for (const char* language : {"ru", "en"}) {
        settings->SetLanguage(language);
        ui->settingsView->Show();
        Shot(*ui->settingsView, std::string("SettingsView_") + language);
    }
    for (const char* side : {"L", "R"}) {
        ui->ShowCurrencySetup([] {});
        ui->currencySetupView->OnCurrencySymbolEntered("€");
        ui->currencySetupView->OnSymbolPositionPressed(side);
        Shot(*ui->currencySetupView, std::string("CurrencySetupView_") + side);
    }
    ui->ShowBoardsSelector([] {});
    Shot(*ui->boardFieldsSelector, "BoardFieldsSelector");
    ui->ShowRateUs();
    QTest::mouseClick(ui->rateUsView->heart(2), Qt::LeftButton);
    StepSeconds(1.0);
    Shot(*ui->rateUsView, "RateUsView_hearts");
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, ShellWindowsScreenshots,
                         testing::Values(ScreenSize{1024, 600}, ScreenSize{1280, 720}, ScreenSize{1920, 1080}),
                         [](const testing::TestParamInfo<ScreenSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
