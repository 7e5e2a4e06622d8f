#pragma once

#include "cards/Card.h"
#include "cards/CharacterCard.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The character editor's one working record of the character being built (its held cards, work,
// name, avatar, age, starting money and difficulty), shared by the editor window and its pages
// and emptied each time the editor opens; and the custom character's file in the data folder,
// "customCharacter_" followed by the character's UID and ".json".
class CustomCharacterData {
public:
    CustomCharacterData() = delete;

    static inline std::string Name;
    static inline std::string AvatarId;
    static inline int32_t AgeInterval = -1;
    // 0: not set.
    static inline int32_t Age = 0;
    // -1: not set.
    static inline int64_t Money = -1;
    // A GameDifficulty value; -1: not set.
    static inline int32_t Difficult = -1;

    // The held work card, else the no-work card.
    static const std::shared_ptr<Card>& Work() { return work_; }
    static bool NoEducationCards() { return noEducationCards_; }
    static void SetNoEducationCards(bool value) { noEducationCards_ = value; }
    static const std::vector<std::shared_ptr<Card>>& Cards() { return cards_; }
    static const std::shared_ptr<Card>& NoWorkCard() { return noWorkCard_; }

    // Clear, then the no-work card looked up (null when the database lacks it) and held as the work.
    static void Create(const std::string& noWorkCardId);
    // Empties the record; the work and the no-work card stay.
    static void Clear();
    // The record as at program start (the process-wide reset).
    static void Reset();

    static bool HasCard(const std::string& cardId);
    // A null card is logged; a card already held stays once; a work card becomes the work.
    static void AddCard(const std::shared_ptr<Card>& card);
    // Nothing for a null card or one not held; a removed work card gives way to the no-work card.
    static void RemoveCard(const std::shared_ptr<Card>& card);
    // Removes and returns, in held order, the held educations that are no seminars and whose ids
    // are not excluded; NoEducationCards stays as it was (the caller adds a card right after).
    static std::vector<std::shared_ptr<Card>> RemoveEducationCards(const std::vector<std::string>& excludeIds);

    // The monthly cash flow the character starts a party with, by the player's own balance rule:
    // the figure the character page and the party show.
    static int32_t GetCashFlow();
    // timeFree, plus the hours of held cards that are not educational and not excluded, minus the age's fine.
    static int32_t GetTime(const std::vector<std::string>& excludeCardIds);
    // Points given minus points spent by the held cards that have a cost and are not excluded.
    static int32_t GetPoints(const std::vector<std::string>& excludeCardIds);

    // Fills the card from the record: a custom card keeps its UID, any other gets NextUID. The
    // no-work card is not among the card ids; dream, mood and variables are cleared (the file
    // carries none).
    static CharacterCard& CreateCustomCharacterCard(CharacterCard& characterCard);
    // One above the largest UID among the loaded characters and the custom character files.
    static uint32_t NextUID();
    // The text of the card's file, with the record's held cards (the no-work card left out).
    static std::string FileText(const CharacterCard& characterCard);
    // Writes the file whole or not at all; false, logged, when it cannot be written. The file the
    // character was read from, when it had another name, is removed once the new one is written.
    static bool Save(const CharacterCard& characterCard);

    // The file of a character: named from its numeric UID alone, so no text of the character
    // can lead outside the data folder.
    static std::filesystem::path FilePath(const CharacterCard& characterCard);
    // Deletes the character's file (the one it was read from, when known) when it exists; a file
    // that cannot be removed is logged.
    static void Delete(const CharacterCard& characterCard);
    // The held card ids, one a line, to the diagnostics log.
    static void Log();

private:
    static void RefreshNoEducationCards();

    static inline std::vector<std::shared_ptr<Card>> cards_;
    static inline std::shared_ptr<Card> work_;
    static inline std::shared_ptr<Card> noWorkCard_;
    static inline bool noEducationCards_ = false;
};
