// The heads-up panels of this folder on the real window layer: the game log at its presets, the
// turn banner, the hover bubble and the child names dialog, clicked and typed into as a player does.
#include "config/GameSettingsManager.h"
#include "engine/WallClock.h"
#include "player/LogManager.h"
#include "support/screens/ScreenFixture.h"
#include "support/screens/Screenshots.h"
#include "ui/FadeInOut.h"
#include "ui/HintBubble.h"
#include "ui/HudPanel.h"
#include "ui/LogPanel.h"
#include "ui/LogView.h"
#include "ui/NameForCardsView.h"
#include "ui/NameForCardsWidget.h"
#include "ui/TurnMessageView.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

class HudPanelsScreenTest : public ScreenFixture {
protected:
    LogManager& Log() const { return *LogManager::instance(); }
    LogView& Panel() const { return *LogView::instance(); }
};

TEST_F(HudPanelsScreenTest, TheLogShowsItsNewestLineAtEachPreset) {
    // The clock is held at 09:05 so that whatever reads it gives the same picture on each run. It
    // is shared state, so the end of the test hands it back to the system clock.
    WallClock::Set(QDateTime(QDate(2024, 5, 1), QTime(9, 5)));
    GameSettings::GameSettingsManager::Settings().LogViewState = 0;
    Panel().Show();
    // Forty lines give the panel a long text, so that showing the newest line is a real demand.
    // The lines carry a colour tag and a numbered placeholder as well.
    for (int line = 1; line <= 40; ++line)
        Log().Message("Анна берёт карту <color=#2E8B57>«Кафе»</color> номер @n", {{"n", std::to_string(line)}});
    StepSeconds(0.5);
    LogPanel* panel = Panel().panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    // The checks come before the press, so pass 0 sees preset 0, pass 1 sees preset 1 and pass 2
    // sees preset 2. The third press wraps the stored index from 2 back to 0.
    for (int preset = 0; preset < 3; ++preset) {
        SCOPED_TRACE(preset);
        EXPECT_EQ(panel->size(), Panel()._windowSizes[static_cast<std::size_t>(preset)]);
        EXPECT_TRUE(panel->showsNewest());
        EXPECT_TRUE(canvas().rect().contains(panel->geometry()));
        SaveScreenshot(canvas(), "log_preset_" + std::to_string(preset));
        QTest::mouseClick(panel->sizeButton(), Qt::LeftButton);
        // The frame lets the new size take effect before the next pass measures it.
        StepFrames(1);
    }
    EXPECT_EQ(GameSettings::GameSettingsManager::Settings().LogViewState, 0) << "three presses went round";
    Log().Message("the newest line");
    StepFrames(1);
    EXPECT_TRUE(panel->showsNewest());
    EXPECT_TRUE(panel->text()->text().contains("the newest line"));
    WallClock::UseSystemClock();
}

TEST_F(HudPanelsScreenTest, AShortLogNeedsNoScrollingAtAnyPreset) {
    GameSettings::GameSettingsManager::Settings().LogViewState = 0;
    Panel().Show();
    Log().Message("the game begins");
    Log().Message("the first move");
    StepSeconds(0.5);
    LogPanel* panel = Panel().panel();
    ASSERT_NE(panel, nullptr);
    for (int preset = 0; preset < 3; ++preset) {
        SCOPED_TRACE(preset);
        // Qt posts layout requests instead of handling them at once. Delivering them here makes
        // the scroll range match the current preset before it is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QScrollBar* bar = panel->findChild<QScrollArea*>()->verticalScrollBar();
        // A maximum of 0 means that the range is empty and the content fits in the viewport.
        EXPECT_EQ(bar->maximum(), 0) << "two lines fit without a scroll bar";
        QTest::mouseClick(panel->sizeButton(), Qt::LeftButton);
        StepFrames(1);
    }
}

TEST_F(HudPanelsScreenTest, TheBannerShowsOverTheBoardAndGoes) {
    ui->ShowTurnMessage("Ходит Анна");
    // The banner is looked at twice: 0.4 seconds in, while it is up, and 2.4 seconds in, when it
    // must have gone by itself.
    StepSeconds(0.4);
    QLabel* label = ui->turnMessageView->label();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), "Ходит Анна");
    SaveScreenshot(canvas(), "turn_banner");
    StepSeconds(2);
    EXPECT_FALSE(label->isVisible());
}

TEST_F(HudPanelsScreenTest, AHoverOnAHudButtonShowsItsHintBesideThePointer) {
    // The heads-up display a party shows.
    ui->ShowHUD();
    QPushButton* bank = ui->hud()->bankButton();
    HintBubble* hint = ui->gameObject()->addComponent<HintBubble>();
    hint->title = "Банк";
    hint->description = "Кредиты и вклады: деньги под проценты, и проценты за деньги.";
    hint->Attach(bank);
    StepFrames(1);
    // The pointer is parked in the corner first, so that the next move really enters the button.
    QTest::mouseMove(&canvas(), QPoint(5, 5));
    QTest::mouseMove(bank, bank->rect().center());
    // The hover is registered by the move itself; the bubble is given 2.5 more seconds to appear.
    ASSERT_TRUE(HintBubble::hover());
    StepSeconds(2.5);
    QWidget* bubble = HintBubble::bubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->isVisible());
    // The description is long on purpose: it has to wrap within 320 pixels instead of widening the
    // bubble.
    EXPECT_LE(bubble->width(), 320);
    EXPECT_TRUE(canvas().rect().contains(bubble->geometry()));
    SaveScreenshot(canvas(), "hint_bubble");
    // Pressing the button must dismiss the hint even though the pointer stays on it.
    QTest::mousePress(bank, Qt::LeftButton, {}, bank->rect().center());
    QTest::mouseRelease(bank, Qt::LeftButton, {}, bank->rect().center());
    StepSeconds(1);
    EXPECT_FALSE(bubble->isVisible());
}

TEST_F(HudPanelsScreenTest, TheNamesDialogIsTypedIntoAndClosedWithDone) {
    // Collects what the callback delivers, so a second call would show up as a second entry.
    std::vector<std::vector<std::string>> answers;
    ui->ShowNameForCards(2, [&answers](const std::vector<std::string>& names) { answers.push_back(names); });
    StepSeconds(0.6);
    NameForCardsWidget* face = ui->nameForCardsView->face();
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->isVisible());
    // isVisibleTo asks about the field's own hidden state relative to the dialog. Two names were
    // requested, so the third field is hidden.
    EXPECT_FALSE(face->field(2)->isVisibleTo(face));
    EXPECT_FALSE(face->doneButton()->isEnabled());
    QTest::keyClicks(face->field(0), " Peter");
    EXPECT_EQ(face->field(0)->text(), "Peter") << "a leading blank is refused";
    EXPECT_FALSE(face->doneButton()->isEnabled()) << "the second field is still empty";
    // The blank typed after the name does not hold back the done button, and it is trimmed from
    // the answer below.
    QTest::keyClicks(face->field(1), "Anna ");
    EXPECT_TRUE(face->doneButton()->isEnabled());
    SaveScreenshot(canvas(), "names_dialog");
    QTest::mouseClick(face->doneButton(), Qt::LeftButton);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], (std::vector<std::string>{"Peter", "Anna"}));
    StepSeconds(0.6);
    EXPECT_FALSE(face->isVisible());
}

}  // namespace
