#pragma once

#include "cards/CardsDeck.h"
#include "game/GameManager.h"
#include "player/Player.h"

#include <cstddef>
#include <vector>

// A party of the packaged characters in turn order, set up through the game manager as the
// character choice does it: a seat per entry, an opponent where the entry is true.
inline std::vector<Player*> StartPackagedParty(const std::vector<bool>& bots) {
    GameManager* game = GameManager::instance();
    const CardsDeck* deck = CardsDeck::instance();
    std::vector<Player*> party;
    for (std::size_t i = 0; i < bots.size(); ++i) {
        Player* player = game->GetInstantiatedPlayer();
        player->SetupFromCharacterCard(deck->characterCards.at(i), static_cast<int32_t>(i));
        player->isBot = bots[i];
        party.push_back(player);
    }
    game->SetupParty(party, nullptr);
    return party;
}
