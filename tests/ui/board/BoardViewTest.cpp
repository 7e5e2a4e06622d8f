#include "config/TemporaryResources.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "game/BoardCell.h"
#include "game/BoardGeometry.h"
#include "game/BoardsManager.h"
#include "game/GameManager.h"
#include "player/Player.h"
#include "support/screens/GameScreenSetup.h"
#include "ui/CameraMovement.h"
#include "ui/EventWatcher.h"
#include "ui/HudPanel.h"
#include "ui/UIManager.h"
#include "ui/board/BoardView.h"
#include "ui/board/BoardViewSync.h"
#include "ui/board/CellItem.h"
#include "ui/board/GameScreen.h"
#include "ui/board/TokenItem.h"
#include "ui/board/WindowLayer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

constexpr double kFrame = 1.0 / 40.0;

// A look whose colours the test knows, on the ring of twelve months of eight cells; the texts of
// the display language (English).
constexpr const char* kLooks = R"({"Boards": [{"Id": "Default", "NameKey": "n", "DescriptionKey": "d",
    "Background": "#102030", "Cells": {"Month": "#FF0000", "Routine": "#00FF00", "Income": "#0000FF"}}]})";
constexpr const char* kTexts =
    "Key,Ru,En\nboardMonth_1,Январь,January\nboardMonth_2,Февраль,February\n"
    "boardCell_Routine,Будни,Routine\nboardCell_Income,Доход,Income\n";

std::string BoardText() {
    std::string cells;
    for (int month = 1; month <= 12; ++month) {
        cells += std::string(month > 1 ? ", " : "") + R"({"event": "Month", "month": )" + std::to_string(month) + "}";
        for (int cell = 1; cell < 8; ++cell)
            cells += cell == 1 ? R"(, "Income")" : R"(, "Routine")";
    }
    return R"({"cells": [)" + cells + "]}";
}

class BoardViewTest : public testing::Test {
protected:
    void SetUp() override {
        resources.write("Database/board.json", BoardText());
        resources.write("Database/boards.json", kLooks);
        resources.write("Database/newLocalization.csv", kTexts);
        resources.write("Database/settings.json", R"({"dividendDay": 60})");
        screen = MakeGameScreen(1280, 720);
        Scene::current().step(kFrame);
        game = GameManager::instance();
        camera = game->gameObject()->getComponent<CameraMovement>();
    }
    void TearDown() override {
        Scene::resetCurrent();
        screen.reset();
    }

    // A token that is not in a party yet stands where the test puts it.
    Player* Seat(const std::string& name, const std::string& avatar, int32_t cell) {
        Player* player = game->GetInstantiatedPlayer();
        player->title = name;
        player->avatarName = avatar;
        player->gameObject()->setActive(true);
        player->token()->localPosition = game->boardCells[static_cast<std::size_t>(cell)]->localPosition();
        game->players.push_back(player);
        return player;
    }

    TemporaryResources resources;
    std::unique_ptr<GameScreen> screen;
    GameManager* game = nullptr;
    CameraMovement* camera = nullptr;
};

TEST_F(BoardViewTest, EveryCellIsDrawnInItsLooksColourWithItsKindOrMonth) {
    const BoardView& view = *screen->boardView();
    ASSERT_EQ(view.cellItems().size(), 96u);
    EXPECT_EQ(view.cellItems()[0]->label(), QString("January"));
    EXPECT_EQ(view.cellItems()[1]->label(), QString("Income"));
    EXPECT_EQ(view.cellItems()[2]->label(), QString("Routine"));
    EXPECT_EQ(view.cellItems()[8]->label(), QString("February"));
    // Each item stands at its cell's board point.
    for (std::size_t i : {0u, 27u, 50u, 95u})
        EXPECT_EQ(view.cellItems()[i]->pos(), BoardGeometry::ToScene(game->boardCells[i]->localPosition())) << i;
    EXPECT_EQ(view.ground().colour(), QColor("#102030"));

    // The tile's centre shows the kind's colour.
    QImage tile(60, 60, QImage::Format_ARGB32);
    for (const auto& [index, colour] : {std::pair{0, QColor("#FF0000")}, std::pair{2, QColor("#00FF00")}}) {
        tile.fill(Qt::black);
        QPainter painter(&tile);
        painter.translate(30, 30);
        const_cast<CellItem*>(view.cellItems()[static_cast<std::size_t>(index)])->paint(&painter, nullptr, nullptr);
        painter.end();
        EXPECT_EQ(tile.pixelColor(8, 52), colour) << index;
    }
}

