#include "support/ScreenFixture.h"

#include "config/Localization.h"
#include "saves/GameSettingsManager.h"
#include "shell/CurrencySetupView.h"
#include "support/Screenshots.h"
#include "ui/DialogFace.h"
#include "ui/InputRecord.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CurrencySetupViewTest : public ScreenFixture {
protected:
    CurrencySetupView& view() const { return *ui->currencySetupView; }
    QPushButton* Button(const char* name) const { return view().root()->findChild<QPushButton*>(name); }
    static void Key(int key) {
        InputRecord::Current().KeyPressed(key);
        InputRecord::Current().KeyReleased(key);
    }
};

enum class Answer { Done, Cancel, Return, Escape };

class CurrencySetupAnswers : public CurrencySetupViewTest, public testing::WithParamInterface<Answer> {};

TEST_P(CurrencySetupAnswers, EitherAnswerMarksTheCurrencySetUpAndRunsTheCallbackOnceAtTheHidesStart) {
    SettingsManager* settings = SettingsManager::instance();
    const float mod = settings->currentCurrencyMod;
    GameSettings::GameSettingsManager::Settings().CurrencySetuped = false;
    int closed = 0;
    bool onWhenClosed = false;
    ui->ShowCurrencySetup([&] {
        ++closed;
        onWhenClosed = view().root()->isVisible();
    });
    StepSeconds(0.6);
    switch (GetParam()) {
    case Answer::Done: QTest::mouseClick(Button("Done"), Qt::LeftButton); break;
    case Answer::Cancel: QTest::mouseClick(Button("Cancel"), Qt::LeftButton); break;
    case Answer::Return: Key(Qt::Key_Return); break;
    case Answer::Escape: Key(Qt::Key_Escape); break;
    }
    StepFrames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(onWhenClosed);
    EXPECT_TRUE(GameSettings::GameSettingsManager::Settings().CurrencySetuped);
    EXPECT_EQ(settings->currentCurrencyMod, mod);
    // Pressed again while it fades out, then after.
    Key(Qt::Key_Return);
    StepSeconds(0.6);
    view().OnDone();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(view().root()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Answers, CurrencySetupAnswers, testing::Values(Answer::Done, Answer::Cancel, Answer::Return, Answer::Escape));

TEST_F(CurrencySetupViewTest, TheSamplesShowTheCurrentCurrencyOnAnHourAMonthAndAYear) {
    ui->ShowCurrencySetup([] {});
    StepSeconds(0.6);
    const QString shown = view().root()->findChild<QLabel*>("Message")->text();
    for (const int64_t amount : {int64_t{50}, int64_t{50 * 170}, int64_t{50 * 2080}})
        EXPECT_TRUE(shown.contains(QString::fromStdString(Localization::units::CurrencyFormat(amount)).toHtmlEscaped()))
            << shown.toStdString() << " lacks " << Localization::units::CurrencyFormat(amount);
    EXPECT_TRUE(SaveScreenshot(canvas(), "CurrencySetupView_samples"));
}

}  // namespace
