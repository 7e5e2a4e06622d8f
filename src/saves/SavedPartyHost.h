#pragma once

#include "engine/SceneInstance.h"
#include "party/Party.h"

#include <vector>

class Player;
class SavedGame;

// What loading a save asks of the party it is loaded into: a fresh token for each saved player,
// and the party started from the rebuilt players and the save. The game manager answers; a scene
// without a game has none.
class SavedPartyHost : public SceneInstance<SavedPartyHost, Party> {
public:
    // A new token, not yet in the party.
    virtual Player* GetInstantiatedPlayer() = 0;
    // Tells the computer opponents that a new game begins, then sets the party up from the save.
    virtual void StartLoadedParty(std::vector<Player*> party, const SavedGame& save) = 0;
};
