#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "ui/CameraMovement.h"

#include <gtest/gtest.h>

namespace {

constexpr double FrameSeconds = 1.0 / 40.0;

// A board of 2000 by 1000 seen through a view of 800 by 600 pixels at camera size 300: the board
// pans 600 either way in x and 200 in y. Glides move 300 units a second.
class CameraGlideTest : public testing::Test {
protected:
    void SetUp() override {
        camera = Scene::current().createObject("Game")->addComponent<CameraMovement>();
        camera->cameraSize = 300;
        camera->boardSize = QVector2D(2000, 1000);
        camera->UpdateCameraSettings(800, 600);
        camera->arrived = [this] { ++arrivals; };
        // The camera's first run is behind it, as in a running game.
        Scene::current().step(FrameSeconds);
    }

    static void stepFrames(int frames) {
        for (int i = 0; i < frames; ++i)
            Scene::current().step(FrameSeconds);
    }
    // As the turn engine does at a hand-over.
    void glideToNewPlayer(const QVector3D& token) {
        camera->MoveTo(token);
        CameraMovement::super = true;
    }

    CameraMovement* camera = nullptr;
    int arrivals = 0;
};

TEST_F(CameraGlideTest, AGlideEasesToItsEndInItsTimeAndHoldsTheQueueUntilNearlyThere) {
    // The token at board x -300 is brought to the centre: the board ends at +300, a second away.
    glideToNewPlayer(QVector3D(-300, 0, 0));
    EXPECT_FLOAT_EQ(camera->journeyLength, 300);
    stepFrames(20);
    // Half the time is half the way with the eased curve.
    EXPECT_FLOAT_EQ(camera->position().x(), 150);
    EXPECT_TRUE(CameraMovement::super);
    EXPECT_EQ(arrivals, 0);
    stepFrames(18);
    EXPECT_TRUE(camera->autoMoving);
    // Within 50 of the end the queue may go on before the glide is over.
    EXPECT_FALSE(CameraMovement::super);
    EXPECT_EQ(arrivals, 1);
    // Within a tenth of its end the glide stops where it is.
    stepFrames(1);
    EXPECT_FALSE(camera->autoMoving);
    EXPECT_NEAR(camera->position().x(), 300, 0.1);
    stepFrames(5);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(CameraGlideTest, WithoutAnArrivalSquareTheHoldEndsWhenTheGlideIsOver) {
    camera->endPointShift = 0;
    glideToNewPlayer(QVector3D(-300, 0, 0));
    stepFrames(38);
    EXPECT_TRUE(CameraMovement::super);
    stepFrames(1);
    EXPECT_FALSE(camera->autoMoving);
    EXPECT_FALSE(CameraMovement::super);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(CameraGlideTest, AGlideWithoutTheHoldNeverReportsAnArrival) {
    camera->MoveTo(QVector3D(-300, 0, 0));
    stepFrames(60);
    EXPECT_FALSE(camera->autoMoving);
    EXPECT_LT(camera->position().distanceToPoint(QVector3D(300, 0, 0)), 0.1f);
    EXPECT_EQ(arrivals, 0);
}

TEST_F(CameraGlideTest, TheEndIsClampedIntoTheLimitsBeforeTheGlideStarts) {
    glideToNewPlayer(QVector3D(-5000, 5000, 0));
    EXPECT_EQ(camera->endMarker, QVector3D(600, -200, 0));
    stepFrames(100);
    EXPECT_LT(camera->position().distanceToPoint(camera->endMarker), 0.1f);
    EXPECT_FALSE(camera->autoMoving);
    EXPECT_FALSE(CameraMovement::super);
}

TEST_F(CameraGlideTest, LimitsThatShrinkDuringAGlideMoveItsEndAndItStillArrivesOnTime) {
    // Two seconds to +600; after half a second the view widens so that x may only reach 400.
    glideToNewPlayer(QVector3D(-600, 0, 0));
    stepFrames(20);
    camera->UpdateCameraSettings(1200, 600);
    EXPECT_EQ(camera->endMarker, QVector3D(400, 0, 0));
    stepFrames(40);
    EXPECT_TRUE(camera->autoMoving);
    EXPECT_LE(camera->position().x(), 400);
    stepFrames(20);
    EXPECT_FALSE(camera->autoMoving);
    EXPECT_NEAR(camera->position().x(), 400, 0.1);
    EXPECT_FALSE(CameraMovement::super);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(CameraGlideTest, LimitsThatGrowDuringAGlideLetItsEndReachTheTokenAfterAll) {
    // The view starts wide, so that x may only reach 400, and narrows back while the board glides
    // toward the token at board x -600: the glide ends with the token at the view's centre.
    camera->UpdateCameraSettings(1200, 600);
    glideToNewPlayer(QVector3D(-600, 0, 0));
    EXPECT_EQ(camera->endMarker, QVector3D(400, 0, 0));
    stepFrames(10);
    camera->UpdateCameraSettings(800, 600);
    EXPECT_EQ(camera->endMarker, QVector3D(600, 0, 0));
    stepFrames(120);
    EXPECT_FALSE(camera->autoMoving);
    EXPECT_NEAR(camera->position().x(), 600, 0.1);
    EXPECT_FALSE(CameraMovement::super);
}

TEST_F(CameraGlideTest, AGlideThatCannotMoveArrivesOnItsFirstFrame) {
    const struct {
        const char* name;
        QVector3D start;
        QVector3D token;
        float speed;
    } cases[] = {
        {"to where the board stands", QVector3D(100, 50, 0), QVector3D(-100, -50, 0), 300},
        {"beyond the limit it stands at", QVector3D(600, 0, 0), QVector3D(-900, 0, 0), 300},
        {"at no speed", QVector3D(0, 0, 0), QVector3D(-300, 0, 0), 0},
    };
    for (const auto& c : cases) {
        arrivals = 0;
        camera->autoMoveSpeed = c.speed;
        camera->setPosition(c.start);
        glideToNewPlayer(c.token);
        EXPECT_TRUE(camera->autoMoving) << c.name;
        stepFrames(1);
        EXPECT_FALSE(camera->autoMoving) << c.name;
        EXPECT_EQ(camera->position(), camera->endMarker) << c.name;
        EXPECT_FALSE(CameraMovement::super) << c.name;
        EXPECT_EQ(arrivals, 1) << c.name;
    }
}

TEST_F(CameraGlideTest, ANewGlideReplacesTheOneUnderWayFromWhereTheBoardIs) {
    camera->MoveTo(QVector3D(-300, 0, 0));
    stepFrames(20);
    camera->MoveTo(QVector3D(0, 150, 0));
    EXPECT_EQ(camera->startMarker, QVector3D(150, 0, 0));
    EXPECT_EQ(camera->endMarker, QVector3D(0, -150, 0));
    stepFrames(40);
    EXPECT_FALSE(camera->autoMoving);
    EXPECT_LT(camera->position().distanceToPoint(QVector3D(0, -150, 0)), 0.1f);
}

TEST_F(CameraGlideTest, AGlideAskedForDuringAHandOverSetsOffOnlyWhenTheViewHasReachedTheNewPlayer) {
    glideToNewPlayer(QVector3D(-300, 0, 0));
    stepFrames(10);
    // The new player rolls at once: the view still goes to their token first.
    camera->MoveToAfterHandOver(QVector3D(0, 150, 0));
    int frames = 10;
    for (; CameraMovement::super && frames < 60; ++frames) {
        EXPECT_EQ(camera->endMarker, QVector3D(300, 0, 0)) << frames;
        stepFrames(1);
    }
    // On arrival, within 50 of the token seven tenths of the way through the glide's second, the
    // queue goes on and the view sets off to the cell.
    EXPECT_EQ(frames, 28);
    EXPECT_EQ(arrivals, 1);
    EXPECT_GE(camera->position().x(), 250);
    EXPECT_EQ(camera->startMarker, camera->position());
    EXPECT_EQ(camera->endMarker, QVector3D(0, -150, 0));
    stepFrames(80);
    EXPECT_FALSE(camera->autoMoving);
    EXPECT_LT(camera->position().distanceToPoint(QVector3D(0, -150, 0)), 0.1f);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(CameraGlideTest, WithoutAHandOverUnderWayTheAskedGlideStartsAtOnceAndAHandOverDropsAWaitingOne) {
    // No glide holds the queue: a roll's glide starts at once.
    camera->MoveToAfterHandOver(QVector3D(-300, 0, 0));
    EXPECT_TRUE(camera->autoMoving);
    EXPECT_EQ(camera->endMarker, QVector3D(300, 0, 0));
    stepFrames(60);
    // A hand-over while one waits: the newer hand-over wins and nothing follows it.
    glideToNewPlayer(QVector3D(0, 150, 0));
    camera->MoveToAfterHandOver(QVector3D(-300, 0, 0));
    glideToNewPlayer(QVector3D(0, 0, 0));
    stepFrames(120);
    EXPECT_FALSE(camera->autoMoving);
    EXPECT_LT(camera->position().distanceToPoint(QVector3D(0, 0, 0)), 0.1f);
}

}  // namespace
