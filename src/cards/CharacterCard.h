#pragma once

#include "cards/LanguageTexts.h"
#include "utils/GameDifficulty.h"
#include "utils/OrderedMap.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The template a player is made from. A copy has its own start cards and variables and shares
// the two text dictionaries; the player setup always works on a copy. Not saved: a saved game
// keeps the character's index in the database's character list.
class CharacterCard {
private:
    SharedLanguageTexts title_ = NewLanguageTexts();
    SharedLanguageTexts description_ = NewLanguageTexts();

public:
    uint32_t UID = 0;
    std::string avatarName;
    int64_t money = 0;
    // -1 stands for the settings' base mood.
    int32_t mood = -1;
    // Start and birthday cell; the board's cell count means a random start cell.
    int32_t cellNumber = 0;
    int32_t age = 0;
    // "" lets the party setup draw a dream.
    std::string dreamID;
    GameDifficulty Difficulty = GameDifficulty::Tutorial;
    bool IsCustom = false;
    bool IsTutorialCharacter = false;
    std::vector<std::string> cardIDs;
    OrderedMap<std::string, int32_t> variables;
    // The data folder's file a custom character was read from ("customCharacter_3.json"); empty
    // for a built-in one. It may differ from the UID's own file name when the UID was given anew.
    std::string fileName;
    // The byte of that file (read as written) where the character's object starts, where a UID given
    // anew is written.
    std::size_t fileOffset = 0;

    // The texts of the current language, with "#", the language and ":name" or ":description"
    // when missing.
    std::string title() const;
    std::string description() const;
    // The setters share the given dictionary; the getters return a copy.
    void SetTitleDict(SharedLanguageTexts texts);
    LanguageTexts GetTitleDict() const { return *title_; }
    void SetDescriptionDict(SharedLanguageTexts texts);
    LanguageTexts GetDescriptionDict() const { return *description_; }
};
