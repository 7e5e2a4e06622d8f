// The current player's token is where the player can see it: at the start of a party and at every
// hand-over of a year of turns it lies clear of the heads-up panels, the buttons and the turn
// banner, the view has come to it before the dice light and before the banner names its player
// (within 2.5 s, and no banner names another), with humans and opponents mixed and the pointer
// resting on a control at the window's edge, a window closed at the edge leaves the board where
// it was, and the board's drag brings every corner of the ring there too, at each window size the
// game is laid out for.
#include "FlowCards.h"
#include "PartyFixture.h"

#include "config/BuildInfo.h"
#include "engine/Transform.h"
#include "game/BoardCell.h"
#include "shell/MenuView.h"
#include "shell/SettingsView.h"
#include "support/screens/Screenshots.h"
#include "support/screens/WindowFitChecks.h"
#include "ui/BalanceView.h"
#include "ui/ButtonPressing.h"
#include "ui/CameraMovement.h"
#include "ui/FadeInOut.h"
#include "ui/HudPanel.h"
#include "ui/LogPanel.h"
#include "ui/LogView.h"
#include "ui/TurnMessageView.h"
#include "ui/board/BoardView.h"
#include "ui/board/CellItem.h"
#include "ui/board/TokenItem.h"
#include "ui/turn/BankView.h"
#include "ui/turn/StockView.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr const char* kCharacters = R"({
    "инженер": {"UID": 1, "title": {"ru": "Инженер", "en": "Engineer"}, "money": 300000, "avatar": "1", "cell": 1,
                "age": 30, "dream": "яхта", "gameDifficulty": "Medium", "cards": ["инженер"]},
    "соседка": {"UID": 3, "title": {"ru": "Соседка", "en": "Neighbour"}, "money": 100000, "avatar": "3", "cell": 40,
                "age": 30, "dream": "яхта", "gameDifficulty": "Medium", "cards": []},
    "повар": {"UID": 4, "title": {"ru": "Повар", "en": "Cook"}, "money": 150000, "avatar": "4", "cell": 70,
              "age": 30, "dream": "яхта", "gameDifficulty": "Medium", "cards": ["повар"]},
    "бабушка": {"UID": 5, "title": {"ru": "Бабушка", "en": "Granny"}, "money": 90000, "avatar": "5", "cell": 20,
                "age": 30, "dream": "яхта", "gameDifficulty": "Medium", "cards": []}
})";

class TokenInViewFlowTest : public PartyFixture, public testing::WithParamInterface<QSize> {
protected:
    void SetUp() override {
        PartyFixture::SetUp();
        WriteResources(FlowCards(), kCharacters);
        // The banner names the player, as the game's own text does.
        resources.write("Database/newLocalization.csv", "Key,Ru,En\nturnMessage,Ходит @player,@player's turn\n");
        screenSize = GetParam();
        // The players' build: the testers' overlay of a debug build is not over the board to
        // take the pointer.
        BuildInfo build = BuildInfo::Current();
        build.debugBuild = false;
        BuildInfo::Set(build);
    }

    BoardView& Board() const { return *screen->boardView(); }
    CameraMovement& Camera() const { return *game->gameObject()->getComponent<CameraMovement>(); }