TEST_F(BoardViewTest, TheCurrentPlayersCellLightsUpAsItsHighlightFadesIn) {
    game->boardCells[3]->TurnLight(true);
    for (int frame = 0; frame < 40; ++frame)
        Scene::current().step(kFrame);
    EXPECT_NEAR(screen->boardView()->cellItems()[3]->highlight(), 1.0f, 0.001);
    EXPECT_FLOAT_EQ(screen->boardView()->cellItems()[4]->highlight(), 0.0f);
}

TEST_F(BoardViewTest, ATokenPerPlayerFollowsItsPlayerAndGoesWhenThePlayerLeaves) {
    Player* first = Seat("Анна", "3", 0);
    Player* second = Seat("Борис", "7", 0);
    Scene::current().step(kFrame);
    const BoardView& view = *screen->boardView();
    ASSERT_EQ(view.tokenCount(), 2u);
    const TokenItem* token = view.tokenOf(first);
    ASSERT_NE(token, nullptr);
    EXPECT_EQ(token->name(), QString("Анна"));
    EXPECT_EQ(token->avatarName(), QString("3"));
    // Two tokens on one cell stand apart.
    EXPECT_NE(token->pos(), view.tokenOf(second)->pos());

    const QPointF before = token->pos();
    first->token()->localPosition = game->boardCells[5]->localPosition();
    Scene::current().step(kFrame);
    EXPECT_EQ(token->pos() - before, BoardGeometry::ToScene(game->boardCells[5]->localPosition()) -
                                         BoardGeometry::ToScene(game->boardCells[0]->localPosition()));

    game->players.erase(game->players.begin());
    Scene::current().step(kFrame);
    EXPECT_EQ(view.tokenCount(), 1u);
    EXPECT_EQ(view.tokenOf(first), nullptr);
}

TEST_F(BoardViewTest, TheViewFollowsTheCamerasGlideFrameByFrame) {
    const BoardView& view = *screen->boardView();
    // A corner cell, from the board's middle: a long glide.
    const QVector3D corner = game->boardCells[0]->localPosition();
    camera->MoveTo(corner);
    ASSERT_GT(camera->journeyLength, 0);
    std::vector<QPointF> centres;
    for (int frame = 0; frame < 200 && camera->autoMoving; ++frame) {
        Scene::current().step(kFrame);
        centres.push_back(view.viewCentre());
    }
    ASSERT_FALSE(camera->autoMoving);
    // More than a few frames: the glide is seen, not a jump.
    EXPECT_GT(centres.size(), 10u);
    // Every frame the view shows what the camera sees.
    EXPECT_FLOAT_EQ(static_cast<float>(view.viewCentre().x()), -camera->position().x());
    EXPECT_FLOAT_EQ(static_cast<float>(view.viewCentre().y()), -camera->position().y());
    EXPECT_LT(view.viewCentre().x(), 0);
    EXPECT_LT(view.viewCentre().y(), 0);
    // The scene point at the view's centre is the camera's.
    const QPointF middle = view.mapToScene(view.viewport()->rect().center());
    const QPointF expected = BoardGeometry::ToScene(-camera->position());
    EXPECT_NEAR(middle.x(), expected.x(), 2);
    EXPECT_NEAR(middle.y(), expected.y(), 2);
}

TEST_F(BoardViewTest, TheCameraShowsTheSameShareOfTheBoardAtEverySize) {
    BoardView& view = *screen->boardView();
    EXPECT_NEAR(view.viewScale(), 1.0, 1e-6);
    screen->resize(1920, 1080);
    QCoreApplication::sendPostedEvents();
    Scene::current().step(kFrame);
    EXPECT_NEAR(view.viewScale(), 1.5, 1e-6);
    // The limits follow the new view: the board still fills it.
    ASSERT_TRUE(camera->boundary().has_value());
    EXPECT_LT(camera->boundary()->xMin, 0);
}

TEST_F(BoardViewTest, AGlideBringsEveryCornerCellToTheViewsCentreAtEverySize) {
    const BoardView& view = *screen->boardView();
    // The cells farthest out on both axes, one per corner of the ring.
    std::vector<QVector3D> corners;
    for (const float sx : {-1.0f, 1.0f})
        for (const float sy : {-1.0f, 1.0f}) {
            QVector3D best = game->boardCells.front()->localPosition();
            for (const BoardCell* cell : game->boardCells) {
                const QVector3D at = cell->localPosition();
                if (sx * at.x() + sy * at.y() > sx * best.x() + sy * best.y())
                    best = at;
            }
            corners.push_back(best);
        }
    for (const QSize size : {QSize(1024, 600), QSize(1920, 1080), QSize(1280, 800), QSize(1280, 720)}) {
        screen->resize(size);
        QCoreApplication::sendPostedEvents();
        Scene::current().step(kFrame);
        for (const QVector3D& corner : corners) {
            SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()) + " at " +
                         std::to_string(corner.x()) + "," + std::to_string(corner.y()));
            camera->MoveTo(corner);
            // The limits leave the glide's end where it was asked for.
            EXPECT_FLOAT_EQ(camera->endMarker.x(), -corner.x());
            EXPECT_FLOAT_EQ(camera->endMarker.y(), -corner.y());
            for (int frame = 0; frame < 400 && camera->autoMoving; ++frame)
                Scene::current().step(kFrame);
            ASSERT_FALSE(camera->autoMoving);
            // The glide stops within a tenth of a board unit of its end.
            EXPECT_NEAR(view.viewCentre().x(), corner.x(), 0.1);
            EXPECT_NEAR(view.viewCentre().y(), corner.y(), 0.1);
        }
        // No farther: past the outermost cells the glide's end is held at the limits.
        camera->MoveTo(corners.front() * 2);
        EXPECT_FLOAT_EQ(camera->endMarker.x(), -corners.front().x());
        EXPECT_FLOAT_EQ(camera->endMarker.y(), -corners.front().y());
    }
}

