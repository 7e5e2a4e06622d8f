/*
 * Sends mouse events to the character editor's named widgets and checks what follows: which
 * windows are on, which cards are held, and whether the points and hours left agree with a fresh
 * recomputation. Find looks a widget up, Click presses it and steps frames so that the result can
 * be read, and Shoot photographs the window at several sizes. The walk through the pages depends
 * on its order, since a button can be clicked just while its page or picker is showing. A few
 * cases call the editor's handlers directly to reach a state quickly.
 */
#include "support/screens/ScreenFixture.h"
#include "support/screens/Screenshots.h"

#include "cards/CardsDeck.h"
#include "config/SettingsManager.h"
#include "editor/CardSelectView.h"
#include "editor/CardsSelectorView.h"
#include "editor/CharacterEditorSettings.h"
#include "editor/CreateCharacterView.h"
#include "editor/CustomCharacterData.h"
#include "editor/EditorRulesCheck.h"
#include "editor/EducationSelectView.h"
#include "editor/MultiToggle.h"
#include "ui/DialogCustom.h"
#include "ui/NotificationView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

// The editor's windows on the packaged rules and cards, driven through their widgets.
class EditorWindowsTest : public ScreenFixture {
protected:
    // Looks the widget up by object name and type, a push button unless told otherwise. A miss
    // fails the test but still returns null, which Click then catches.
    template <class W = QPushButton>
    W* Find(BaseView& view, const char* name) {
        W* widget = view.root()->findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // The assertions here leave Click alone and not the calling test, so a failed click is
    // followed by the caller's next lines.
    void Click(QWidget* widget) {
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(widget->isVisible()) << widget->objectName().toStdString();
        // A check box takes a click on its box, at its left.
        const QPoint at = qobject_cast<QCheckBox*>(widget) ? QPoint(8, widget->height() / 2) : widget->rect().center();
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        // Handlers may change windows and counts, so two frames pass before the caller reads them.
        StepFrames(2);
    }
    // Takes one picture per size, named like Editor_PageOne_1024x600. Time is stepped after each
    // resize so that the layout can settle first.
    void Shoot(const std::string& name) {
        for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1024, 600}, {1280, 720}, {1920, 1080}}) {
            SetScreenSize(width, height);
            StepSeconds(0.6);
            EXPECT_TRUE(SaveScreenshot(canvas(), name + "_" + std::to_string(width) + "x" + std::to_string(height)));
        }
        // Later clicks in the same test work on the 1280x720 layout again, whatever size was
        // photographed last.
        SetScreenSize(1280, 720);
    }
    CreateCharacterView& editor() { return *ui->createCharacterView; }
};

TEST_F(EditorWindowsTest, ThePackagedRulesPassTheirCheck) {
    const std::optional<CharacterEditorSettings> rules = CharacterEditorSettings::LoadForEditor();
    // The optional is dereferenced below, so a failed load has to end the test here.
    ASSERT_TRUE(rules);
    // Comparing with an empty list, not just testing for emptiness, makes a failure print the
    // problems found.
    EXPECT_EQ(EditorRulesCheck::Problems(*rules), std::vector<std::string>{});
}

TEST_F(EditorWindowsTest, ThePagesAreWalkedAndEditedThroughTheirControls) {
    ui->ShowCreateCharacter(nullptr);
    StepSeconds(0.6);
    ASSERT_TRUE(editor().isOn());
    Shoot("Editor_PageOne");
    const int32_t start = editor().pointsLeft();
    Click(Find<QCheckBox>(editor(), "Family"));
    EXPECT_TRUE(CustomCharacterData::HasCard("супруг"));
    // The running count changes with each edit, so it is held against a count made afresh; a
    // missed refund or a double charge would part the two.
    EXPECT_EQ(editor().pointsLeft(), editor().RecomputedPoints());
    Click(Find(editor(), "Child2"));
    EXPECT_EQ(editor().pageOne().childCount(), 2);
    Click(Find(editor(), "CashNext"));
    EXPECT_NE(editor().pointsLeft(), start);
    EXPECT_EQ(editor().pointsLeft(), editor().RecomputedPoints());
    EXPECT_EQ(editor().hoursLeft(), editor().RecomputedHours());

    Click(Find(editor(), "CareerButton"));
    ASSERT_TRUE(ui->cardsSelectorView->isOn());
    StepSeconds(0.6);
    Shoot("Editor_CareerPicker");
    // The second row is double-clicked, which picks and closes in one gesture. The expected card
    // is read from the row itself, so the case does not depend on which cards the deck holds.
    CardSelectView* row = ui->cardsSelectorView->rows().at(1);
    QTest::mouseDClick(row, Qt::LeftButton);
    StepSeconds(0.6);
    EXPECT_FALSE(ui->cardsSelectorView->isOn());
    EXPECT_EQ(CustomCharacterData::Work(), row->card());
    EXPECT_EQ(editor().pointsLeft(), editor().RecomputedPoints());

    Click(Find(editor(), "NextButton"));
    EXPECT_EQ(editor().currentPage(), 1);
    Click(Find<QCheckBox>(editor(), "Economic"));
    EXPECT_TRUE(CustomCharacterData::HasCard("экономическое"));
    // Economic is already checked, so this makes two kinds of education, and the next line expects
    // a third to be barred.
    Click(Find<QCheckBox>(editor(), "Technical"));
    EXPECT_FALSE(Find<QCheckBox>(editor(), "Humanitarian")->isEnabled());
    Shoot("Editor_PageTwo");

    Click(Find(editor(), "NextButton"));
    EXPECT_EQ(editor().currentPage(), 2);
    Click(Find(editor(), "AddBadHabit"));
    ASSERT_TRUE(ui->cardsSelectorView->isOn());
    StepSeconds(0.6);
    Shoot("Editor_HabitPickerWithHeaders");
    // No row is clicked beforehand; the button alone must close the picker and release the editor,
    // which is blocked while a picker is open.
    Click(Find(*ui->cardsSelectorView, "SelectButton"));
    StepSeconds(0.6);
    EXPECT_FALSE(editor().blocked());
    Shoot("Editor_PageThree");
    EXPECT_EQ(editor().pointsLeft(), editor().RecomputedPoints());
    EXPECT_EQ(editor().hoursLeft(), editor().RecomputedHours());
}

