/*
 * Tests the hint bubble that hovered widgets share. The fixture hands one bubble, its two labels
 * and its fader to HintBubble's static state, and each test makes hints that drive it. Pointer
 * calls start or end the hover, and stepping the scene moves the shared timer until the bubble
 * shows at 2 s. Because that state is static, a test that starts over has to reset it and set the
 * bubble again.
 */
#include "ui/HintBubble.h"

#include "config/Localization.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "ui/FadeInOut.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <vector>

namespace {

constexpr double FrameSeconds = 1.0 / 40.0;

class HintBubbleTest : public testing::Test {
protected:
    // Builds the bubble afresh for each test and registers it, so HintBubble's static pointers
    // refer to this fixture's widgets. The fader's object starts inactive, which is how the tests
    // tell that nothing is shown yet.
    void SetUp() override {
        canvas.resize(800, 600);
        bubble = new QWidget(&canvas);
        auto* layout = new QVBoxLayout(bubble);
        title = new QLabel(bubble);
        description = new QLabel(bubble);
        layout->addWidget(title);
        layout->addWidget(description);
        GameObject* bubbleObject = Scene::current().createObject("HintBubble");
        fader = bubbleObject->addComponent<FadeInOut>();
        bubbleObject->setActive(false);
        HintBubble::SetBubble(bubble, title, description, fader);
    }
    HintBubble* Hint(const std::string& name, const std::string& hintTitle, const std::string& hintDescription = {}) {
        HintBubble* hint = Scene::current().createObject(name)->addComponent<HintBubble>();
        hint->title = hintTitle;
        hint->description = hintDescription;
        return hint;
    }
    // Steps whole frames of 0.025 s, so 1 s is 40 steps. The 1e-9 slack keeps rounding in the
    // running sum from adding one step too many.
    static void Seconds(double seconds) {
        for (double done = 0; done < seconds - 1e-9; done += FrameSeconds)
            Scene::current().step(FrameSeconds);
    }

