/*
 * Sets sizes by hand, steps the scene, and reads back the camera size, the anchors and the widget
 * geometry. AspectRatio writes its result into the CameraMovement on the same object. UISafeArea
 * turns a rectangle in screen pixels into anchors from 0 to 1 and moves its panel.
 * CustomContentSizeFitter needs no step: it resizes its widget within the call.
 */
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "ui/AspectRatio.h"
#include "ui/CameraMovement.h"
#include "ui/CustomContentSizeFitter.h"
#include "ui/UISafeArea.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace {

constexpr double FrameSeconds = 1.0 / 40.0;

struct Fitted {
    CameraMovement* camera;
    AspectRatio* fit;
};

// The fields are set before the step, because the step makes the fit: the caller gets a camera
// whose size is already fitted.
Fitted MakeCamera(QSize view, AspectRatio::RatioEnum ratio, float size) {
    GameObject* object = Scene::current().createObject("Board");
    CameraMovement* camera = object->addComponent<CameraMovement>();
    camera->viewSize = view;
    camera->boardSize = QVector2D(20, 10);
    AspectRatio* fit = object->addComponent<AspectRatio>();
    fit->ratio = ratio;
    fit->originalCamSize = size;
    Scene::current().step(FrameSeconds);
    return {camera, fit};
}

TEST(AspectRatioTest, TheCameraSizeFollowsTheReferenceRatio) {
    // A view wider than the reference shrinks the size by the two ratios: 5 * (4/3) / (16/9) =
    // 3.75. A narrower one would give 5 * (16/9) / (4/3) = 6.67, but the original 5 is kept. The
    // cast value 7 expects 1 instead of the original size.
    const struct {
        AspectRatio::RatioEnum ratio;
        QSize view;
        float size;
    } cases[] = {
        {AspectRatio::RatioEnum::Ratio_4_3, {1920, 1080}, 3.75f},
        {AspectRatio::RatioEnum::Ratio_4_3, {1024, 768}, 5},
        {AspectRatio::RatioEnum::Ratio_16_9, {1024, 768}, 5},
        {AspectRatio::RatioEnum::Ratio_9_16, {1080, 1920}, 5},
        {static_cast<AspectRatio::RatioEnum>(7), {1920, 1080}, 1},
    };
    for (const auto& c : cases) {
        const Fitted fitted = MakeCamera(c.view, c.ratio, 5);
        EXPECT_FLOAT_EQ(fitted.camera->cameraSize, c.size) << static_cast<int>(c.ratio) << " " << c.view.width();
    }
}

TEST(AspectRatioTest, AResizeFitsTheCameraThenItsLimitsAndAZeroSizeChangesNothing) {
    const Fitted fitted = MakeCamera({1920, 1080}, AspectRatio::RatioEnum::Ratio_4_3, 5);
    ASSERT_FLOAT_EQ(fitted.camera->cameraSize, 3.75f);
    // A zoom stays while the window keeps its size.
    fitted.camera->cameraSize = 4;
    Scene::current().step(FrameSeconds);
    // A fit made on each frame would have put the size back to 3.75 here.
    EXPECT_FLOAT_EQ(fitted.camera->cameraSize, 4);

    fitted.camera->viewSize = QSize(0, 1080);
    Scene::current().step(FrameSeconds);
    EXPECT_FLOAT_EQ(fitted.camera->cameraSize, 4) << "a window without area is not fitted";

    // 1200 by 900 is exactly 4:3, so the new fit gives the original 5 and drops the zoom of 4.
    fitted.camera->viewSize = QSize(1200, 900);
    Scene::current().step(FrameSeconds);
    EXPECT_FLOAT_EQ(fitted.camera->cameraSize, 5);
    // Half the view: 5 high and 6.67 wide, on a board of 20 by 10: it pans 3.33 in x and not in y.
    ASSERT_TRUE(fitted.camera->boundary().has_value());
    EXPECT_NEAR(fitted.camera->boundary()->xMax, 10 - 5 * 1200.0 / 900.0, 1e-4);
    EXPECT_FLOAT_EQ(fitted.camera->boundary()->yMax, 0);
}

// Screen size and orientation are copied, but the area is a pointer to the test's own rectangle.
// That lets a test change the reported area after SetSource has taken the object, and the
// rectangle must stay alive as long as the source is asked.
class FixedSafeArea : public SafeAreaSource {
public:
    FixedSafeArea(QSize screen, QRect* area, Orientation orientation)
        : screen_(screen), area_(area), orientation_(orientation) {}
    QSize ScreenSize() const override { return screen_; }
    QRect SafeArea() const override { return *area_; }
    Orientation ScreenOrientation() const override { return orientation_; }

private:
    QSize screen_;
    QRect* area_;
    Orientation orientation_;
};

