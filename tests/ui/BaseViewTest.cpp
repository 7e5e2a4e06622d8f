/*
 * Tests the timing of a window's show and hide without any widget, by stepping the scene clock and
 * reading the window's alpha, its on flag and whether its object is active. The on flag changes
 * with the request, while the object goes off and the hide callback runs only when the fade ends.
 * Forced hiding skips the fade.
 */
#include "ui/BaseView.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

namespace {

struct PlainView : BaseView {};

class BaseViewTest : public testing::Test {
protected:
    void SetUp() override {
        GameObject* object = Scene::current().createObject("View");
        // The object is switched off before the view is added, so each test starts with a closed
        // window and the first Show has a full fade to run.
        object->setActive(false);
        view = object->addComponent<PlainView>();
    }
    void Step(double seconds, int frames) {
        for (int i = 0; i < frames; ++i)
            Scene::current().step(seconds);
    }
    PlainView* view = nullptr;
};

// The fade lasts 0.5 s. The checks after 4 and 6 frames of 0.1 s lie on either side of its end, so
// they do not depend on rounding at exactly 0.5 s.
TEST_F(BaseViewTest, HideRunsItsCallbackOnceAfterTheFadeWithTheObjectOff) {
    view->Show();
    Step(0.1, 6);
    EXPECT_FLOAT_EQ(view->alpha(), 1.0f);
    int calls = 0;
    bool offWhenCalled = false;
    view->Hide([&] {
        ++calls;
        offWhenCalled = !view->gameObject()->isActive();
    });
    EXPECT_FALSE(view->isOn());
    view->Hide([&] { calls += 10; });  // a second press while it closes is dropped
    Step(0.1, 4);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(view->gameObject()->isActive());
    Step(0.1, 2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(offWhenCalled);
    EXPECT_FLOAT_EQ(view->alpha(), 0.0f);
}

// Showing the window again cancels the switching off but not the callback, which still comes 0.5 s
// after the Hide. Code waiting for the window to close is thus not left waiting.
TEST_F(BaseViewTest, AShowDuringTheFadeOutKeepsTheWindowAndStillHandsBack) {
    view->Show();
    Step(0.1, 6);
    int calls = 0;
    view->Hide([&] { ++calls; });
    Step(0.1, 2);
    view->Show();
    EXPECT_TRUE(view->isOn());
    Step(0.1, 2);
    EXPECT_EQ(calls, 0);
    Step(0.1, 2);
    EXPECT_EQ(calls, 1);
    // More frames make sure that the callback does not run again and that the old hide does not
    // switch the reopened window off late.
    Step(0.1, 5);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(view->gameObject()->isActive());
    EXPECT_FLOAT_EQ(view->alpha(), 1.0f);
}

TEST_F(BaseViewTest, ForceHideIsOffAtOnceAndTheNextShowFadesFromZero) {
    view->Show();
    Step(0.1, 2);
    view->ForceHide();
    EXPECT_FALSE(view->isOn());
    EXPECT_FALSE(view->gameObject()->isActive());
    EXPECT_FLOAT_EQ(view->alpha(), 0.0f);
    view->Show();
    Step(0.1, 1);
    EXPECT_GT(view->alpha(), 0.0f);
    EXPECT_LT(view->alpha(), 1.0f);
}

}  // namespace
