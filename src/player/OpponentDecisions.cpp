/*
 * Tells traded stocks by exact card id.
 */
#include "player/OpponentDecisions.h"

bool OpponentDecisions::IsStockGoldSilverOrPIF(const Card& card) {
    const std::string& id = card.id();
    // An instance id with "#" matches none.
    return id == "серебро" || id == "золото" || id == "пиф";
}
