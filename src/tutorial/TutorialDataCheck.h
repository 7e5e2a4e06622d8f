#pragma once

#include "config/BoardCellDefinition.h"

#include <string>
#include <vector>

class CardsDeck;

// What the tutorial relies on in the packaged data: the cards its steps force, the tutorial
// character and month cards, the house's loan terms, the popups' texts in both languages, and a
// board on which every forced roll from the character's start cell lands on the cell its step
// waits for.
class TutorialDataCheck {
public:
    TutorialDataCheck() = delete;

    // The problems found, one line each; empty when the tutorial can run.
    static std::vector<std::string> Problems(const CardsDeck& deck, const std::vector<BoardCellDefinition>& board);
};
