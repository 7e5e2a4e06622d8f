#include "ai/AIManager.h"

bool AIManager::IsStockGoldSilverOrPIF(const Card& card) {
    const std::string& id = card.id();
    return id == "серебро" || id == "золото" || id == "пиф";
}
