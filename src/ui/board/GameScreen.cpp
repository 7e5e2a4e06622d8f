#include "ui/board/GameScreen.h"

#include "achievements/AchievementsManager.h"
#include "cards/CardsDeck.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/GameManager.h"
#include "player/Player.h"
#include "ui/AssetNames.h"
#include "ui/GameScene.h"
#include "ui/InputRecord.h"
#include "ui/UIManager.h"
#include "ui/board/BoardView.h"
#include "ui/board/BoardViewSync.h"
#include "ui/board/WindowLayer.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QTextEdit>

#include <algorithm>

namespace {

// The game's own keys: the frame reads them from the input record, so no focused button or box
// may take them as well (a focused button would press itself on Space). A text field keeps
// them, as typing needs.
bool IsGameKey(int key) {
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

bool TakesText(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

int CodeOf(const QEvent& event) {
    switch (event.type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return static_cast<const QKeyEvent&>(event).key();
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            return static_cast<int>(static_cast<const QMouseEvent&>(event).button());
        default:
            return 0;
    }
}

}  // namespace

GameScreen::GameScreen(QWidget* parent) : QWidget(parent), board_(new BoardView(this)), layer_(new WindowLayer(this)) {
    layer_->setObjectName("WindowLayer");
    layer_->raise();
    // The game's own, not the window manager's generic one; a missing picture is logged.
    setWindowIcon(QIcon(UIManager::Sprite(AssetNames::InFolder(AssetNames::kUiKitFolder, AssetNames::kWindowIcon))));
    // Keys reach the screen when no window control holds the focus; the pointer is followed
    // over the board and the layer alike, buttons held or not.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    board_->viewport()->setMouseTracking(true);
    layer_->setMouseTracking(true);
    layer_->PassPointerTo(board_->viewport());
}

GameScreen::~GameScreen() {
    if (UIManager::canvas() == layer_)
        UIManager::SetCanvas(nullptr);
}

void GameScreen::Build() {
    InputRecord::Current().Reset();
    UIManager::SetCanvas(layer_);
    qApp->installEventFilter(this);
    GameScene::Build();
    // The games service signs its player in while the title menu shows, so the menu's achievements
    // button finds the achievements loaded and signed in.
    AchievementsManager::instance();
    // Made after the managers: its update follows theirs within a frame.
    GameObject* sync = Scene::current().createObject("BoardView");
    auto* follower = sync->addComponent<BoardViewSync>();
    follower->view = board_;
    follower->layer = layer_;
    board_->SyncWithModel();
}

void GameScreen::StartHumanParty(int32_t humans) {
    Scene::current().runAtFrameEnd([humans] {
        GameManager* game = GameManager::instance();
        const CardsDeck* deck = CardsDeck::instance();
        if (!game || !deck)
            return;
        const auto wanted = static_cast<std::size_t>(std::max(humans, 0));
        const auto count = std::min(wanted, deck->characterCards.size());
        if (count < wanted)
            Debug::LogWarning("GameScreen: only " + std::to_string(deck->characterCards.size()) + " characters for " +
                              std::to_string(humans) + " players");
        std::vector<Player*> party;
        for (std::size_t i = 0; i < count; ++i) {
            Player* player = game->GetInstantiatedPlayer();
            player->SetupFromCharacterCard(deck->characterCards[i], static_cast<int32_t>(i));
            party.push_back(player);
        }
        if (!party.empty())
            game->SetupParty(party, nullptr);
    });
}

bool GameScreen::SeenBefore(const QEvent& event) {
    const auto& input = static_cast<const QInputEvent&>(event);
    const int code = CodeOf(event);
    // A press a child ignores goes on to its parents, as the same press.
    const bool seen =
        event.type() == lastType_ && input.timestamp() == lastTimestamp_ && code == lastCode_ && input.timestamp() != 0;
    lastType_ = event.type();
    lastTimestamp_ = input.timestamp();
    lastCode_ = code;
    return seen;
}

bool GameScreen::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || (widget != this && !isAncestorOf(widget)))
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            if (!SeenBefore(*event))
                InputRecord::Current().Feed(*event);
            const auto* key = static_cast<const QKeyEvent*>(event);
            return IsGameKey(key->key()) && !TakesText(widget);
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::Wheel:
            if (!SeenBefore(*event))
                InputRecord::Current().Feed(*event, widget);
            return false;
        case QEvent::MouseMove:
            InputRecord::Current().Feed(*event, widget);
            return false;
        default:
            return QWidget::eventFilter(watched, event);
    }
}

void GameScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    board_->setGeometry(rect());
    layer_->setGeometry(rect());
}