TEST_F(EditorWindowsTest, AnOverspentBudgetShowsItsNotice) {
    ui->ShowCreateCharacter(nullptr);
    editor().OnDifficultSelected(2);
    editor().OnAgeChanged(18);
    Click(Find<QCheckBox>(editor(), "Family"));
    // The argument is an index into the cash list, so size minus one picks its last entry.
    // Together with the family card this is meant to push the points below zero.
    editor().pageOne().OnMoneyChanged(static_cast<int32_t>(editor().pageOne().cashValues().size()) - 1);
    // Two steps lead from the first page to the third, where the name field and the done button
    // can be used.
    editor().NextTab();
    editor().NextTab();
    Find<QLineEdit>(editor(), "Name")->setText("Анна");
    Click(Find(editor(), "DoneButton"));
    // The notice proves nothing unless the budget is really overspent, so that is established
    // first.
    ASSERT_LT(editor().pointsLeft(), 0);
    StepSeconds(0.6);
    EXPECT_TRUE(ui->newNotificationView->isOn());
    Shoot("Editor_BudgetError");
}

TEST_F(EditorWindowsTest, TheKindPickerStartsAllOffKeepsOneOnAndAnswersWithIt) {
    EducationSelectView& picker = *ui->educationSelectView;
    std::vector<std::string> answer;
    picker.Closed = [&](const std::vector<std::string>& kinds) { answer = kinds; };
    picker.Show();
    StepSeconds(0.6);
    // With no kind chosen there is nothing to answer with, so the picker cannot be finished yet.
    EXPECT_FALSE(picker.doneButton()->isEnabled());
    Click(picker.toggle(0));
    // Turning the third toggle on must turn the first off, leaving one kind chosen.
    Click(picker.toggle(2));
    EXPECT_FALSE(picker.toggle(0)->IsOn());
    EXPECT_TRUE(picker.toggle(2)->IsOn());
    EXPECT_TRUE(picker.doneButton()->isEnabled());
    Shoot("Editor_EducationKindPicker");
    Click(picker.doneButton());
    EXPECT_EQ(answer, std::vector<std::string>{"humanitarian"});
    StepSeconds(0.6);
    // Showing the picker a second time must forget the earlier choice, which also disables the
    // done button again.
    picker.Show();
    EXPECT_FALSE(picker.toggle(2)->IsOn());
    EXPECT_FALSE(picker.doneButton()->isEnabled());
}

TEST_F(EditorWindowsTest, APickerRowSelectsOnAClickAndScrollsItsListOnADragAndTheWheel) {
    ui->ShowCardsSelector(CardsDeck::instance()->workCards, {}, nullptr, 0, CharacterEditorViewMode::Points);
    StepSeconds(0.6);
    CardsSelectorView& picker = *ui->cardsSelectorView;
    // Row 2 is used below, so at least three rows are needed.
    ASSERT_GE(picker.rows().size(), 3u);
    CardSelectView* row = picker.rows().at(2);
    QTest::mouseClick(row, Qt::LeftButton);
    EXPECT_EQ(picker.selectedCard(), row->card());
    EXPECT_TRUE(row->selected());
    EXPECT_FALSE(picker.rows().at(0)->selected());
    auto* scroll = picker.root()->findChild<QScrollArea*>("CardsScroll");
    ASSERT_NE(scroll, nullptr);
    // A list that fits its viewport could not scroll, and the drag and wheel checks would then
    // fail for the wrong reason.
    ASSERT_GT(scroll->verticalScrollBar()->maximum(), 0);
    CardSelectView* first = picker.rows().at(0);
    QTest::mousePress(first, Qt::LeftButton, {}, QPoint(20, 20));
    // The event is built by hand with the left button among those held, so the row sees a drag.
    // The pointer goes from y 20 to y 0, and pulling the content up raises the scroll bar's value.
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 0), first->mapToGlobal(QPointF(20, 0)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(first, &move);
    QTest::mouseRelease(first, Qt::LeftButton, {}, QPoint(20, 0));
    EXPECT_GT(scroll->verticalScrollBar()->value(), 0);
    // The drag began and ended on row 0, yet row 2 stays selected: a press that turned into a drag
    // must not count as a click.
    EXPECT_EQ(picker.selectedCard(), row->card());
    const int dragged = scroll->verticalScrollBar()->value();
    // An angle of -120 is one notch of a common wheel turned towards the user, which scrolls down.
    // It is sent to the row, so the row has to let the list have it.
    QWheelEvent wheel(QPointF(20, 20), first->mapToGlobal(QPointF(20, 20)), {}, QPoint(0, -120), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(first, &wheel);
    EXPECT_GT(scroll->verticalScrollBar()->value(), dragged);
}

}  // namespace
