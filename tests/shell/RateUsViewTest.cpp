/*
 * Tests the rating window: the colour tween of its hearts, what Submit sends, and how often the
 * window is offered. The outcome is kept in RateUsState, where 0 means not yet asked, 1 put off by
 * Later, and 2 settled by Submit or Cancel. ShowRateUs reads it to decide whether to open, so each
 * test starts from 0.
 */
#include "support/RecordingLinkOpener.h"
#include "support/screens/ScreenFixture.h"
#include "support/screens/Screenshots.h"

#include "config/GameSettingsManager.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "game/AppServices.h"
#include "shell/RateUsView.h"

#include <gtest/gtest.h>
#include <QPushButton>
#include <QTest>

namespace {

using GameSettings::GameSettingsManager;

class RateUsViewTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        SettingsManager::supportEmail = "rate@example.org";
        GameSettingsManager::Settings().RateUsState = 0;
    }
    RateUsView& view() const { return *ui->rateUsView; }
    void Heart(int index) const { QTest::mouseClick(view().heart(index), Qt::LeftButton); }
    // Finds the button by its object name, not its label, so the tests don't depend on the
    // language.
    void Click(const char* name) const {
        QTest::mouseClick(view().root()->findChild<QPushButton*>(name), Qt::LeftButton);
    }
    void Open() {
        ui->ShowRateUs();
        StepSeconds(0.6);
    }
    // Hearts from 0 up to and including lastSelected must be coloured and the rest white; -1
    // therefore expects all white.
    void ExpectColours(int lastSelected) const {
        for (int i = 0; i < RateUsView::kHearts; ++i)
            EXPECT_EQ(view().heartColor(i), i <= lastSelected ? RateUsView::kSelectedHeartColor : QColor(Qt::white))
                << i;
    }
};

TEST_F(RateUsViewTest, HeartsTakeTheirColourOverASecondAndTheFirstAloneCannotBeSubmitted) {
    Open();
    EXPECT_FALSE(view().submitButton()->isEnabled());
    Heart(4);
    EXPECT_TRUE(view().submitButton()->isEnabled());
    // The tween lasts one second. At 0.5 the colour must lie between the two ends, and 0.55 more
    // gives 1.05, just past the end.
    StepSeconds(0.5);
    const QColor halfway = view().heartColor(4);
    EXPECT_NE(halfway, QColor(Qt::white));
    EXPECT_NE(halfway, RateUsView::kSelectedHeartColor) << "half a second into the tween";
    StepSeconds(0.55);
    ExpectColours(4);
    Heart(1);
    StepSeconds(1.05);
    ExpectColours(1);
    // The count is the index of the last heart chosen. Heart 0 therefore gives 0, the same as no
    // choice, which is why it can't be submitted.
    EXPECT_EQ(view().heartsCount(), 1);
    Heart(0);
    EXPECT_FALSE(view().submitButton()->isEnabled());
    // Bypasses the disabled button to show that the method refuses as well.
    view().RateUs();
    EXPECT_TRUE(view().isOn());
}

TEST_F(RateUsViewTest, ALowRatingSendsTheFeedbackMailAndAHighOneTheStoreLinkAfterTheFade) {
    // The two hearts on either side of the limit: 2 still leads to the feedback mail, 3 to the
    // store.
    for (const int heart : {2, 3}) {
        SCOPED_TRACE(heart);
        GameSettingsManager::Settings().RateUsState = 0;
        RecordingLinkOpener& opener = RecordingLinkOpener::Install();
        Debug::Capture log;
        Open();
        Heart(heart);
        Click("Submit");
        // The answer is stored on the click, while the link waits for the fade.
        EXPECT_EQ(GameSettingsManager::Settings().RateUsState, 2);
        EXPECT_TRUE(opener.opened.empty()) << "nothing before the fade has ended";
        StepSeconds(0.6);
        if (heart == 2) {
            ASSERT_EQ(opener.opened.size(), 1u);
            EXPECT_EQ(opener.opened[0].rfind("mailto:rate@example.org?subject=Feedback&body=", 0), 0u)
                << opener.opened[0];
        } else {
            EXPECT_TRUE(opener.opened.empty());
            EXPECT_TRUE(log.contains("market://details?id=" + AppServices::packageId));
        }
        // Never offered again.
        ui->ShowRateUs();
        EXPECT_FALSE(view().isOn());
    }
}

TEST_F(RateUsViewTest, LaterSkipsThreeOffersAndTheFourthComesBackAsNew) {
    Open();
    Heart(3);
    StepSeconds(1.05);
    Click("Later");
    StepSeconds(0.6);
    EXPECT_EQ(GameSettingsManager::Settings().RateUsState, 1);
    // Later uses up three calls without opening; the fourth opens the window.
    for (int offer = 1; offer <= 3; ++offer) {
        ui->ShowRateUs();
        EXPECT_FALSE(view().isOn()) << offer;
    }
    ui->ShowRateUs();
    ASSERT_TRUE(view().isOn());
    // Heart 3 was chosen before Later, so white hearts and a count of 0 show that the old choice
    // was cleared.
    ExpectColours(-1);
    EXPECT_EQ(view().heartsCount(), 0);
    EXPECT_FALSE(view().submitButton()->isEnabled());
    StepSeconds(0.6);
    Click("Cancel");
    EXPECT_EQ(GameSettingsManager::Settings().RateUsState, 2);
}

}  // namespace
