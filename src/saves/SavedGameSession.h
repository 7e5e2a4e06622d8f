#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What a restart of a party needs: one entry per player in turn order in each list.
struct SavedGameSession {
    // Index of each player's character in the card database's character list.
    std::vector<int32_t> Characters;
    std::vector<std::string> PlayerNames;
    // The id of each player's dream card.
    std::vector<std::string> PlayerDreams;
    std::vector<bool> IsBot;
    // Each player's character UID; empty in saves of builds before it was kept, which are
    // resolved by Characters.
    std::vector<uint32_t> CharacterUIDs;
};