    // What the heads-up display covers of the game window: the balance sheet, the game log, the
    // bar of service buttons and each of its buttons, and the turn banner while it shows, those
    // shown.
    std::vector<std::pair<std::string, QRect>> Panels() const {
        std::vector<std::pair<std::string, QWidget*>> widgets = {{"BalanceView", ui->balanceView->root()},
                                                                 {"LogPanel", LogView::instance()->panel()},
                                                                 {"HudPanel", ui->hud()}};
        for (QPushButton* button : ui->hud()->findChildren<QPushButton*>())
            widgets.emplace_back(button->objectName().toStdString(), button);
        if (BannerShows())
            widgets.emplace_back("TurnMessageView", ui->turnMessageView->label());
        std::vector<std::pair<std::string, QRect>> panels;
        for (const auto& [name, widget] : widgets)
            if (widget && widget->isVisible())
                panels.emplace_back(name, QRect(widget->mapTo(screen.get(), QPoint(0, 0)), widget->size()));
        return panels;
    }
    bool BannerShows() const {
        const TurnMessageView* banner = ui->turnMessageView;
        return banner->label() && banner->label()->isVisible() && banner->fader->alpha() > 0;
    }
    // How far the view's centre lies from the token, in board units, on the farther axis.
    float OffCentre(const Player& player) const {
        const QVector3D token = player.token()->localPosition;
        const QPointF centre = Board().viewCentre();
        return static_cast<float>(std::max(std::abs(centre.x() - token.x()), std::abs(centre.y() - token.y())));
    }
    // The pointer of the game window rests on the button, as after a click of it.
    void RestPointerOn(QWidget* button) { RestPointerOn(button->mapTo(screen.get(), button->rect().center())); }
    void RestPointerOn(QPoint at) {
        screen->activateWindow();
        QApplication::setActiveWindow(screen.get());
        QTest::mouseMove(screen->windowHandle(), at);
        Step();
    }
    // A point at the game window's left edge where the board shows, no widget over it, as far as
    // the open windows leave one (a menu's block layer covers it all).
    QPoint LeftEdge() const {
        const QWidget* layer = UIManager::canvas();
        for (int y = 0; y < screen->height(); y += 10)
            if (!layer->childAt(layer->mapFrom(screen.get(), QPoint(2, y))))
                return {2, y};
        return {2, screen->height() / 2};
    }
    // Why the rectangle of the game window is not in its free part, or nothing when it is.
    std::string NotFree(const QRect& rect) const {
        if (!screen->rect().contains(rect))
            return RectText(rect) + " leaves the game window";
        for (const auto& [name, panel] : Panels())
            if (panel.intersects(rect))
                return RectText(rect) + " lies under the " + name + " at " + RectText(panel);
        return {};
    }
    // A board item's rectangle in the game window.
    QRect OnScreen(const QGraphicsItem& item) const {
        const QRect inView = Board().mapFromScene(item.sceneBoundingRect()).boundingRect();
        return {Board().viewport()->mapTo(screen.get(), inView.topLeft()), inView.size()};
    }
    CellItem& CellItemOf(const BoardCell* cell) const {
        const auto& cells = game->boardCells;
        const auto index = static_cast<std::size_t>(std::find(cells.begin(), cells.end(), cell) - cells.begin());
        return *Board().cellItems().at(index);
    }

    // The cell farthest out toward the corner of that direction (board units, y up).
    const BoardCell* CornerCell(QPointF direction) const {
        const BoardCell* best = game->boardCells.front();
        const auto reach = [&](const BoardCell* cell) {
            const QVector3D at = cell->localPosition();
            return direction.x() * at.x() + direction.y() * at.y();
        };
        for (const BoardCell* cell : game->boardCells)
            if (reach(cell) > reach(best))
                best = cell;
        return best;
    }

    // A point of the game window where a press reaches the board and no token: clear of the
    // panels and of the edge-scroll zones, near the point wanted.
    QPoint PressPoint(QPoint wanted) const {
        const int border = Camera().scrollBorderSize + 10;
        for (int radius = 0; radius < 400; radius += 20)
            for (const QPoint& offset :
                 {QPoint(0, 0), QPoint(radius, 0), QPoint(-radius, 0), QPoint(0, radius), QPoint(0, -radius)}) {
                const QPoint at = wanted + offset;
                const QRect spot(at - QPoint(4, 4), QSize(9, 9));
                if (!screen->rect().adjusted(border, border, -border, -border).contains(spot) || !NotFree(spot).empty())
                    continue;
                const QGraphicsItem* item = Board().itemAt(Board().viewport()->mapFrom(screen.get(), at));
                if (!dynamic_cast<const TokenItem*>(item) &&
                    !(item && dynamic_cast<const TokenItem*>(item->parentItem())))
                    return at;
            }
        ADD_FAILURE() << "no free point to press near " << wanted.x() << "," << wanted.y();
        return wanted;
    }

    // The player drags the board toward the corner in strokes of the pointer until the view stops
    // moving; answers whether the corner's cell lay in the free part after some move.
    bool DragToCorner(QPointF direction) {
        const BoardCell* corner = CornerCell(direction);
        const CellItem& item = CellItemOf(corner);
        QWindow* window = screen->windowHandle();
        // The board moves with the pointer: toward the middle, away from the corner (y down on
        // the screen, up on the board).
        const QPoint stroke(static_cast<int>(-direction.x() * 240), static_cast<int>(direction.y() * 160));
        bool found = false;
        for (int attempt = 0; attempt < 12; ++attempt) {
            const QPointF before = Board().viewCentre();
            const QPoint from = PressPoint(screen->rect().center() - stroke / 2);
            QTest::mousePress(window, Qt::LeftButton, {}, from);
            EXPECT_TRUE(Camera().dragging)
                << "the press at " << from.x() << "," << from.y() << " did not grab the board";
            for (int step = 1; step <= 8; ++step) {
                QTest::mouseMove(window, from + stroke * step / 8);
                found = found || NotFree(OnScreen(item)).empty();
            }
            QTest::mouseRelease(window, Qt::LeftButton, {}, from + stroke);
            Step();
            if (Board().viewCentre() == before)
                break;
        }
        EXPECT_TRUE(SaveScreenshot(*screen, "token_in_view/corner_" + std::to_string(static_cast<int>(direction.x())) +
                                                "_" + std::to_string(static_cast<int>(direction.y())) + "_" +
                                                SizeText(GetParam())));
        return found;
    }
};

