/*
 * Checks how pointer, wheel and touch input moves and zooms the camera, and that glides end inside
 * the pan limits whatever interrupts them. Tests write the input into the camera's pointer record
 * and step the scene, so the components read it in their own frame; drags and single zoom steps
 * are called directly. Both components sit on one object, and zooming changes the size kept in the
 * camera. The hold flag on CameraMovement is static, so it is shared by all cameras.
 */
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "ui/CameraMovement.h"
#include "ui/ZoomCamera.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A frame lasts 0.025 seconds, so a speed of 100 units a second moves the board 2.5 units in a
// frame.
constexpr double FrameSeconds = 1.0 / 40.0;

// The board of 2000 by 1000 seen through a view of 800 by 600 pixels at camera size 300: it pans
// 600 either way in x and 200 in y, and a pixel is one board unit.
class CameraInputTest : public testing::Test {
protected:
    void SetUp() override {
        GameObject* object = Scene::current().createObject("Game");
        camera = object->addComponent<CameraMovement>();
        zoom = object->addComponent<ZoomCamera>();
        camera->cameraSize = 300;
        camera->boardSize = QVector2D(2000, 1000);
        camera->viewSize = QSize(800, 600);
        // The sizes must be set before this first frame: the drag test expects limits of 600
        // without calling UpdateCameraSettings itself.
        Scene::current().step(FrameSeconds);
    }
    static void Frames(int frames) {
        for (int i = 0; i < frames; ++i)
            Scene::current().step(FrameSeconds);
    }
    // Takes pixels with y growing upward from the bottom, so (790, 10) is the bottom-right corner.
    // It only fills in the record; edge scrolling follows on the next frame.
    void PointerAt(double x, double y, bool inWindow = true) {
        camera->pointer.position = QPointF(x, y);
        camera->pointer.inFocusedWindow = inWindow;
    }

    CameraMovement* camera = nullptr;
    ZoomCamera* zoom = nullptr;
};

TEST_F(CameraInputTest, GlidesEndWithinTheLimitsWhateverHappensOnTheWay) {
    const struct {
        const char* name;
        QVector3D target;
        int touches;
        bool resizeHalfway;
        QVector3D end;
    } cases[] = {
        {"a glide of length 0", QVector3D(0, 0, 0), 0, false, QVector3D(0, 0, 0)},
        {"beyond the limits", QVector3D(-5000, 5000, 0), 0, false, QVector3D(600, -200, 0)},
        {"a hand-over during two touches", QVector3D(-5000, 5000, 0), 2, false, QVector3D(600, -200, 0)},
        // At 1600 by 600 the view is 1600 units wide: the board pans 200 in x.
        {"a resize during the glide", QVector3D(-500, 0, 0), 0, true, QVector3D(200, 0, 0)},
    };
    // The cases share one camera, so each first restores the view, touches, limits and position
    // that the case before it may have changed.
    for (const auto& c : cases) {
        camera->viewSize = QSize(800, 600);
        camera->pointer.touches.clear();
        camera->UpdateCameraSettings(800, 600);
        camera->setPosition(QVector3D(0, 0, 0));
        camera->pointer.touches.assign(static_cast<std::size_t>(c.touches), BoardPointer::Touch{});
        camera->MoveTo(c.target);
        // Raised after MoveTo, as at a hand-over; the end of the glide has to lower it again.
        CameraMovement::super = true;
        // The resize case starts with a different end: the token at -500 gives +500, which becomes
        // 200 only once the view has widened.
        if (!c.resizeHalfway) {
            EXPECT_EQ(camera->endMarker, c.end) << c.name;
        }
        // The bound of 400 frames, 10 seconds, turns a glide that never ends into a failed check
        // instead of an endless loop.
        for (int frame = 0; frame < 400 && camera->autoMoving; ++frame) {
            if (c.resizeHalfway && frame == 20) {
                camera->viewSize = QSize(1600, 600);
                camera->UpdateCameraSettings(1600, 600);
            }
            Frames(1);
        }
        EXPECT_FALSE(camera->autoMoving) << c.name;
        EXPECT_FALSE(CameraMovement::super) << c.name;
        EXPECT_NEAR(camera->position().x(), c.end.x(), 0.1) << c.name;
        EXPECT_NEAR(camera->position().y(), c.end.y(), 0.1) << c.name;
    }
}

TEST_F(CameraInputTest, EdgeScrollingGathersSpeedUpToItsTop) {
    PointerAt(790, 300);
    std::vector<float> speeds;
    float x = camera->position().x();
    for (int frame = 0; frame < 7; ++frame) {
        Frames(1);
        speeds.push_back(camera->scrollSpeed);
        // The view pans toward the right edge: the board moves left by the speed times the frame.
        EXPECT_NEAR(camera->position().x(), x - camera->scrollSpeed * FrameSeconds, 1e-3) << frame;
        x = camera->position().x();
    }
    // Speed grows by 100 a frame and stays at 500 from the fifth frame on. The values are whole
    // numbers, so comparing floats exactly works.
    EXPECT_EQ(speeds, (std::vector<float>{100, 200, 300, 400, 500, 500, 500}));

    // Leaving the zone stops at once.
    PointerAt(400, 300);
    Frames(1);
    EXPECT_EQ(camera->scrollSpeed, 0);
}

