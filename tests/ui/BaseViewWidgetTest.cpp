/*
 * Tests how windows and fading panels drive real Qt widgets: when a window's face is made, which
 * layer and stacking place it gets, and how its visibility and opacity follow the fade. The
 * fixture supplies an 800 × 600 canvas through a static setter, and the scene clock is stepped by
 * hand. Scripted cases then run sequences of show, hide and forced hide and compare the final
 * picture and the callback times. The last group covers the separate fader component, whose fade
 * starts one frame after it is requested.
 */
#include "ui/BaseView.h"

#include "config/SettingsManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "ui/FadeInOut.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>
#include <QGraphicsOpacityEffect>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

// A window with a face of fixed size that counts how often it is asked to make one. It sets no
// position, so any placement seen in the tests comes from the window base.
struct FacedView : BaseView {
    QWidget* MakeWidget(QWidget* canvas) override {
        ++facesMade;
        auto* face = new QWidget(canvas);
        face->resize(200, 100);
        return face;
    }
    int facesMade = 0;
};

struct FacelessView : BaseView {};

class BaseViewWidgetTest : public testing::Test {
protected:
    void SetUp() override {
        layer = std::make_unique<QWidget>();
        layer->resize(800, 600);
        layer->show();
        UIManager::SetCanvas(layer.get());
    }
    void TearDown() override {
        // The scene goes first, while the canvas and its widgets still exist. The canvas pointer
        // is static and must be cleared before the fixture destroys the layer it points to.
        Scene::resetCurrent();
        UIManager::SetCanvas(nullptr);
    }
    template <class View>
    View* Make(const char* name) {
        GameObject* object = Scene::current().createObject(name);
        // Switched off before the component is added, so the window starts closed and no face is
        // needed yet.
        object->setActive(false);
        return object->addComponent<View>();
    }
    // What the screen shows: a widget without an opacity effect is drawn opaque.
    static double Opacity(const QWidget& widget) {
        const auto* effect = qobject_cast<const QGraphicsOpacityEffect*>(widget.graphicsEffect());
        return effect ? effect->opacity() : 1.0;
    }
    static void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            Scene::current().step(0.1);
    }
    std::unique_ptr<QWidget> layer;
};

TEST_F(BaseViewWidgetTest, AFaceIsMadeOnceWhenFirstNeededInItsLayerOverTheFacesBeforeAndUnderTheLayersInFront) {
    auto* first = Make<FacedView>("First");
    auto* second = Make<FacedView>("Second");
    // A notice's widget made before both faces: drawn over both, whenever they are made.
    auto* over = new QWidget(UIManager::canvas(ScreenLayer::Notices));
    over->show();
    Step(2);
    // Neither adding the view nor running frames makes a face. It comes with the first Show or the
    // first non-const call to root().
    EXPECT_EQ(first->facesMade, 0);
    EXPECT_EQ(second->facesMade, 0);
    EXPECT_EQ(static_cast<const FacedView*>(second)->root(), nullptr) << "a look through a const window makes none";

    // The second window is shown before the first, against the order of creation, so the stacking
    // checks can tell the two orders apart.
    second->Show();
    first->Show();
    first->Hide();
    // One second is enough for the fade-out to finish, so the next Show reopens a closed window.
    // It must reuse the face, which the count of 1 confirms.
    Step(10);
    first->Show();
    ASSERT_NE(first->root(), nullptr);
    EXPECT_EQ(first->facesMade, 1);
    EXPECT_EQ(second->facesMade, 1);
    const QWidget* windows = UIManager::canvas(ScreenLayer::Windows);
    ASSERT_EQ(first->root()->parentWidget(), windows);
    ASSERT_EQ(second->root()->parentWidget(), windows);
    // The window shown first lies under the one shown after it, whatever their order of making.
    const QObjectList& stacking = windows->children();
    EXPECT_LT(stacking.indexOf(second->root()), stacking.indexOf(first->root()));
    EXPECT_GT(first->frontStamp(), second->frontStamp());
    const QObjectList& layers = layer->children();
    EXPECT_LT(layers.indexOf(windows), layers.indexOf(over->parentWidget()));
    EXPECT_EQ(layer->childAt(first->root()->geometry().center()), first->root());
    EXPECT_EQ(layer->childAt(over->geometry().center()), over);
}

