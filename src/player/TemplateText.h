#pragma once

#include "config/Wording.h"
#include "utils/OrderedMap.h"

#include <memory>
#include <string>

class Card;

// Filling a text template for the party being played. It joins the helpers of utils/Helpers.h.
namespace Helpers {

// Fills a template's "@" variables: each variable in dictionary order replaces every "@name" of
// the text so far (exact case), so text inserted by one variable is searched by the later ones.
// The current player's variables, when there is a current player, come first, the given ones
// winning over them. An "@" word that names no variable stays.
std::string StringWithVars(const std::string& text, const OrderedMap<std::string, std::string>& vars = {});
// The template filled as StringWithVars fills it, with the variables of now (whoever is current
// when it is read), and filled again from the template in the language of the moment it is read.
Wording WordingWithVars(Wording text, const OrderedMap<std::string, std::string>& vars = {});
// The card's title in the language of the moment it is read.
Wording CardTitle(std::shared_ptr<const Card> card);

}  // namespace Helpers
