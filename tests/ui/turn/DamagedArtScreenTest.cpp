// The turn windows over damaged picture files: the packaged resources copied with a few
// pictures broken. A window keeps its pictures' places; an event picture shows the default.
#include "support/screens/ScreenFixture.h"
#include "ui/turn/OfferCards.h"

#include "cards/CardsDeck.h"
#include "game/GameManager.h"
#include "market/StockManager.h"
#include "ui/AssetNames.h"
#include "ui/turn/ChoiceView.h"
#include "ui/turn/ChoiceWindow.h"
#include "ui/turn/EventView.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <filesystem>

namespace {

// Puts the event and choice windows on top of three unreadable pictures and checks what they draw
// instead. The card, the stock market entry and the seated player are prepared here, so a test
// only has to open its window.
class DamagedArtScreenTest : public ScreenFixture {
protected:
    // The copy must be complete, broken and named in the environment variable before the base
    // SetUp runs, so that whatever is loaded there comes from the copy and not from the source
    // tree.
    void SetUp() override {
        const std::filesystem::path copy = std::filesystem::path(folder_.path().toStdString()) / "data";
        std::filesystem::copy(LIFEGAME_SOURCE_DATA_DIR, copy, std::filesystem::copy_options::recursive);
        // Truncating empties each file, and the write leaves the eight-byte PNG signature followed
        // by plain text. The file therefore exists and looks like a PNG by its first bytes, yet
        // holds no image to decode.
        for (const char* broken :
             {"Sprites/Events/Stock.png", "Sprites/UIKit/BusinessSmall.png", "Sprites/UIKit/back.png"}) {
            QFile file(QString::fromStdString((copy / broken).string()));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("\x89PNG\r\n\x1a\n and then nothing");
        }
        // Kept so that TearDown can hand the earlier value back; the environment belongs to the
        // whole process and would otherwise reach later tests.
        previous_ = qgetenv("LIFEGAME_RESOURCES");
        qputenv("LIFEGAME_RESOURCES", QByteArray::fromStdString(copy.string()));
        ScreenFixture::SetUp();
        ASSERT_TRUE(CardsDeck::instance()->InitCardsData(OfferCards()));
        // The price history goes onto a copy, which leaves the deck's own card as it was loaded.
        auto gas = CardsDeck::instance()->GetCardByID("газ")->DeepCopy();
        gas->stockHistory = {-100, -100, -120};
        StockManager::instance()->stockCards.push_back(gas);
        GameManager* game = GameManager::instance();
        Player* anna = game->GetInstantiatedPlayer();
        anna->title = "Анна";
        game->players.push_back(anna);
        game->SeatAsCurrent(anna);
        game->state = GameState::Event;
    }
    // The base fixture shuts down while the variable still names the copy. The folder itself goes
    // later, when folder_ is destroyed with the test object.
    void TearDown() override {
        ScreenFixture::TearDown();
        qputenv("LIFEGAME_RESOURCES", previous_);
    }
    // Searches the whole widget tree by object name and type. The result is null both when the
    // view has no root and when nothing matches, so check it before use.
    template <class Widget>
    static Widget* In(BaseView* view, const char* name) {
        return view->root() ? view->root()->findChild<Widget*>(name) : nullptr;
    }

private:
    QTemporaryDir folder_;
    QByteArray previous_;
};

TEST_F(DamagedArtScreenTest, AnOfferWhosePictureIsDamagedShowsTheDefaultPictureInItsPlace) {
    ui->ShowEvent(CardsDeck::instance()->GetCardByID("газ"));
    StepSeconds(0.6);
    QLabel* image = In<QLabel>(ui->eventView, "image");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), AssetNames::kEventPicture);
    const QImage shown = image->pixmap().toImage();
    // The default picture is put through the same fitting to the event size as the shown one,
    // which makes an exact pixel comparison possible. The null check matters because two null
    // images compare equal.
    const QImage fallback = UIManager::SpriteShown(ui->eventDefaultImage, AssetNames::kEventPicture).toImage();
    ASSERT_FALSE(fallback.isNull());
    EXPECT_TRUE(shown == fallback);
}

TEST_F(DamagedArtScreenTest, AChoiceWhosePicturesAreDamagedKeepsTheirPlacesEmpty) {
    ui->ShowChoice(ChoiceType::Business);
    StepSeconds(0.6);
    QLabel* broken = In<QLabel>(ui->choiceView, "image1");
    QLabel* whole = In<QLabel>(ui->choiceView, "image2");
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(broken->pixmap().isNull());
    EXPECT_FALSE(whole->pixmap().isNull());
    // Three buttons share the row: their widths may part by the one pixel left over.
    EXPECT_NEAR(broken->width(), whole->width(), 1);
    EXPECT_EQ(broken->height(), whole->height());
    // Equal sizes would also hold if both labels had collapsed, so the nominal picture size serves
    // as the floor.
    EXPECT_GE(broken->width(), AssetNames::kChoicePicture.width());
    EXPECT_GE(broken->height(), AssetNames::kChoicePicture.height());
    EXPECT_EQ(ui->choiceView->root()->size(), QSize(ChoiceWindow::kWidth, ChoiceWindow::kHeight));
}

}  // namespace
