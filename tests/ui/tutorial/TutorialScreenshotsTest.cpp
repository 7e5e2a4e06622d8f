/*
 * Stages the tutorial's pointer, popup, drag demonstration and loan marks at several window sizes,
 * checks their placement and saves a picture of each scene. The tests resize first, then place or
 * open things, step the clock past the animations, check, and only then take the picture. Windows
 * and demonstrations are closed at the end of a round where the next size opens them again. File
 * names carry the size, so that one round does not overwrite another.
 */
#include "support/screens/Screenshots.h"
#include "ui/BalanceView.h"
#include "ui/turn/BankView.h"
#include "ui/turn/EventView.h"
#include "ui/turn/LoanNewView.h"
#include "ui/tutorial/TutorialDrag.h"
#include "ui/tutorial/TutorialFixture.h"
#include "ui/tutorial/TutorialGuide.h"
#include "ui/tutorial/TutorialPointer.h"
#include "ui/tutorial/TutorialPopup.h"

#include <QApplication>
#include <QSlider>

#include <utility>

namespace {

using C = TutorialControl;
using TutorialScreenshotsTest = TutorialFixture;

TEST_F(TutorialScreenshotsTest, ThePointerOnTheDiceWithItsPopupAndADemonstrationMidDragAtEverySize) {
    // The dice of the heads-up display the tutorial's party shows.
    ui->ShowHUD();
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1024, 600}, {1280, 720}, {1920, 1080}}) {
        SetScreenSize(width, height);
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        TutorialGuide::instance()->popup()->setupPopup(13);
        TutorialGuide::instance()->highlight()->SetPointerPosition(Control(C::diceButton));
        // The pointer stops growing within 0.325 seconds, so by now it has its full form and is
        // pulsing.
        StepSeconds(0.8);
        EXPECT_TRUE(TutorialGuide::instance()->popup()->widget()->isVisible());
        EXPECT_TRUE(canvas().rect().contains(TutorialGuide::instance()->popup()->widget()->geometry()));
        EXPECT_TRUE(TutorialGuide::instance()->highlight()->widget()->isVisible());
        // Lets Qt deliver pending layout and paint events before the canvas is captured.
        QApplication::processEvents();
        SaveScreenshot(canvas(), "tutorial_pointer_" + size);
        TutorialGuide::instance()->highlight()->HidePointer();

        At(44);
        TutorialGuide::instance()->popup()->setupPopup(44);
        TutorialGuide::instance()->draggy()->dragFromTo(Control(C::logBank)->button(),
                                                        Control(C::statExpenses)->button(), 44);
        // A second and a half in, the underlay is between the row and the tab, which is the moment
        // the picture is meant to show.
        StepSeconds(1.5);
        EXPECT_TRUE(TutorialGuide::instance()->draggy()->underlay()->isVisible());
        QApplication::processEvents();
        SaveScreenshot(canvas(), "tutorial_demonstration_" + size);
        // Leaving step 44 makes the demonstration stop at its next check; the wait gives it time
        // to do so before the next size begins.
        At(45);
        StepSeconds(3);
    }
}

// Placed again as the window changes size under it: from the largest size to the smallest, where
// the middle of the window lies under the sheet's tabs, and back; glided aside as the offered
// card's step does, at the smallest size too.
TEST_F(TutorialScreenshotsTest, TheBubbleStaysInTheWindowAndClearOfTheBalanceSheetThroughResizes) {
    StartTutorialParty();
    StepSeconds(1);
    TutorialPopup* popup = TutorialGuide::instance()->popup();
    // The popup is set up once, outside the loop, so later sizes test that an open bubble is moved
    // along with the window, not that a new one is placed well.
    popup->setupPopup(13);
    const struct {
        int width;
        int height;
        float glide;
    } cases[] = {{1920, 1080, 0}, {1024, 600, 0}, {1280, 720, 0}, {1024, 600, 50}};
    for (const auto& [width, height, glide] : cases) {
        SetScreenSize(width, height);
        // Only the last case glides. The glide takes 0.5 seconds, and the wait of 0.6 below
        // outlasts it.
        if (glide != 0)
            popup->GlideAside(glide, 0.5);
        StepSeconds(0.6);
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(size + (glide != 0 ? " glided aside" : ""));
        const QWidget* sheet = ui->balanceView->root();
        // A missing or hidden sheet would make the overlap check below meaningless, so the test
        // stops here in that case.
        ASSERT_TRUE(sheet && sheet->isVisible());
        // Both rectangles are mapped to the canvas, since positions relative to different parents
        // could not be compared.
        const QRect bubble(popup->widget()->mapTo(&canvas(), QPoint()), popup->widget()->size());
        const QRect sheetArea(sheet->mapTo(&canvas(), QPoint()), sheet->size());
        EXPECT_TRUE(canvas().rect().contains(bubble));
        EXPECT_FALSE(bubble.intersects(sheetArea))
            << "the bubble at " << bubble.x() << "," << bubble.y() << " " << bubble.width() << "x" << bubble.height()
            << ", the sheet from x " << sheetArea.x();
        QApplication::processEvents();
        // The size 1024x600 occurs twice in the cases; the suffix keeps the second picture from
        // replacing the first.
        SaveScreenshot(canvas(), "tutorial_bubble_" + size + (glide != 0 ? "_aside" : ""));
    }
}

TEST_F(TutorialScreenshotsTest, EachLoanMarkSitsOnItsControlOfTheBankAtEverySize) {
    StartTutorialParty();
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1024, 600}, {1280, 720}, {1920, 1080}}) {
        SetScreenSize(width, height);
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        // The bank opened from the tutorial's house offer, as at its loan step.
        ui->ShowEvent(CardsDeck::instance()->GetCardByID("деревенский дом"));
        StepSeconds(0.6);
        ui->ShowBank(nullptr, ui->eventView);
        StepSeconds(0.6);
        ASSERT_TRUE(ui->bankView->isOn());
        // The sliders are fetched after the bank has opened and again for each size, because the
        // marks below take their limits and target widgets from them.
        LoanNewView& loan = *ui->bankView->loanNewView();
        // The smallest sum asks for more, a longer term asks for seven years, then the checkout.
        const struct {
            int sum;
            int years;
            QWidget* target;
            const char* name;
        } marks[] = {{loan.sumSlider()->minimum(), loan.yearsSlider()->maximum(), loan.sumSlider(), "sum"},
                     {loan.sumSlider()->maximum(), loan.yearsSlider()->maximum(), loan.yearsSlider(), "years"},
                     {loan.sumSlider()->maximum(), 7, loan.findChild<QWidget*>("bankTakeCredit"), "checkout"}};
        for (const auto& mark : marks) {
            // The mark follows the slider values. In the first case the sum is too small and the
            // term is at its maximum, yet the mark goes to the sum, so the sum comes before the
            // years. With the sum at its maximum the mark moves to the years, and at 7 years to
            // the checkout button.
            loan.sumSlider()->setValue(mark.sum);
            loan.yearsSlider()->setValue(mark.years);
            StepSeconds(1.2);
            EXPECT_EQ(TutorialGuide::instance()->highlight()->target(), mark.target) << mark.name << " " << size;
            EXPECT_TRUE(TutorialGuide::instance()->highlight()->widget()->isVisible()) << mark.name << " " << size;
            QApplication::processEvents();
            SaveScreenshot(canvas(), std::string("tutorial_loanMark_") + mark.name + "_" + size);
        }
        // Both windows are closed so that the next size opens the offer and the bank afresh.
        ui->bankView->Hide();
        ui->eventView->Hide();
        StepSeconds(0.6);
    }
}

}  // namespace