TEST_F(BoardViewTest, ThePointerReachesTheBoardWhereverTheLayerShowsNoWidget) {
    WindowLayer& layer = *screen->windowLayer();
    // Whether a click at a point of the game window, dispatched as the platform dispatches it,
    // reaches the board.
    bool boardPressed = false;
    new EventWatcher(screen->boardView()->viewport(), [&boardPressed](QEvent& event) {
        if (event.type() == QEvent::MouseButtonPress)
            boardPressed = true;
    });
    auto reachesBoard = [&](QPoint at) {
        boardPressed = false;
        QTest::mouseClick(screen->windowHandle(), Qt::LeftButton, {}, at);
        return boardPressed;
    };
    // The heads-up display, as a party shows it, takes the pointer; the board around it stays the board's.
    UIManager::instance()->hud()->show();
    const QRegion hud = layer.inputRegion();
    QPushButton* dice = UIManager::instance()->hud()->turnButton();
    const QPoint onDice = dice->mapTo(screen.get(), dice->rect().center());
    EXPECT_TRUE(hud.contains(onDice));
    EXPECT_EQ(screen->childAt(onDice), dice);
    EXPECT_TRUE(reachesBoard(QPoint(100, 100)));

    // A window takes it, a press it ignores too.
    auto* window = new QWidget(&layer);
    window->setGeometry(50, 50, 200, 100);
    window->show();
    EXPECT_EQ(layer.inputRegion(), hud + QRegion(50, 50, 200, 100));
    EXPECT_EQ(screen->childAt(QPoint(100, 100)), window);
    EXPECT_FALSE(reachesBoard(QPoint(100, 100)));
    EXPECT_TRUE(reachesBoard(QPoint(400, 300)));

    // A panel that lets the pointer by (one fading out, a text panel) leaves the board the
    // pointer, from the next frame on, and is still painted: the mask keeps it, as a mask clips
    // what it leaves out.
    window->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    Scene::current().step(kFrame);
    EXPECT_EQ(layer.inputRegion(), hud);
    EXPECT_TRUE(layer.mask().contains(QPoint(100, 100)));
    EXPECT_TRUE(reachesBoard(QPoint(100, 100)));
    window->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    Scene::current().step(kFrame);

    window->move(600, 300);
    EXPECT_FALSE(reachesBoard(QPoint(650, 350)));
    EXPECT_TRUE(reachesBoard(QPoint(100, 100)));
    window->hide();
    EXPECT_EQ(layer.inputRegion(), hud);
    EXPECT_TRUE(reachesBoard(QPoint(650, 350)));
    delete window;
}

}  // namespace

namespace {

TEST_F(BoardViewTest, APressOnASeeThroughPanelOfAFrontLayerReachesTheControlOfALowerLayerOrTheBoard) {
    bool boardPressed = false;
    new EventWatcher(screen->boardView()->viewport(), [&boardPressed](QEvent& event) {
        if (event.type() == QEvent::MouseButtonPress)
            boardPressed = true;
    });
    // A window's button, and over it and beyond it a text panel of the tutorial's guide that lets
    // the pointer by.
    auto* button = new QPushButton("Take", UIManager::canvas(ScreenLayer::Windows));
    button->setGeometry(50, 50, 200, 100);
    button->show();
    auto* bubble = new QWidget(UIManager::canvas(ScreenLayer::Guide));
    bubble->setAttribute(Qt::WA_TransparentForMouseEvents);
    bubble->setGeometry(0, 0, 500, 300);
    bubble->show();
    Scene::current().step(kFrame);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    QTest::mouseClick(screen->windowHandle(), Qt::LeftButton, {}, QPoint(150, 100));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(boardPressed);
    QTest::mouseClick(screen->windowHandle(), Qt::LeftButton, {}, QPoint(400, 250));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(boardPressed);
    delete bubble;
    delete button;
}

}  // namespace
