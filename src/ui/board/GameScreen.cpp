#include "ui/board/GameScreen.h"

#include "cards/CardsDeck.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/GameManager.h"
#include "game/GameScene.h"
#include "player/Player.h"
#include "ui/board/BoardView.h"
#include "ui/board/BoardViewSync.h"
#include "ui/board/WindowLayer.h"

#include <QResizeEvent>

#include <algorithm>

GameScreen::GameScreen(QWidget* parent) : QWidget(parent), board_(new BoardView(this)), layer_(new WindowLayer(this)) {
    layer_->raise();
}

void GameScreen::Build() {
    GameScene::Build();
    // Made after the managers: its update follows theirs within a frame.
    GameObject* sync = Scene::current().createObject("BoardView");
    sync->addComponent<BoardViewSync>()->view = board_;
    board_->SyncWithModel();
}

void GameScreen::StartHumanParty(int32_t humans) {
    Scene::current().runAtFrameEnd([humans] {
        GameManager* game = GameManager::instance();
        const CardsDeck* deck = CardsDeck::instance();
        if (!game || !deck)
            return;
        const auto count = std::min(static_cast<std::size_t>(std::max(humans, 0)), deck->characterCards.size());
        if (count < static_cast<std::size_t>(humans))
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

void GameScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    board_->setGeometry(rect());
    layer_->setGeometry(rect());
}
