#pragma once

#include "engine/SceneInstance.h"

#include <cstdint>

// What the cards read of the party they are played in: the board's cell count, which places a
// character's start cell, and the income of the player whose turn it is, which a basket expense
// grows with. The party answers; a scene without one has none.
class PartyFigures : public SceneInstance<PartyFigures> {
public:
    // The cells of the board.
    virtual int32_t cellCount() const = 0;
    // The current player's income; 0 outside a party or while no player is current.
    static int32_t CurrentPlayerIncome();

protected:
    virtual int32_t IncomeOfCurrentPlayer() const = 0;
};
