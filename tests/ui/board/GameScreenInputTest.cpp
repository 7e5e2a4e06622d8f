/*
 * Sends real key events to the game screen and checks who receives them: the game's components, a
 * focused button or a text field. The fixture builds a screen and adds a component to the current
 * scene that counts Space presses. Each key test sends its keys first and steps the scene
 * afterwards, because the count changes only while a frame runs. The icon test uses no fixture and
 * builds its own screens over temporary resources.
 */
#include "config/TemporaryResources.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "support/screens/GameScreenSetup.h"
#include "ui/InputRecord.h"
#include "ui/UIManager.h"
#include "ui/board/GameScreen.h"
#include "ui/board/WindowLayer.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

constexpr double kFrame = 1.0 / 40.0;

// Reads the keys of each frame as the game's components do.
class KeyWatch : public Component {
public:
    int spaceDowns = 0;

protected:
    void OnUpdate() override { spaceDowns += InputRecord::Current().GetKeyDown(Qt::Key_Space) ? 1 : 0; }
};

class GameScreenInputTest : public testing::Test {
protected:
    void SetUp() override {
        screen = MakeGameScreen(1280, 720);
        watch = Scene::current().createObject("KeyWatch")->addComponent<KeyWatch>();
        // One frame runs before any key is sent, so the tests start from a scene that has already
        // stepped with the counter in it.
        Scene::current().step(kFrame);
    }
    void TearDown() override {
        // The scene is reset while the screen still stands, and watch must not be used after this.
        Scene::resetCurrent();
        screen.reset();
    }

    std::unique_ptr<GameScreen> screen;
    KeyWatch* watch = nullptr;
};

TEST_F(GameScreenInputTest, TheWindowLayerIsTheWindowsCanvas) {
    EXPECT_EQ(UIManager::canvas(), screen->windowLayer());
}

TEST_F(GameScreenInputTest, AKeyOnTheScreenReachesTheNextFrameOnce) {
    QTest::keyClick(screen.get(), Qt::Key_Space);
    // The first step must count the key and the second must not: a key still reported as newly
    // pressed in the second frame would give 2.
    Scene::current().step(kFrame);
    Scene::current().step(kFrame);
    EXPECT_EQ(watch->spaceDowns, 1);
}

TEST_F(GameScreenInputTest, AFocusedButtonDoesNotPressItselfOnTheGamesKeys) {
    auto* button = new QPushButton("x", screen->windowLayer());
    button->show();
    button->setFocus();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    // Qt makes a focused QPushButton click itself on Space, so zero clicks shows that this default
    // does not act here.
    QTest::keyClick(button, Qt::Key_Space);
    QTest::keyClick(button, Qt::Key_Return);
    Scene::current().step(kFrame);
    EXPECT_EQ(clicks, 0);
    // The game still hears the key.
    EXPECT_EQ(watch->spaceDowns, 1);
}

TEST_F(GameScreenInputTest, ATextFieldKeepsTheSpacesTypedIntoIt) {
    auto* field = new QLineEdit(screen->windowLayer());
    field->show();
    field->setFocus();
    // The text holds one space, so the field must end with three characters and the game's count
    // with 1: the same key reaches both.
    QTest::keyClicks(field, "a b");
    Scene::current().step(kFrame);
    EXPECT_EQ(field->text(), QString("a b"));
    EXPECT_EQ(watch->spaceDowns, 1);
}

TEST(GameScreenIconTest, TheWindowCarriesTheGamesOwnIconAndAMissingOneIsTold) {
    TemporaryResources resources;
    QImage red(32, 32, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && red.save(&buffer, "PNG"));
    resources.write("Sprites/UIKit/window-icon.png", png.toStdString());
    {
        GameScreen screen;
        ASSERT_FALSE(screen.windowIcon().isNull());
        // Pixel (8, 8) lies in the middle of the 16-pixel picture, away from edges that scaling
        // could blend.
        EXPECT_EQ(screen.windowIcon().pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::red));
    }
    TemporaryResources empty;
    // The capture has to exist before the screen is made, since the warning is expected from the
    // constructor.
    Debug::Capture capture;
    GameScreen bare;
    EXPECT_TRUE(bare.windowIcon().isNull());
    EXPECT_TRUE(capture.containsAt(Debug::Level::Warning, "no picture 'Sprites/UIKit/window-icon'"));
}

}  // namespace
