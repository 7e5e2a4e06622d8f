/*
 * Checks that the pan limits are worked out from the view's shape, the camera size and the board
 * size, that the board is moved inside them at once, and that a view without area leaves them
 * alone. The cameras are used on their own, without a scene.
 */
#include "ui/CameraMovement.h"

#include "engine/Debug.h"

#include <gtest/gtest.h>

namespace {

TEST(CameraMovement, LimitsFollowTheViewAndClampTheBoard) {
    const struct {
        const char* name;
        int32_t width;
        int32_t height;
        QVector3D start;
        Boundary limits;
        QVector3D clamped;
    } cases[] = {
        // Half the view is 300 high and 400 wide; the board is 2000 by 1000.
        {"both axes pan", 800, 600, QVector3D(0, 0, 5), Boundary{-600, 600, -200, 200}, QVector3D(0, 0, 5)},
        {"clamped into the limits", 800, 600, QVector3D(900, -900, 5), Boundary{-600, 600, -200, 200},
         QVector3D(600, -200, 5)},
        // A view wider than the board keeps that axis centred.
        {"wide view", 2400, 600, QVector3D(300, 100, 5), Boundary{0, 0, -200, 200}, QVector3D(0, 100, 5)},
    };
    for (const auto& c : cases) {
        CameraMovement camera;
        camera.cameraSize = 300;
        camera.boardSize = QVector2D(2000, 1000);
        camera.setPosition(c.start);
        // For 800 by 600 the half width is 300 * 800 / 600 = 400, so x may reach 1000 - 400 = 600
        // and y 500 - 300 = 200. At 2400 the half width is 1200, more than half the board, so both
        // x limits become 0 and x goes from 300 to 0.
        camera.UpdateCameraSettings(c.width, c.height);
        ASSERT_TRUE(camera.boundary().has_value()) << c.name;
        EXPECT_EQ(*camera.boundary(), c.limits) << c.name;
        EXPECT_EQ(camera.position(), c.clamped) << c.name;
    }
}

TEST(CameraMovement, AViewWithoutAreaKeepsTheLimits) {
    CameraMovement camera;
    camera.boardSize = QVector2D(2000, 1000);
    camera.cameraSize = 300;
    camera.UpdateCameraSettings(800, 600);
    Debug::Capture capture;
    // A height of 0 gives no width-to-height ratio, so the call warns and the earlier limits
    // stand.
    camera.UpdateCameraSettings(800, 0);
    EXPECT_TRUE(capture.containsAt(Debug::Level::Warning, "CameraMovement: view size 800x0 has no area"));
    EXPECT_EQ(*camera.boundary(), (Boundary{-600, 600, -200, 200}));
}

}  // namespace
