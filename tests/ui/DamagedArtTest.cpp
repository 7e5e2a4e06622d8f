// Pictures and clips whose files are damaged: each is told once with its file and counts as
// missing, so an event picture shows the default one and anything else shows nothing.
#include "config/TemporaryResources.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "ui/AssetNames.h"
#include "ui/AudioClipLoader.h"
#include "ui/UIManager.h"
#include "ui/turn/TurnArt.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QImage>

namespace {

// Encodes a picture of one colour in memory, so the tests need no image files of their own. The
// byte array carries its length, so zero bytes inside the PNG survive the conversion.
std::string Png(QSize size, QRgb colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

class DamagedArt : public testing::Test {
protected:
    void SetUp() override {
        // Twice the size the test asks for, so the picture may be scaled on loading; with a single
        // colour the pixel checked later is the same either way.
        resources_.write("Sprites/Events/default.png", Png(AssetNames::kEventPicture * 2, 0xFF336699));
        resources_.write("Sprites/Events/Work.png", "\x89PNG but cut short");
        resources_.write("Sprites/Dreams/yacht.png", "not a picture");
        resources_.write("Sprites/UIKit/lock.png", "");
        resources_.write("Sounds/click.wav", "RIFF\x04\x00\x00\x00WAVE");
        ui_ = Scene::current().createObject("UIManager")->addComponent<UIManager>();
    }

    TemporaryResources resources_;
    // Being a member, it listens before SetUp runs, so messages logged while the UIManager is
    // created are counted too.
    Debug::Capture log_;
    UIManager* ui_ = nullptr;
};

TEST_F(DamagedArt, AnEventPictureThatDoesNotLoadShowsTheDefaultAndIsToldOnce) {
    // Asking three times shows that the failure is remembered: each ask gives the default picture,
    // but the log gets one message.
    for (int ask = 0; ask < 3; ++ask) {
        const QPixmap picture = ui_->PictureByName("Work", ui_->eventImages, AssetNames::kEventPicture);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.toImage().pixel(10, 10), 0xFF336699u);
    }
    EXPECT_EQ(log_.count("Sprites/Events/Work.png"), 1);
}

TEST_F(DamagedArt, AnyOtherPictureThatDoesNotLoadIsNone) {
    EXPECT_TRUE(ui_->PictureByName("yacht", ui_->dreamImages, AssetNames::kDreamPicture).isNull());
    EXPECT_TRUE(TurnArt::LockIcon(AssetNames::kLockSide).isNull());
    // The second ask is what gives the count of 1 below its meaning.
    EXPECT_TRUE(TurnArt::LockIcon(AssetNames::kLockSide).isNull());
    EXPECT_EQ(log_.count("Sprites/Dreams/yacht.png"), 1);
    EXPECT_EQ(log_.count("Sprites/UIKit/lock.png"), 1);
}

TEST_F(DamagedArt, AClipThatIsNotAWavIsToldWithItsFileAndLeftOut) {
    // A clip that cannot be read comes back empty, and the message names its file.
    EXPECT_FALSE(AudioClipLoader::Load(AssetNames::kClickSound));
    EXPECT_EQ(log_.count("Sounds/click.wav"), 1);
}

}  // namespace