    // Owns the bubble and, through it, both labels as Qt children, so the raw pointers below need
    // no delete.
    QWidget canvas;
    QWidget* bubble = nullptr;
    QLabel* title = nullptr;
    QLabel* description = nullptr;
    FadeInOut* fader = nullptr;
};

// With 30 hints on, a timer advanced by each of them would run 30 times too fast, so the same
// timings are checked for 1 hint and for 30.
TEST_F(HintBubbleTest, TheDelayStepsOncePerFrameHoweverManyHintsAreOn) {
    for (int count : {1, 30}) {
        SCOPED_TRACE(count);
        std::vector<HintBubble*> hints;
        for (int i = 0; i < count; ++i)
            hints.push_back(Hint("Button" + std::to_string(i), "Bank"));
        Seconds(FrameSeconds);
        hints[0]->OnPointerEnter(QPointF(100, 100));
        Seconds(1);
        EXPECT_NEAR(HintBubble::timer(), 1, 1e-4);
        EXPECT_FALSE(fader->gameObject()->isActive());
        // Brings the total to 2.05 s, just past the 2 s delay.
        Seconds(1.05);
        EXPECT_TRUE(HintBubble::isOn()) << "shown once the pointer has rested 2 s";
        EXPECT_EQ(title->text(), "Bank");
        EXPECT_FALSE(description->isVisibleTo(bubble)) << "an empty description is not shown";
        // After leaving, the timer runs back down at the same pace.
        hints[0]->OnPointerExit();
        // The timer stops at 2 and does not keep the extra 0.05 s: half a second later it reads
        // 1.5, not 1.55.
        Seconds(0.5);
        EXPECT_NEAR(HintBubble::timer(), 1.5, 1e-4);
        for (HintBubble* hint : hints)
            hint->gameObject()->destroy();
        Seconds(FrameSeconds);
        // The next round needs a clean start: the old hints are gone, the static state is reset,
        // the fader's object is off again and the bubble is set anew.
        HintBubble::Reset();
        fader->gameObject()->setActive(false);
        HintBubble::SetBubble(bubble, title, description, fader);
    }
}

TEST_F(HintBubbleTest, OnlyTheHoveredWidgetSwitchingOffTakesTheBubbleAwayAtOnce) {
    HintBubble* hovered = Hint("Hovered", "Stock");
    HintBubble* other = Hint("Other", "Bank");
    Seconds(FrameSeconds);
    hovered->OnPointerEnter(QPointF(100, 100));
    Seconds(2.1);
    ASSERT_TRUE(HintBubble::isOn());
    other->gameObject()->setActive(false);
    Seconds(FrameSeconds);
    EXPECT_TRUE(HintBubble::hover());
    EXPECT_TRUE(HintBubble::isOn());
    // No frame is stepped after this, so the hover and the bubble must end within setActive
    // itself, not at a later update.
    hovered->gameObject()->setActive(false);
    EXPECT_FALSE(HintBubble::hover());
    EXPECT_FALSE(fader->gameObject()->isActive()) << "no fade";
}

// A lone "#" and text without a leading "#" come back unchanged; otherwise the "#" is dropped and
// the rest is looked up as a key.
TEST_F(HintBubbleTest, TitlesThatAreKeysAreLocalized) {
    EXPECT_EQ(HintBubble::Shown("#"), "#");
    EXPECT_EQ(HintBubble::Shown("plain"), "plain");
    EXPECT_EQ(HintBubble::Shown("#turnMessage"), Localization::StringForKey("turnMessage"));
}

// Places are in canvas units, the pointer in pixels. At scale 2 the pointer (400, 300) becomes
// (200, 150); the offset gives (232, 200), and the bounds 400 - 200 - 5 and 300 - 100 - 5 pull it
// back to (195, 195).
TEST_F(HintBubbleTest, TheBubbleStaysBesideThePointerAndOnTheCanvas) {
    const QSizeF size(200, 100);
    const struct {
        const char* name;
        float scale;
        QPointF pointer;
        QPointF place;
    } cases[] = {
        // Right of the pointer by 32 and down by half its height.
        {"the middle", 1, {400, 300}, {432, 350}},
        {"near the right edge: to the left by its width", 1, {700, 300}, {500, 350}},
        {"near the bottom edge: above by its height", 1, {400, 550}, {432, 450}},
        {"the top-left corner: kept 5 from the edges", 1, {0, 0}, {32, 50}},
        {"the bottom-right corner", 1, {799, 599}, {595, 495}},
        // At scale 2 the canvas is 400 by 300 units, so the bubble meets its right bound sooner.
        {"the middle at scale 2", 2, {400, 300}, {195, 195}},
        {"near the right edge at scale 2", 2, {700, 300}, {150, 195}},
        {"near the bottom edge at scale 2", 2, {400, 550}, {195, 175}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HintBubble::Place(c.pointer, size, QSize(800, 600), c.scale), c.place) << c.name;

    // Larger than the canvas: the lower bounds win, the top left kept 5 in.
    EXPECT_EQ(HintBubble::Place({400, 300}, QSizeF(1000, 700), QSize(800, 600), 1).x(), 5);
}

TEST_F(HintBubbleTest, RealPointerMovesStartAndEndTheHover) {
    auto* button = new QPushButton(QStringLiteral("Bank"), &canvas);
    button->setGeometry(100, 100, 120, 40);
    HintBubble* hint = Hint("BankButton", "Bank", "Loans and deposits");
    hint->Attach(button);
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    // Starts outside the button, so that the next move crosses its edge and Qt sends it an enter
    // event.
    QTest::mouseMove(&canvas, QPoint(10, 10));
    QTest::mouseMove(button, QPoint(60, 20));
    EXPECT_TRUE(HintBubble::hover());
    Seconds(2.1);
    EXPECT_TRUE(HintBubble::isOn());
    EXPECT_EQ(description->text(), "Loans and deposits");
    // A press on the button hides it.
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(60, 20));
    // A press ends the hover but lets the bubble fade, unlike switching the widget off, which
    // removes it at once.
    EXPECT_FALSE(HintBubble::hover());
    EXPECT_TRUE(fader->isFadingOut());
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(60, 20));
}

}  // namespace
