#pragma once

#include "cards/Card.h"

#include <memory>
#include <string>
#include <vector>

// The ids of cards in their order, to compare a set or list with the expected one at a glance.
template <typename Cards>
std::vector<std::string> Ids(const Cards& cards) {
    std::vector<std::string> ids;
    for (const std::shared_ptr<Card>& card : cards)
        ids.push_back(card->id());
    return ids;
}