TEST_P(TokenInViewFlowTest, TheCurrentTokenLiesClearOfThePanelsAtEveryHandOverAndTheDragReachesEveryCorner) {
    script.throwDice = false;
    StartParty({0, 1});
    Player* first = Seat(0);
    const int32_t startCells = first->cellsPassed();
    const Player* checked = nullptr;
    int32_t handOvers = 0;
    for (int32_t frame = 0; frame < 60000; ++frame) {
        const Player* current = GameManager::CurrentPlayer();
        // The glide to the new current player is over: the player looks for the token.
        if (current && current != checked && !Camera().autoMoving) {
            checked = current;
            ++handOvers;
            const TokenItem* token = Board().tokenOf(current);
            ASSERT_NE(token, nullptr);
            const std::string fault = NotFree(OnScreen(*token));
            if (!fault.empty()) {
                SaveScreenshot(*screen,
                               "token_in_view/fault_" + std::to_string(handOvers) + "_" + SizeText(GetParam()));
                ADD_FAILURE() << "hand-over " << handOvers << " to " << current->title << " on cell "
                              << current->cellIndex << ": the token at " << fault;
            }
            if (handOvers == 1) {
                EXPECT_TRUE(SaveScreenshot(*screen, "token_in_view/start_" + SizeText(GetParam())));
            }
        }
        // The dice wait for the look at the token.
        script.throwDice = current && current == checked;
        if (first->cellsPassed() - startCells >= 96 && game->state == GameState::Waiting && current == checked)
            break;
        Step();
    }
    ASSERT_GE(first->cellsPassed() - startCells, 96) << "the year did not end";
    EXPECT_GT(handOvers, 20);

    script.throwDice = false;
    for (const QPointF direction : {QPointF(-1, 1), QPointF(1, 1), QPointF(1, -1), QPointF(-1, -1)}) {
        SCOPED_TRACE("toward " + std::to_string(direction.x()) + "," + std::to_string(direction.y()));
        EXPECT_TRUE(DragToCorner(direction)) << "the corner's cell never came clear of the panels";
    }
}

TEST_P(TokenInViewFlowTest, EveryHandOverBetweenHumansAndOpponentsEndsOnTheNewPlayerBeforeTheDiceAndItsBannerComeUp) {
    script.throwDice = false;
    StartParty({0, 1, 2, 3}, {false, true, false, true});
    // The player clicked the dice and left the pointer there, in the bottom edge zone.
    RestPointerOn(ui->hud()->turnButton());
    ASSERT_TRUE(Camera().cameraMovingByMouse()) << "the button lies outside the edge zones";
    const float arrival = Camera().endPointShift;
    const Player* glidingTo = nullptr;
    const Player* named = nullptr;
    std::map<bool, int32_t> arrivals;
    const Player* handedTo = nullptr;
    int32_t handedAt = 0;
    bool bannerSeen = false;
    const auto check = [&](const Player& current, const char* when) {
        const std::string fault = NotFree(OnScreen(*Board().tokenOf(&current)));
        if (fault.empty())
            return;
        SaveScreenshot(*screen, "token_in_view/mixed_fault_" + SizeText(GetParam()));
        ADD_FAILURE() << when << " " << current.title << ": the token at " << fault;
    };
    for (int32_t frame = 0; frame < 40 * 60 * 4 && arrivals[true] + arrivals[false] < 24; ++frame) {
        const bool holding = CameraGlide::super;
        Step();
        const Player* current = GameManager::CurrentPlayer();
        if (!current)
            continue;
        if (holding && CameraGlide::super)
            glidingTo = current;
        // The glide to the new player has arrived: the view is on their token.
        if (glidingTo == current && !CameraGlide::super) {
            glidingTo = nullptr;
            ++arrivals[current->isBot];
            EXPECT_LE(OffCentre(*current), arrival) << "the view stopped short of " << current->title;
            check(*current, "on arrival at");
        }
        // The dice wait for the view to reach the new player.
        if (CameraGlide::super) {
            EXPECT_FALSE(ui->turnButton->IsInteractable()) << "Roll is lit before the view came to " << current->title;
        }
        // A banner shown names the player whose turn it is, once the view has come to them, and
        // their token is in view, clear of the banner too.
        const bool namesCurrent =
            BannerShows() && ui->turnMessageView->label()->text().contains(QString::fromStdString(current->title));
        if (BannerShows()) {
            EXPECT_TRUE(namesCurrent) << "the banner reads " << ui->turnMessageView->label()->text().toStdString()
                                      << " in " << current->title << "'s turn";
        }
        // Every hand-over has its banner within 2.5 s.
        if (current != handedTo) {
            EXPECT_TRUE(!handedTo || bannerSeen) << "no banner named " << handedTo->title;
            handedTo = current;
            handedAt = frame;
            bannerSeen = false;
        }
        if (namesCurrent && !bannerSeen) {
            bannerSeen = true;
            EXPECT_LE(frame - handedAt, 100)
                << "the banner named " << current->title << " only after " << (frame - handedAt) << " frames";
        }
        if (namesCurrent && named != current) {
            named = current;
            EXPECT_EQ(glidingTo, nullptr) << "the banner names " << current->title << " before the view came";
            check(*current, "under the banner naming");
        }
        script.throwDice = game->state == GameState::Waiting && !current->isBot && !CameraGlide::super;
    }
    EXPECT_GE(arrivals[true], 8) << "too few hand-overs to opponents";
    EXPECT_GE(arrivals[false], 8) << "too few hand-overs to humans";
    EXPECT_TRUE(SaveScreenshot(*screen, "token_in_view/mixed_" + SizeText(GetParam())));
}