TEST_F(BaseViewWidgetTest, TheFaceIsMadeUnderTheLayerCentredAndOffWithItsWindow) {
    auto* view = Make<FacedView>("Faced");
    // Asking for the root is enough to make the face. It stays hidden because the window has not
    // been shown.
    ASSERT_NE(view->root(), nullptr);
    EXPECT_EQ(view->root()->parentWidget(), UIManager::canvas(ScreenLayer::Windows));
    EXPECT_EQ(view->root()->objectName(), "Faced");
    // Centred in the layer: (800 - 200) / 2 = 300 and (600 - 100) / 2 = 250.
    EXPECT_EQ(view->root()->geometry(), QRect(300, 250, 200, 100));
    EXPECT_FALSE(view->root()->isVisible());
    EXPECT_EQ(Make<FacelessView>("Faceless")->root(), nullptr);
}

TEST_F(BaseViewWidgetTest, TheFaceShowsWithTheObjectAndItsOpacityFollowsTheFade) {
    auto* view = Make<FacedView>("Faced");
    view->Show();
    EXPECT_TRUE(view->root()->isVisible());
    // The face is visible at once but fully transparent, so the window does not flash at full
    // opacity before its first frame.
    EXPECT_DOUBLE_EQ(Opacity(*view->root()), 0.0);
    Step(2);
    EXPECT_NEAR(Opacity(*view->root()), view->alpha(), 1e-6);
    EXPECT_GT(Opacity(*view->root()), 0.0);
    Step(4);
    EXPECT_DOUBLE_EQ(Opacity(*view->root()), 1.0);
    view->Hide();
    Step(3);
    // While fading out the face has to stay visible, or the fade could not be seen. It is hidden
    // only when the object goes off.
    EXPECT_TRUE(view->root()->isVisible());
    EXPECT_LT(Opacity(*view->root()), 1.0);
    Step(3);
    EXPECT_FALSE(view->root()->isVisible());
    EXPECT_DOUBLE_EQ(Opacity(*view->root()), 0.0);
}

TEST_F(BaseViewWidgetTest, NoLayerMakesNoFaceAndTheLayerGoingFirstLeavesNoDanglingFace) {
    UIManager::SetCanvas(nullptr);
    EXPECT_EQ(Make<FacedView>("Modelled")->root(), nullptr);
    UIManager::SetCanvas(layer.get());
    auto* view = Make<FacedView>("Faced");
    // Destroying the layer also destroys the faces parented to it, while the views live on in the
    // scene. Both the canvas and root() must then read as null, and showing the window has to work
    // without a face.
    layer.reset();
    EXPECT_EQ(UIManager::canvas(), nullptr);
    EXPECT_EQ(view->root(), nullptr);
    view->Show();
    Step(6);
    EXPECT_TRUE(view->isOn());
}

TEST_F(BaseViewWidgetTest, AFaderPanelFollowsItsAlphaAndLetsThePointerThroughWhileFadingOut) {
    GameObject* object = Scene::current().createObject("Panel");
    auto* fader = object->addComponent<FadeInOut>();
    fader->fadeInSpeed = 0.4f;
    fader->fadeOutSpeed = 0.4f;
    object->setActive(false);
    QWidget panel(layer.get());
    // Attaching a widget to a fader whose object is off hides the widget immediately.
    fader->SetWidget(&panel);
    EXPECT_FALSE(panel.isVisible());
    fader->FadeIn();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_FALSE(panel.testAttribute(Qt::WA_TransparentForMouseEvents));
    Step(3);
    EXPECT_NEAR(Opacity(panel), fader->alpha(), 1e-6);
    EXPECT_GT(fader->alpha(), 0.0f);
    fader->FadeOut();
    // The panel stops taking the mouse as soon as the fade-out is requested, before any frame has
    // run, so clicks reach what lies beneath it.
    EXPECT_TRUE(panel.testAttribute(Qt::WA_TransparentForMouseEvents));
    Step(10);
    EXPECT_FALSE(object->isActive());
    EXPECT_FALSE(panel.isVisible());
    EXPECT_DOUBLE_EQ(Opacity(panel), 0.0);
}

}  // namespace

