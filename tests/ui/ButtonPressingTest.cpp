/*
 * Checks how a button's icon rises while the button is held, comes back on release, and stays put
 * when the button is off or the movement is turned off. The fixture builds a fresh window with one
 * button and a label inside it; tests attach the pressing component, drive it with simulated mouse
 * events or direct pointer calls, and read back its raise and the label's position. A table-driven
 * suite then combines the switches that decide whether the button can be used.
 */
#include "ui/ButtonPressing.h"

#include "engine/Debug.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

class ButtonPressingTest : public testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        window->resize(300, 200);
        button = new QPushButton("OK", window.get());
        button->setGeometry(10, 10, 120, 40);
        // The label is a child of the button, so its position is relative to the button and (5,
        // 10) is its place at rest.
        icon = new QLabel("*", button);
        icon->move(5, 10);
        window->show();
    }
    // Owns the button and the label through Qt parenting; the two raw pointers below are valid as
    // long as this window lives.
    std::unique_ptr<QWidget> window;
    QPushButton* button = nullptr;
    QLabel* icon = nullptr;
};

TEST_F(ButtonPressingTest, APressRaisesTheContentsAndTheReleasePutsThemBackAtRest) {
    ButtonPressing* pressing = ButtonPressing::Attach(button);
    ASSERT_NE(pressing, nullptr);
    // Attaching again gives back the same component, so two callers cannot raise the contents
    // twice.
    EXPECT_EQ(ButtonPressing::Attach(button), pressing);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_EQ(pressing->contentRaise(), ButtonPressing::kIconPressedOffset);
    // Qt's y grows downward, so going from 10 to 8 is a rise of 2 pixels.
    EXPECT_EQ(icon->pos(), QPoint(5, 8));
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_EQ(pressing->contentRaise(), 0);
    EXPECT_EQ(icon->pos(), QPoint(5, 10));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonPressingTest, APressAloneTwiceThenAFullPressEndsAtRest) {
    ButtonPressing* pressing = ButtonPressing::Attach(button);
    pressing->OnPointerDown();
    // A second press without a release must not add up: y stays 8 and does not become 6.
    pressing->OnPointerDown();
    EXPECT_EQ(icon->pos(), QPoint(5, 8));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(icon->pos(), QPoint(5, 10));
}

TEST_F(ButtonPressingTest, AButtonThatIsOffNeitherMovesNorClicks) {
    ButtonPressing* pressing = ButtonPressing::Attach(button);
    pressing->toggleInteractable(false);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    QTest::mouseClick(button, Qt::LeftButton);
    // Qt drops mouse events for a disabled widget, so the direct call is what tests the
    // component's own refusal.
    pressing->OnPointerDown();
    EXPECT_EQ(pressing->contentRaise(), 0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonPressingTest, ARaisedButtonTurnedOffKeepsItsContentsUntilItShowsAgain) {
    ButtonPressing* pressing = ButtonPressing::Attach(button);
    pressing->OnPointerDown();
    pressing->toggleInteractable(false);
    // A release is ignored while the button is off, so the contents stay raised until the hide and
    // show put them back.
    pressing->OnPointerUp();
    EXPECT_EQ(pressing->contentRaise(), ButtonPressing::kIconPressedOffset);
    button->hide();
    button->show();
    EXPECT_EQ(pressing->contentRaise(), 0);
    EXPECT_EQ(icon->pos(), QPoint(5, 10));
}

TEST_F(ButtonPressingTest, WithoutPressContentDownAPressMovesNothing) {
    ButtonPressing* pressing = ButtonPressing::Attach(button);
    pressing->pressContentDown = false;
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_EQ(icon->pos(), QPoint(5, 10));
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_EQ(icon->pos(), QPoint(5, 10));
}

struct SwitchCase {
    bool builtEnabled;
    bool forceDisabled;
    bool forceEnabledAfter;
    bool toggle;
    bool interactable;
};

class ButtonPressingSwitches : public ButtonPressingTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(ButtonPressingSwitches, TheSwitchesRestoreTheBuiltStateAndTheForcedOnesWin) {
    const SwitchCase c = GetParam();
    // Set before attaching, because the enabled state found then is the one the switches go back
    // to: a button built disabled stays off after toggleInteractable(true).
    button->setEnabled(c.builtEnabled);
    ButtonPressing* pressing = ButtonPressing::Attach(button);
    if (c.forceDisabled)
        pressing->ForceDisable();
    if (c.forceEnabledAfter)
        pressing->ForceEnable();
    // Comes last to show that forcing wins: with {true, true, false, true} the toggle asks for on,
    // yet the button stays off.
    pressing->toggleInteractable(c.toggle);
    EXPECT_EQ(pressing->IsInteractable(), c.interactable);
    EXPECT_EQ(button->isEnabled(), c.interactable);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonPressingSwitches,
    testing::Values(SwitchCase{true, false, false, true, true}, SwitchCase{true, false, false, false, false},
                    SwitchCase{false, false, false, true, false}, SwitchCase{true, true, false, true, false},
                    SwitchCase{true, true, true, true, true}, SwitchCase{false, true, true, false, false},
                    SwitchCase{false, false, true, true, false}));

TEST(ButtonPressingWithoutButton, AttachingNothingLogsAndGivesNothing) {
    Debug::Capture capture;
    EXPECT_EQ(ButtonPressing::Attach(nullptr), nullptr);
    EXPECT_TRUE(capture.contains("no button"));
}

}  // namespace