TEST(UISafeAreaTest, AnchorsFollowTheSafeAreaOnceAndStayOnTheScreen) {
    QWidget canvas;
    canvas.resize(1000, 500);
    auto* panel = new QWidget(&canvas);
    // The panel starts 40 px left of the safe area and ends 50 px below it, so both coordinates
    // have to move: x from 0 to 40 and y from 450 to 500 - 100 = 400.
    panel->setGeometry(0, 450, 200, 100);
    QRect area(40, 0, 920, 500);
    UISafeArea* safe = Scene::current().createObject("HudPanel")->addComponent<UISafeArea>();
    safe->_panel = panel;
    safe->SetSource(std::make_unique<FixedSafeArea>(QSize(1000, 500), &area, SafeAreaSource::Orientation::Portrait));
    Debug::Capture capture;
    Scene::current().step(FrameSeconds);
    EXPECT_EQ(capture.count("New safe area applied to HudPanel: x=40, y=0, w=920, h=500 on full extents w=1000, h=500"),
              1);
    // The edges are divided by the screen width: 40 / 1000 = 0.04 and (40 + 920) / 1000 = 0.96.
    EXPECT_DOUBLE_EQ(safe->anchorMin.x(), 0.04);
    EXPECT_DOUBLE_EQ(safe->anchorMax.x(), 0.96);
    EXPECT_EQ(panel->geometry(), QRect(40, 400, 200, 100)) << "moved inside, its size kept";

    // The same safe area again: nothing, and no line.
    Scene::current().step(FrameSeconds);
    EXPECT_EQ(capture.count("New safe area applied"), 1);

    // A platform that reports more than the screen: the anchors stay within 0 and 1.
    area = QRect(-50, -20, 1200, 600);
    Scene::current().step(FrameSeconds);
    EXPECT_EQ(safe->anchorMin, QPointF(0, 0));
    EXPECT_EQ(safe->anchorMax, QPointF(1, 1));

    // Not following x: the full width.
    safe->_conformX = false;
    safe->ApplySafeArea(QRect(40, 10, 920, 480));
    EXPECT_EQ(safe->anchorMin.x(), 0);
    EXPECT_EQ(safe->anchorMax.x(), 1);
    // The y axis still follows the area. It leaves 10 px free at the top and at the bottom, so the
    // lower anchor is 10 / 500 = 0.02 from whichever edge y is counted.
    EXPECT_DOUBLE_EQ(safe->anchorMin.y(), 0.02);
}

TEST(UISafeAreaTest, WithoutAPanelTheObjectGoesWithAnError) {
    Scene::current().createObject("Lonely")->addComponent<UISafeArea>();
    // The capture starts after the component is added, so the error has to come from the step.
    Debug::Capture capture;
    Scene::current().step(FrameSeconds);
    EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "UISafeArea: cannot apply the safe area, Lonely has no panel"));
    // Gone at the end of the frame: the object itself is freed, so ask the scene.
    EXPECT_EQ(Scene::current().find<UISafeArea>(), nullptr);
}

TEST(CustomContentSizeFitterTest, TheBubbleGrowsWithItsTextUpToItsCap) {
    QWidget bubble;
    auto* layout = new QVBoxLayout(&bubble);
    auto* label = new QLabel(QStringLiteral("A short hint"), &bubble);
    layout->addWidget(label);
    CustomContentSizeFitter* fitter = Scene::current().createObject("Bubble")->addComponent<CustomContentSizeFitter>();
    fitter->widget = &bubble;
    fitter->_horizontalFit = CustomContentSizeFitter::FitMode::PreferredSize;
    fitter->_verticalFit = CustomContentSizeFitter::FitMode::PreferredSize;
    fitter->SetDirty();
    EXPECT_EQ(bubble.size(), bubble.sizeHint());
    label->setWordWrap(true);
    // Word wrap breaks at the spaces, so each run of 60 letters stays wider than the cap of 150.
    // The height depends on the font and is therefore checked only against its upper limit.
    label->setText(QString(60, u'x') + u' ' + QString(60, u'y') + u' ' + QString(60, u'z'));
    fitter->_limitMaxSize = true;
    fitter->SetMaxSize(QSizeF(150, 40));
    EXPECT_EQ(bubble.width(), 150);
    EXPECT_LE(bubble.height(), 40);
    // Zero is a real cap and doesn't mean "no cap"; _limitMaxSize is the switch for that.
    fitter->SetMaxSize(QSizeF(0, 0));
    EXPECT_EQ(bubble.size(), QSize(0, 0)) << "a cap of nothing collapses it";
}

}  // namespace
