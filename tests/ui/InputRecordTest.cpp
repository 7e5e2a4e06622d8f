/*
 * Checks how raw key, mouse and wheel input becomes per-frame state. Input is fed between frames,
 * the next scene step publishes it, and a component reads it during its update. Held state lasts
 * until the release, while presses, releases and wheel travel count for one frame.
 */
#include "ui/InputRecord.h"

#include "engine/Scene.h"

#include <gtest/gtest.h>
#include <QKeyEvent>

namespace {

// One step of 25 milliseconds; input fed before it belongs to this frame.
void Frame() {
    Scene::current().step(1.0 / 40);
}

// A reader that looks at the record during its frame.
struct Reader : Component {
    int downs = 0;
    int ups = 0;
    float wheel = 0;
    void OnUpdate() override {
        // Counts frames rather than storing a flag, so an edge that lingered for a second frame
        // would give 2.
        downs += InputRecord::Current().GetKeyDown(Qt::Key_Space) ? 1 : 0;
        ups += InputRecord::Current().GetKeyUp(Qt::Key_Space) ? 1 : 0;
        wheel += InputRecord::Current().wheel();
    }
};

TEST(InputRecordTest, AKeyPressedBetweenFramesIsDownInTheNextFrameOnly) {
    auto* reader = Scene::current().createObject("Reader")->addComponent<Reader>();
    Frame();
    InputRecord::Current().Feed(QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
    // The held state answers at once, before a frame has run.
    EXPECT_TRUE(InputRecord::Current().GetKey(Qt::Key_Space));
    Frame();
    EXPECT_EQ(reader->downs, 1);
    Frame();
    Frame();
    EXPECT_EQ(reader->downs, 1);
    EXPECT_TRUE(InputRecord::Current().GetKey(Qt::Key_Space));
    InputRecord::Current().Feed(QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier));
    Frame();
    EXPECT_EQ(reader->ups, 1);
    EXPECT_FALSE(InputRecord::Current().GetKey(Qt::Key_Space));
}

TEST(InputRecordTest, AnAutoRepeatedPressIsNotANewPress) {
    auto* reader = Scene::current().createObject("Reader")->addComponent<Reader>();
    InputRecord::Current().Feed(QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
    Frame();
    // The last argument marks the event as an auto-repeat, as a held key produces.
    InputRecord::Current().Feed(QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QString(), true));
    Frame();
    EXPECT_EQ(reader->downs, 1);
}

TEST(InputRecordTest, MouseButtonsAndTheWheelBelongToTheNextFrame) {
    auto* reader = Scene::current().createObject("Reader")->addComponent<Reader>();
    InputRecord::Current().MousePressed(0);
    InputRecord::Current().Wheel(1);
    InputRecord::Current().Wheel(0.5f);
    // Unlike the held state, the press edge waits for a frame.
    EXPECT_FALSE(InputRecord::Current().GetMouseButtonDown(0));
    Frame();
    // Both turns add up within one frame: 1 + 0.5 = 1.5. The total staying there after another
    // frame shows that the wheel was reset.
    EXPECT_FLOAT_EQ(reader->wheel, 1.5f);
    Frame();
    EXPECT_FLOAT_EQ(reader->wheel, 1.5f);
    EXPECT_TRUE(InputRecord::Current().GetMouseButton(0));
    EXPECT_FALSE(InputRecord::Current().GetMouseButtonDown(0));
    InputRecord::Current().MousePressed(7);  // no such button: ignored
    InputRecord::Current().MouseReleased(0);
    EXPECT_FALSE(InputRecord::Current().GetMouseButton(0));
}

}  // namespace
