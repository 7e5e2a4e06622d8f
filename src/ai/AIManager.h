#pragma once

#include "cards/Card.h"
#include "engine/SceneInstance.h"

// The computer opponents' decision rules.
class AIManager : public SceneInstance<AIManager> {
public:
    // Whether the stock is one the opponents trade: gold, silver or the mutual fund.
    static bool IsStockGoldSilverOrPIF(const Card& card);
};