TEST_F(CameraInputTest, EdgeZonesActOnlyInsideTheFocusedWindowAndNeverUnderAWidget) {
    const struct {
        const char* name;
        QPointF pointer;
        bool inWindow;
        QVector2D direction;
        bool overWidget = false;
    } cases[] = {
        {"left", {10, 300}, true, {1, 0}},
        {"bottom-right corner", {790, 10}, true, {-1, 1}},
        {"top", {400, 590}, true, {0, -1}},
        {"outside the window", {10, 300}, false, {0, 0}},
        {"the middle", {400, 300}, true, {0, 0}},
        // A button of the heads-up bar along the bottom edge, a tab of the sheet along the top.
        {"on a button at the bottom", {400, 20}, true, {0, 0}, true},
        {"on a tab at the top", {700, 590}, true, {0, 0}, true},
    };
    for (const auto& c : cases) {
        camera->setPosition(QVector3D(0, 0, 0));
        // Without this reset a case would start at the speed gathered by the one before, and the
        // expected 100 of a first frame would not hold.
        camera->scrollSpeed = 0;
        PointerAt(c.pointer.x(), c.pointer.y(), c.inWindow);
        camera->pointer.overUIObject = c.overWidget;
        Frames(1);
        // A direction of 1 gives 1 * 100 / 40 = 2.5 units. In a corner both axes move by the full
        // 2.5; the diagonal is not shortened.
        EXPECT_NEAR(camera->position().x(), c.direction.x() * 100 * FrameSeconds, 1e-3) << c.name;
        EXPECT_NEAR(camera->position().y(), c.direction.y() * 100 * FrameSeconds, 1e-3) << c.name;
    }
}

TEST_F(CameraInputTest, ADragKeepsTheGrabbedPointUnderThePointer) {
    PointerAt(400, 300);
    const QPointF grab(500, 350);
    // Subtracting the board's position turns the world point into a point on the board, which must
    // stay the same during the drag. From (500, 350) to (380, 260) the board therefore moves by
    // (-120, -90), still inside the limits.
    const QVector3D grabbedOnBoard = camera->ScreenToWorld(grab) - camera->position();
    camera->OnPointerDown(grab);
    ASSERT_TRUE(camera->dragging);
    camera->OnDrag(QPointF(380, 260));
    EXPECT_EQ(camera->ScreenToWorld(QPointF(380, 260)) - camera->position(), grabbedOnBoard);
    // Past the limits the board stops at them.
    camera->OnDrag(QPointF(-4000, 300));
    // The pointer went 4500 pixels left of the grab, but the board stops at the limit of -600.
    EXPECT_FLOAT_EQ(camera->position().x(), -600);
    camera->OnPointerUp();
    EXPECT_FALSE(camera->dragging);

    // No drag starts in an edge zone, on a widget, or during a glide.
    camera->OnPointerDown(QPointF(10, 300));
    EXPECT_FALSE(camera->dragging);
    camera->pointer.overUIObject = true;
    camera->OnPointerDown(grab);
    EXPECT_FALSE(camera->dragging);
    camera->pointer.overUIObject = false;
    // The pointer is free again here, so the glide alone is what refuses the next drag.
    camera->MoveTo(QVector3D(100, 0, 0));
    camera->OnPointerDown(grab);
    EXPECT_FALSE(camera->dragging);
}

TEST_F(CameraInputTest, ZoomStepsAreClampedAndAStepOfZeroChangesNothing) {
    zoom->minZoom = 200;
    zoom->maxZoom = 500;
    const struct {
        float start;
        float step;
        float size;
    } cases[] = {{300, 0, 300}, {300, 50, 350}, {300, 400, 500}, {300, -400, 200}, {600, 0, 600}};
    // A step that overshoots is cut to the range: 300 + 400 gives 500 and 300 - 400 gives 200. A
    // step of 0 skips the clamp, so a size of 600 stays above the maximum.
    for (const auto& c : cases) {
        camera->cameraSize = c.start;
        zoom->Zoom(c.step);
        EXPECT_FLOAT_EQ(camera->cameraSize, c.size) << c.start << " + " << c.step;
    }
}

TEST_F(CameraInputTest, AWheelNotchAndAPinchZoomThroughTheSameClamps) {
    zoom->sensZoomPC = 30;
    zoom->sensZoomPhone = 0.5f;
    camera->cameraSize = 300;
    camera->pointer.wheelSteps = 1;
    Frames(1);
    EXPECT_FLOAT_EQ(camera->cameraSize, 270) << "away from the player zooms in";
    // Cleared so that the next frame shows the pinch alone.
    camera->pointer.wheelSteps = 0;

    // Two fingers spread from 80 to 100 pixels apart this frame: 10 units in.
    camera->pointer.touches = {{QPointF(100, 100), QPointF(-10, 0)}, {QPointF(200, 100), QPointF(10, 0)}};
    // Each touch holds its position and its move in this frame: the fingers were at 110 and 190
    // and are now at 100 and 200. The gap grew by 20, times 0.5 is 10, so 270 becomes 260.
    Frames(1);
    EXPECT_FLOAT_EQ(camera->cameraSize, 260);
    // Over a widget nothing zooms.
    camera->pointer.overUIObject = true;
    // The touches are still set, so without the widget this frame would zoom in by another 10.
    Frames(1);
    EXPECT_FLOAT_EQ(camera->cameraSize, 260);
}

}  // namespace
