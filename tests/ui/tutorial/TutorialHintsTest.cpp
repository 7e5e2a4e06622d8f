/*
 * Runs the tutorial's pointer and its drag demonstration on stepped time and checks what the
 * player would see of them. The tests take the shared widgets from TutorialGuide, start them on
 * controls of the fixture's interface, step the clock and read back parent, size, colour, opacity
 * or scale. A demonstration is tied to a step id, so At sets that step before dragFromTo starts
 * it, and moving to another step ends it. Mouse input goes in through InputRecord, and a frame has
 * to be stepped before its effect is read.
 */
#include "ui/InputRecord.h"
#include "ui/turn/EventView.h"
#include "ui/tutorial/TutorialDrag.h"
#include "ui/tutorial/TutorialFixture.h"
#include "ui/tutorial/TutorialGuide.h"
#include "ui/tutorial/TutorialPointer.h"

namespace {

using C = TutorialControl;
using TutorialHintsTest = TutorialFixture;

TEST_F(TutorialHintsTest, ThePointerGrowsOnItsTargetPulsesAndHidingLeavesNoTweenRunning) {
    TutorialPointer* pointer = TutorialGuide::instance()->highlight();
    QWidget* dice = Control(C::diceButton)->button();
    pointer->SetPointerPosition(Control(C::diceButton));
    EXPECT_EQ(pointer->widget()->parentWidget(), dice);
    EXPECT_TRUE(pointer->widget()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(pointer->isGrowing());
    StepSeconds(0.325);
    EXPECT_FALSE(pointer->isGrowing());
    EXPECT_TRUE(pointer->isPulsing());
    EXPECT_NEAR(pointer->size().width(), TutorialPointer::kOriginalSize.width() * 0.7, 8);
    // Half a minute shows that the pulse repeats and does not run out by itself.
    StepSeconds(30);
    EXPECT_TRUE(pointer->isPulsing());
    EXPECT_NE(pointer->color(), TutorialPointer::kIdleColor);
    pointer->HidePointer();
    EXPECT_FALSE(pointer->isGrowing());
    EXPECT_FALSE(pointer->isPulsing());
    EXPECT_EQ(pointer->widget()->parentWidget(), UIManager::canvas(ScreenLayer::Guide));
    // Colour and size are sampled right after hiding and compared a second later; a tween still
    // running would change one of them.
    const QColor colour = pointer->color();
    const QSizeF size = pointer->size();
    StepSeconds(1);
    EXPECT_EQ(pointer->color(), colour);
    EXPECT_EQ(pointer->size(), size);
    EXPECT_EQ(size, QSizeF(0, 0));
}

TEST_F(TutorialHintsTest, ThePointerOnAHiddenControlIsNotSeen) {
    TutorialPointer* pointer = TutorialGuide::instance()->highlight();
    // The pointer becomes a child of its target, and Qt does not show a child whose ancestor is
    // hidden, so the closed window keeps it out of sight.
    pointer->SetPointerPosition(Control(C::cardEventOkay));
    StepSeconds(0.5);
    EXPECT_FALSE(ui->eventView->isOn());
    EXPECT_FALSE(pointer->widget()->isVisible());
}

TEST_F(TutorialHintsTest, TheDemonstrationCarriesTheUnderlayFromTheRowToTheTabInOneCycle) {
    At(44);
    TutorialDrag* drag = TutorialGuide::instance()->draggy();
    QWidget* from = Control(C::logBank)->button();
    QWidget* to = Control(C::statExpenses)->button();
    drag->dragFromTo(from, to, 44);
    const QPointF start = drag->underlayPosition();
    StepSeconds(0.25);
    EXPECT_EQ(drag->handAlpha(), 1.0f);
    // At 0.75 seconds the hand has shrunk to its pressed size, but the underlay has not left the
    // row yet: the carry starts only after the press.
    StepSeconds(0.5);
    EXPECT_EQ(drag->handScale(), 0.2f);
    EXPECT_EQ(drag->underlayPosition(), start);
    StepSeconds(0.75);
    // Halfway through the carry.
    const QPointF middle = drag->underlayPosition();
    EXPECT_NE(middle, start);
    StepSeconds(0.8);
    const QPointF end = drag->underlayPosition();
    // Comparing distances from the start proves progress between 1.5 and 2.3 seconds without
    // fixing pixel positions.
    EXPECT_GT(QLineF(start, end).length(), QLineF(start, middle).length());
    StepSeconds(0.75);
    EXPECT_EQ(drag->handAlpha(), 0.0f);
    EXPECT_TRUE(drag->isDemonstrating());
    // The step moves on: the demonstration ends at its next check.
    At(45);
    StepSeconds(3.5);
    EXPECT_FALSE(drag->isDemonstrating());
}

TEST_F(TutorialHintsTest, AHeldButtonHidesTheDemonstrationWhileAnotherWindowsFadeRunsToItsEnd) {
    At(44);
    TutorialDrag* drag = TutorialGuide::instance()->draggy();
    drag->dragFromTo(Control(C::logBank)->button(), Control(C::statExpenses)->button(), 44);
    StepSeconds(0.5);
    ui->eventView->Show();
    StepFrames(2);
    InputRecord::Current().MousePressed(0);
    StepFrames(1);
    // One frame of the held button is enough to bring the scale to 0. The event window's fade,
    // begun two frames before the press, must stay partway: hiding the demonstration may not
    // finish tweens that belong to others.
    EXPECT_EQ(drag->scale(), 0.0f);
    EXPECT_LT(ui->eventView->alpha(), 1.0f);
    EXPECT_GT(ui->eventView->alpha(), 0.0f);
    StepFrames(4);
    EXPECT_LT(ui->eventView->alpha(), 1.0f);
    StepSeconds(0.5);
    EXPECT_EQ(ui->eventView->alpha(), 1.0f);
    // Let go: the next check starts the demonstration again while the step lasts.
    InputRecord::Current().MouseReleased(0);
    StepSeconds(3.5);
    EXPECT_EQ(drag->scale(), 1.0f);
    EXPECT_TRUE(drag->isDemonstrating());
}

TEST_F(TutorialHintsTest, OutsideADemonstrationAHeldButtonTouchesNothing) {
    // No demonstration was started here, so the press may neither hurry this fade nor change the
    // drag's scale.
    ui->eventView->Show();
    StepFrames(2);
    InputRecord::Current().MousePressed(0);
    StepFrames(1);
    EXPECT_LT(ui->eventView->alpha(), 0.5f);
    EXPECT_EQ(TutorialGuide::instance()->draggy()->scale(), 1.0f);
    InputRecord::Current().MouseReleased(0);
}

}  // namespace
