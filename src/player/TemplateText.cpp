#include "player/TemplateText.h"

#include "game/GameManager.h"
#include "player/PlayerVars.h"
#include "utils/CustomExtentions.h"
#include "utils/Helpers.h"

std::string Helpers::StringWithVars(const std::string& text, const OrderedMap<std::string, std::string>& vars) {
    // The current player's variables come first, whichever player the text is about.
    const Player* current = GameManager::CurrentPlayer();
    const OrderedMap<std::string, std::string> merged =
        current ? CustomExtentions::MergeLeft(VarsDictWithPlayer(*current), vars) : vars;
    std::string filled = text;
    for (const auto& [name, value] : merged)
        filled = ReplaceAll(std::move(filled), "@" + name, value);
    return filled;
}
