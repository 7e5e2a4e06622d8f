// The token's panel and floating money texts, and the board dragged and zoomed through the real
// game screen.
#include "config/TemporaryResources.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "game/AnimatedSum.h"
#include "game/BoardGeometry.h"
#include "game/GameManager.h"
#include "game/TokenAnimation.h"
#include "player/Player.h"
#include "support/screens/GameScreenSetup.h"
#include "support/screens/Screenshots.h"
#include "ui/CameraMovement.h"
#include "ui/FadeInOut.h"
#include "ui/PlayerInfoView.h"
#include "ui/ZoomCamera.h"
#include "ui/board/BoardView.h"
#include "ui/board/GameScreen.h"
#include "ui/board/TokenItem.h"
#include "ui/board/TokenOverlay.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>

namespace {

constexpr double kFrame = 1.0 / 40.0;

// Each test gets a fresh screen and scene. The camera component is found on the game manager's own
// object, and the tests read its state to learn whether the board glides, is dragged or is zoomed.
class TokenPanelAndDragTest : public testing::Test {
protected:
    void SetUp() override {
        screen = MakeGameScreen(1280, 720);
        // Two frames run before the manager and its camera are looked up.
        Frames(2);
        game = GameManager::instance();
        camera = game->gameObject()->getComponent<CameraMovement>();
    }
    void TearDown() override {
        Scene::resetCurrent();
        screen.reset();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Scene::current().step(kFrame);
    }
    QWidget* Viewport() const { return screen->boardView()->viewport(); }
    // The pointer moved over the board, as the platform reports it.
    void MoveTo(QPoint at) const {
        // The event carries no pressed button, so the board sees a hover and not a drag. sendEvent
        // delivers it before returning, and the caller can check the result on the next line.
        QMouseEvent move(QEvent::MouseMove, QPointF(at), Viewport()->mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Viewport(), &move);
    }

    std::unique_ptr<GameScreen> screen;
    // The fixture does not own the game or the camera: both pointers are set in SetUp and must not
    // be used once TearDown has reset the scene.
    GameManager* game = nullptr;
    CameraMovement* camera = nullptr;
};

TEST_F(TokenPanelAndDragTest, HoveringATokenOpensItsPanelAndAMoneyTextRisesFromIt) {
    screen->StartHumanParty(2);
    Frames(3);
    ASSERT_FALSE(game->players.empty());
    Player* anna = game->players[0];
    // The hand-over's glide is over: the token stands still under the pointer.
    for (int frame = 0; frame < 400 && camera->autoMoving; ++frame)
        Frames(1);
    // The wait above gives up after 400 frames, 10 seconds of game time, so a glide that never
    // ended could not hang the test.
    Frames(2);
    TokenOverlay* overlay = screen->boardView()->overlayOf(anna);
    ASSERT_NE(overlay, nullptr);
    const TokenItem* token = screen->boardView()->tokenOf(anna);
    const QPoint onToken = screen->boardView()->mapFromScene(token->scenePos());
    // The pointer is put in the corner first, so that the next move crosses from outside onto the
    // token whatever position the view knew before.
    MoveTo(QPoint(5, 5));
    MoveTo(onToken);
    EXPECT_TRUE(overlay->view()->panelOn());
    QTest::mousePress(Viewport(), Qt::LeftButton, {}, onToken);
    EXPECT_FALSE(camera->dragging) << "the token took the press";
    QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, onToken);
    // Half a second of game time lets the panel fade in fully before its alpha is read.
    Frames(20);
    EXPECT_NEAR(overlay->view()->faderInfo->alpha(), 1, 1e-3);
    EXPECT_EQ(overlay->view()->shown.title, anna->title);

    // A cash change's text rises and goes back to the pool.
    anna->MoneyEffect(5000, true);
    Frames(3);
    ASSERT_FALSE(anna->animation().animatedStringsBusy.empty());
    // The sum is read only while it is in the busy list, which has to be empty again by the end of
    // the test.
    const AnimatedSum* sum = anna->animation().animatedStringsBusy.front();
    QGraphicsSimpleTextItem* text = overlay->textOf(sum);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isVisible());
    EXPECT_EQ(text->text().toStdString(), sum->text);
    // Scene y grows downwards, so a text that rises must later have a smaller y than this.
    const qreal start = text->pos().y();
    Frames(20);
    EXPECT_LT(text->pos().y(), start) << "it rises";
    SaveScreenshot(*screen, "player_panel");
    // With these 40 frames the text has had 63, about 1.6 seconds, and must be finished. Its item
    // is still read afterwards, so it has to be hidden and kept, not deleted.
    Frames(40);
    EXPECT_FALSE(text->isVisible());
    EXPECT_TRUE(anna->animation().animatedStringsBusy.empty());

    MoveTo(QPoint(5, 5));
    EXPECT_FALSE(overlay->view()->panelOn()) << "the pointer left the token";
}

TEST_F(TokenPanelAndDragTest, ADragOnTheBoardKeepsTheGrabbedPointUnderThePointer) {
    ASSERT_TRUE(camera->boundary().has_value());
    const QPoint from(640, 360);
    const QPoint to(560, 330);
    // The scene point is taken before the press, because the mapping from pixels to the scene
    // changes as soon as the board moves.
    const QPointF grabbed = screen->boardView()->mapToScene(from);
    QTest::mousePress(Viewport(), Qt::LeftButton, {}, from);
    ASSERT_TRUE(camera->dragging);
    QTest::mouseMove(Viewport(), to);
    // The board is measured only after a frame has run, which gives the camera a step in which to
    // follow the pointer.
    Frames(1);
    const QPointF under = screen->boardView()->mapToScene(to);
    // The pointer went 80 pixels left and 30 up, yet it must still lie over the same scene point.
    // The small tolerance leaves room for whole-pixel positions.
    EXPECT_NEAR(under.x(), grabbed.x(), 1.5);
    EXPECT_NEAR(under.y(), grabbed.y(), 1.5);
    QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, to);
    EXPECT_FALSE(camera->dragging);
}

TEST_F(TokenPanelAndDragTest, TheWheelZoomsTheBoardWithinItsBounds) {
    const ZoomCamera* zoom = game->gameObject()->getComponent<ZoomCamera>();
    ASSERT_NE(zoom, nullptr);
    const float before = camera->cameraSize;
    // An angle delta of 120 is one notch of an ordinary wheel. Two frames follow each notch so
    // that the camera can take it up before the next one.
    for (int notch = 0; notch < 30; ++notch) {
        QWheelEvent wheel(QPointF(640, 360), Viewport()->mapToGlobal(QPointF(640, 360)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(Viewport(), &wheel);
        Frames(2);
    }
    // Turning the wheel forward zooms in, which makes cameraSize smaller, so the bound to reach is
    // minZoom and not the upper one.
    EXPECT_LT(camera->cameraSize, before);
    EXPECT_FLOAT_EQ(camera->cameraSize, zoom->minZoom) << "thirty notches in reach the bound";
}

}  // namespace