TEST_P(TokenInViewFlowTest, TheBoardStaysWhereItIsThroughTheBankTheStocksAndTheSettingsOpenedAtTheEdge) {
    script.throwDice = false;
    StartParty({0, 1});
    ASSERT_TRUE(StepUntil([this] { return ui->turnButton->IsInteractable() && !CameraGlide::super; }, 2000));
    const auto settle = [this] {
        for (int i = 0; i < 80; ++i)
            Step();
    };
    settle();
    // The pointer comes to the button and clicks it at once, in the same frame.
    const auto click = [](QAbstractButton* button) {
        ASSERT_TRUE(button && button->isVisible() && button->isEnabled())
            << (button ? button->objectName().toStdString() : "no button");
        QTest::mouseClick(button, Qt::LeftButton);
    };
    const auto inRoot = [](QWidget* root, const char* name) {
        return root ? root->findChild<QPushButton*>(name) : nullptr;
    };
    const struct {
        const char* name;
        QPushButton* opener;
        const BaseView* opened;
        std::function<void()> close;
    } windows[] = {
        {"the bank", ui->hud()->bankButton(), ui->bankView.get(),
         [&] { click(inRoot(ui->bankView->root(), "bankClose")); }},
        {"the stocks", ui->hud()->stockButton(), ui->stockView.get(),
         [&] { click(inRoot(ui->stockView->root(), "Close")); }},
        {"the settings", ui->hud()->menuButton(), ui->menuView.get(),
         [&] {
             click(ui->menuView->button(MenuView::Button::Settings));
             settle();
             EXPECT_TRUE(ui->settingsView->isOn());
             click(inRoot(ui->settingsView->root(), "Close"));
             settle();
             click(ui->menuView->button(MenuView::Button::Continue));
         }},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.name);
        const QPointF before = Board().viewCentre();
        RestPointerOn(window.opener);
        EXPECT_TRUE(Camera().cameraMovingByMouse()) << "the button lies outside the edge zones";
        click(window.opener);
        settle();
        EXPECT_TRUE(window.opened->isOn());
        // While the window is open the pointer rests at the window's left edge, on the board.
        RestPointerOn(LeftEdge());
        EXPECT_TRUE(Camera().moveLeft());
        for (int i = 0; i < 120; ++i)
            Step();
        EXPECT_EQ(Board().viewCentre(), before) << "the board moved under the open window";
        window.close();
        settle();
        EXPECT_FALSE(window.opened->isOn());
        EXPECT_EQ(Board().viewCentre(), before);
        EXPECT_TRUE(NotFree(OnScreen(*Board().tokenOf(Seat(0)))).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(TourSizes, TokenInViewFlowTest,
                         testing::Values(QSize(1024, 600), QSize(1280, 720), QSize(1280, 800), QSize(1366, 768),
                                         QSize(1600, 900), QSize(1920, 1080)),
                         [](const testing::TestParamInfo<QSize>& info) { return SizeText(info.param); });

}  // namespace
