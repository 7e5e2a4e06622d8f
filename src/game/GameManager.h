#pragma once

#include <vector>

class Player;

// Runs a party: the players in turn order and the one whose turn it is.
class GameManager {
public:
    // The party in turn order; the first is the first player.
    std::vector<Player*> players;
    // The player whose turn it is; null outside a party.
    Player* currentPlayerScript = nullptr;

    // The first player in turn order, or null when the party is empty.
    Player* firstPlayer() const { return players.empty() ? nullptr : players.front(); }
};
