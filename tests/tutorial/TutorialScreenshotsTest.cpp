/*
 * Saves two pictures of the tutorial at each of three screen sizes: the pointer on the dice with
 * its popup, and a drag demonstration halfway through. The visibility and bounds checks come
 * before each picture, and each scene is cleared away before the next one is set up.
 */
#include "tutorial/TutorialFixture.h"
#include "support/Screenshots.h"
#include "tutorial/TutorialDrag.h"
#include "tutorial/TutorialPointer.h"
#include "tutorial/TutorialPopup.h"

#include <QApplication>

#include <utility>

namespace {

using C = TutorialControl;
using TutorialScreenshotsTest = TutorialFixture;

TEST_F(TutorialScreenshotsTest, ThePointerOnTheDiceWithItsPopupAndADemonstrationMidDragAtEverySize) {
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1024, 600}, {1280, 720}, {1920, 1080}}) {
        SetScreenSize(width, height);
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        tutorial->popup()->setupPopup(13);
        tutorial->highlight()->SetPointerPosition(Control(C::diceButton));
        StepSeconds(0.8);
        EXPECT_TRUE(tutorial->popup()->widget()->isVisible());
        EXPECT_TRUE(canvas().rect().contains(tutorial->popup()->widget()->geometry()));
        EXPECT_TRUE(tutorial->highlight()->widget()->isVisible());
        // Delivers the pending Qt layout and paint events, so that the picture shows the current
        // state.
        QApplication::processEvents();
    SaveScreenshot(canvas(), "tutorial_pointer_" + size);
        tutorial->highlight()->HidePointer();

        At(44);
        tutorial->popup()->setupPopup(44);
        tutorial->draggy()->dragFromTo(Control(C::logBank)->button(), Control(C::statExpenses)->button(), 44);
        // Stops while the demonstration is still running; its underlay is visible only for that
        // time.
        StepSeconds(1.5);
        EXPECT_TRUE(tutorial->draggy()->underlay()->isVisible());
        QApplication::processEvents();
    SaveScreenshot(canvas(), "tutorial_demonstration_" + size);
        // Moves past the demonstrated step and lets time run, so that nothing of it is left in the
        // next size's first picture.
        At(45);
        StepSeconds(3);
    }
}

}  // namespace