namespace {

// The window base's fades read from the face: one script of operations on a clock stepped in
// frames of 0.05 s, then what the widget shows.
enum class Op { Show, Hide, HideWithCallback, ForceHide, Step };

// One operation of a script. The seconds matter only for Step; the other operations take effect at
// the current clock time.
struct FadeStep {
    Op op;
    double seconds = 0;
};

// The opacity is judged in three broad classes, so the cases do not depend on the exact value in
// the middle of a fade.
enum class Seen { Transparent, Fading, Opaque };

struct FadeCase {
    // Also used as the name of the generated test, so it must be unique and made of letters,
    // digits and underscores.
    const char* name;
    std::vector<FadeStep> script;
    // The on flag and the visibility are separate because they differ during a fade-out: the
    // window is already off while its face can still be seen.
    bool isOn;
    bool visible;
    Seen seen;
    // Game times at which hide callbacks ran.
    std::vector<double> callbacks;
};

class BaseViewFades : public BaseViewWidgetTest, public testing::WithParamInterface<FadeCase> {};

TEST_P(BaseViewFades, TheFaceFollowsTheFadeOnTheSteppedClock) {
    auto* view = Make<FacedView>("Faced");
    std::vector<double> called;
    for (const FadeStep& step : GetParam().script) {
        switch (step.op) {
            case Op::Show:
                view->Show();
                break;
            case Op::Hide:
                view->Hide();
                break;
            case Op::HideWithCallback:
                view->Hide([&called] { called.push_back(Scene::current().clock().time()); });
                break;
            case Op::ForceHide:
                view->ForceHide();
                break;
            case Op::Step:
                // Adding 0.5 before the cut rounds to the nearest frame. 0.6 / 0.05 can come out
                // slightly below 12, and a plain cast would then lose a frame.
                for (int frame = 0; frame < static_cast<int>(step.seconds / 0.05 + 0.5); ++frame)
                    Scene::current().step(0.05);
                break;
        }
    }
    EXPECT_EQ(view->isOn(), GetParam().isOn);
    EXPECT_EQ(view->root()->isVisible(), GetParam().visible);
    const double opacity = Opacity(*view->root());
    switch (GetParam().seen) {
        case Seen::Transparent:
            EXPECT_DOUBLE_EQ(opacity, 0.0);
            break;
        case Seen::Fading:
            EXPECT_GT(opacity, 0.0);
            EXPECT_LT(opacity, 1.0);
            break;
        case Seen::Opaque:
            EXPECT_DOUBLE_EQ(opacity, 1.0);
            break;
    }
    // The sizes must match before the loop indexes both lists. This also catches callbacks that
    // were dropped or ran twice.
    ASSERT_EQ(called.size(), GetParam().callbacks.size());
    for (std::size_t i = 0; i < called.size(); ++i)
        EXPECT_NEAR(called[i], GetParam().callbacks[i], 1e-6);
}

// Only builds a script entry and does not move the clock. Inside the fixtures the same name means
// the member that runs frames.
constexpr FadeStep Step(double seconds) {
    return {Op::Step, seconds};
}

// Callback times are clock times: a Hide at 0.6 s plus a fade of 0.5 s gives 1.1, and neither a
// second Hide nor a Show at 0.8 s moves it. For a Show repeated during the fade-in, 0.2 + 0.3 s
// completes the original fade, whereas a restart would leave the face only partly opaque.
INSTANTIATE_TEST_SUITE_P(
    Cases, BaseViewFades,
    testing::Values(FadeCase{"ShowFadesIn", {{Op::Show}, Step(0.2)}, true, true, Seen::Fading, {}},
                    FadeCase{"ShowEndsOpaque", {{Op::Show}, Step(0.5)}, true, true, Seen::Opaque, {}},
                    FadeCase{
                        "HideEndsOffAndRunsItsCallbackOnce",
                        {{Op::Show}, Step(0.6), {Op::HideWithCallback}, Step(0.2), {Op::HideWithCallback}, Step(0.5)},
                        false,
                        false,
                        Seen::Transparent,
                        {1.1}},
                    FadeCase{"ShowDuringTheFadeOutStaysAndTheCallbackStillComes",
                             {{Op::Show}, Step(0.6), {Op::HideWithCallback}, Step(0.2), {Op::Show}, Step(0.5)},
                             true,
                             true,
                             Seen::Opaque,
                             {1.1}},
                    FadeCase{"HideDuringTheFadeInTurnsBack",
                             {{Op::Show}, Step(0.2), {Op::Hide}, Step(0.1)},
                             false,
                             true,
                             Seen::Fading,
                             {}},
                    FadeCase{"HideDuringTheFadeInIsOffHalfASecondLater",
                             {{Op::Show}, Step(0.2), {Op::Hide}, Step(0.5)},
                             false,
                             false,
                             Seen::Transparent,
                             {}},
                    FadeCase{"ForceHideDuringTheFadeInIsOffAtOnce",
                             {{Op::Show}, Step(0.2), {Op::ForceHide}},
                             false,
                             false,
                             Seen::Transparent,
                             {}},
                    FadeCase{"AShowAfterForceHideFadesFromZero",
                             {{Op::Show}, Step(0.2), {Op::ForceHide}, {Op::Show}, Step(0.05)},
                             true,
                             true,
                             Seen::Fading,
                             {}},
                    FadeCase{"AShowWhileFadingInChangesNothing",
                             {{Op::Show}, Step(0.2), {Op::Show}, Step(0.3)},
                             true,
                             true,
                             Seen::Opaque,
                             {}},
                    FadeCase{"HideOnAnOffWindowDropsTheCallback",
                             {{Op::HideWithCallback}, Step(0.6)},
                             false,
                             false,
                             Seen::Transparent,
                             {}}),
    [](const testing::TestParamInfo<FadeCase>& info) { return info.param.name; });

class FaderPanelTest : public BaseViewWidgetTest {
protected:
    // Uses one speed for both directions, given as the seconds a full fade takes; zero asks for
    // the fallback. The panel belongs to the layer and starts hidden, because the object is
    // already off when the widget is attached.
    FadeInOut* MakeFader(float speed) {
        GameObject* object = Scene::current().createObject("Panel");
        auto* fader = object->addComponent<FadeInOut>();
        fader->fadeInSpeed = speed;
        fader->fadeOutSpeed = speed;
        object->setActive(false);
        panel = new QWidget(layer.get());
        fader->SetWidget(panel);
        return fader;
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Scene::current().step(0.05);
    }
    QWidget* panel = nullptr;
};

// A full fade takes 0.5 s, so a frame of 0.05 s adds 0.1. The first frame adds nothing, which is
// why 0.1 is reached after two frames and not one.
TEST_F(FaderPanelTest, FadeInOnAnOffPanelStartsFromZeroOneFrameAfterTheRequest) {
    FadeInOut* fader = MakeFader(0.5f);
    fader->FadeIn();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_DOUBLE_EQ(Opacity(*panel), 0.0);
    Frames(1);  // the pass that sees the request only starts the fade
    EXPECT_DOUBLE_EQ(Opacity(*panel), 0.0);
    Frames(1);
    EXPECT_NEAR(Opacity(*panel), 0.1, 1e-6);
    Frames(10);
    EXPECT_DOUBLE_EQ(Opacity(*panel), 1.0);
    fader->FadeIn();  // a shown panel stays shown
    EXPECT_FALSE(fader->isFadingIn());
}

TEST_F(FaderPanelTest, FadeOutOnAnOffPanelDoesNothing) {
    FadeInOut* fader = MakeFader(0.5f);
    fader->FadeOut();
    Frames(2);
    EXPECT_FALSE(fader->isFadingOut());
    EXPECT_FALSE(panel->isVisible());
}

// With the fallback of 0.3 s, the first frame after the request starts the fade and the second
// adds 0.05 / 0.3, about 0.167.
TEST_F(FaderPanelTest, SceneSpeedsOfZeroFadeAtTheSettingsSpeed) {
    FadeInOut* fader = MakeFader(0);
    Frames(1);  // the first run takes the settings' 0.3 s
    fader->FadeIn();
    Frames(2);
    EXPECT_NEAR(Opacity(*panel), 0.05 / 0.3, 1e-6);
}

TEST_F(FaderPanelTest, ASpeedStillZeroAfterTheFallbackFadesAtOnce) {
    // The fallback value is zero as well, so no usable duration is left. The fade must then jump
    // to its end rather than divide by zero or hang, and two frames are enough in either
    // direction.
    SettingsManager::fadeInOutSpeed = 0;
    FadeInOut* fader = MakeFader(0);
    Frames(1);
    fader->FadeIn();
    Frames(2);
    EXPECT_DOUBLE_EQ(Opacity(*panel), 1.0);
    fader->FadeOut();
    Frames(2);
    EXPECT_FALSE(panel->isVisible());
}

}  // namespace
