/*
 * Fills "@name" templates from the caller's variables joined with those of the current player.
 * Both ways of filling build the dictionary at the time of the call; one replaces the names at
 * once, the other puts that work into a Wording to be done when it is read.
 */
#include "player/TemplateText.h"

#include "cards/Card.h"
#include "party/Party.h"
#include "player/PlayerVars.h"
#include "utils/CustomExtentions.h"
#include "utils/Helpers.h"

#include <utility>

namespace {

// The current player's variables first, whichever player the text is about; the given ones win.
OrderedMap<std::string, std::string> WithCurrentPlayer(const OrderedMap<std::string, std::string>& vars) {
    const Player* current = Party::CurrentPlayer();
    return current ? CustomExtentions::MergeLeft(Helpers::VarsDictWithPlayer(*current), vars) : vars;
}

std::string Filled(std::string text, const OrderedMap<std::string, std::string>& vars) {
    for (const auto& [name, value] : vars)
        text = Helpers::ReplaceAll(std::move(text), "@" + name, value);
    return text;
}

}  // namespace

std::string Helpers::StringWithVars(const std::string& text, const OrderedMap<std::string, std::string>& vars) {
    return Filled(text, WithCurrentPlayer(vars));
}

Wording Helpers::WordingWithVars(Wording text, const OrderedMap<std::string, std::string>& vars) {
    return Wording([text = std::move(text), merged = WithCurrentPlayer(vars)] { return Filled(text.Text(), merged); });
}

Wording Helpers::CardTitle(std::shared_ptr<const Card> card) {
    // The closure shares ownership, so the card outlives its other holders; a null card reads as
    // an empty title.
    return Wording([card = std::move(card)] { return card ? card->title() : std::string(); });
}
