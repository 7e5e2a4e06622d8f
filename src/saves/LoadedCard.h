#pragma once

#include "cards/Card.h"

#include <memory>

// A card taken from a save into play: a copy of its own, and only a plain picture name, since a
// picture name becomes part of a sprite path.
class LoadedCard {
public:
    LoadedCard() = delete;

    // The copy; a picture name with folders, dots in front or control characters is logged and
    // dropped, so the card shows none.
    static std::shared_ptr<Card> CopyOf(const Card& saved);
};
