#pragma once

#include "utils/OrderedMap.h"

#include <string>

// Filling a text template for the party being played. It joins the helpers of utils/Helpers.h.
namespace Helpers {

// Fills a template's "@" variables: each variable in dictionary order replaces every "@name" of
// the text so far (exact case), so text inserted by one variable is searched by the later ones.
// The current player's variables, when there is a current player, come first, the given ones
// winning over them. An "@" word that names no variable stays.
std::string StringWithVars(const std::string& text, const OrderedMap<std::string, std::string>& vars = {});

}  // namespace Helpers
