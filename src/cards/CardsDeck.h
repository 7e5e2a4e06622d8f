#pragma once

#include "cards/ActionCard.h"
#include "cards/Card.h"
#include "cards/CardCategory.h"
#include "cards/CardSet.h"
#include "cards/CharacterCard.h"
#include "engine/SceneInstance.h"
#include "utils/JsonValue.h"
#include "utils/SourceText.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The card database: one set of base cards per category, read from every card file when the
// component first runs, the character editor's pick lists and the characters. Base cards do not
// change after loading; whoever takes one works on a DeepCopy. Which of them a player meets is
// CardDraws' rule.
class CardsDeck : public SceneInstance<CardsDeck> {
public:
    static constexpr std::string_view kCardsFolder = "Database/Cards";
    static constexpr std::string_view kCharactersResource = "Database/characters";

    // The playable characters: the custom ones first, then the built-in ones.
    std::vector<CharacterCard> characterCards;
    std::optional<CharacterCard> tutorialCharacterCard;
    // The editor's pick lists: the cards with a cost in points, in load order.
    std::vector<std::shared_ptr<Card>> workCards;
    std::vector<std::shared_ptr<Card>> seminarCards;
    std::vector<std::shared_ptr<Card>> badHabbitCards;
    std::vector<std::shared_ptr<Card>> othersCards;
    std::vector<std::shared_ptr<Card>> educationCards;

    // One new empty set per category; the players' holdings start from it too.
    static CardDecks EmptyCardsDecks();
    // A file of the data folder read as custom characters: any whose name ends in ".json".
    static bool IsCustomCharacterFile(const std::filesystem::path& file);

    // Reads every card file, then the characters.
    void LoadDatabase();
    // Reads one card file into the sets and pick lists; false when the text is not a JSON object.
    // Every card it cannot read is logged with its place in the file, and the file's line names
    // the cards skipped.
    bool InitCardsData(std::string_view jsonText);
    bool InitCardsData(const SourceText& source);
    // Reads the cards of one category object; a card that cannot be read is logged and skipped.
    void ParseCategory(const JsonValue& categoryValue, CardCategory category, const std::string& categoryKey);
    // Reads one card and files it in its set and pick lists.
    void ParseCard(const std::string& cardId, const JsonValue& cardValue, CardCategory category);

    // The custom characters of the data folder, in UID order, then the built-in ones.
    void LoadCharacters(int32_t boardCellCount);
    // The characters of one character file; a tutorial character goes to tutorialCharacterCard.
    // A character it cannot read is logged with its place in the file and skipped.
    std::vector<CharacterCard> LoadCharactersData(std::string_view jsonText, int32_t boardCellCount);
    std::vector<CharacterCard> LoadCharactersData(const SourceText& source, int32_t boardCellCount);

    // The combined action of a keyword text, or null for a text without keywords.
    static std::shared_ptr<const ActionCard> DelegateParse(const std::string& keywords);
    // The same keywords as separate actions, one per keyword, in order.
    static std::vector<std::shared_ptr<const ActionCard>> DelegateParseToList(const std::string& keywords);

    // A new list of the category's base cards in set order.
    std::vector<std::shared_ptr<Card>> GetDeck(CardCategory category) const;
    // The base card of exactly that id (the last one loaded when several have it), or null.
    std::shared_ptr<Card> GetCardByID(const std::string& searchID) const;

    // A new placeholder card, offered where there is no card to offer.
    static std::shared_ptr<Card> GetEmptyCard();
    // The category's set of base cards itself, for the draws that walk it (CardDraws).
    const CardSet& BaseSet(CardCategory category) const { return decks_[CategoryIndex(category)]; }

protected:
    void OnFirstRun() override { LoadDatabase(); }

private:
    void AddToPickLists(const std::shared_ptr<Card>& card);
    std::vector<CharacterCard> LoadCustomCharacters(int32_t boardCellCount);
    // "file:line:column: " for a value of the file being read; "" outside a file.
    std::string Where(std::size_t offset) const;
    void NoteSkipped(const std::string& entry);

    CardDecks decks_;
    // The file being read and what of it was skipped, while InitCardsData runs.
    const SourceText* source_ = nullptr;
    std::vector<std::string> skipped_;
    // The realty market's factor, read once per file while InitCardsData runs.
    std::optional<float> realtyFactor_;
};
