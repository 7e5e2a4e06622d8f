#pragma once

#include "cards/ActionCard.h"
#include "cards/Card.h"
#include "cards/CardCategory.h"
#include "cards/CardSet.h"
#include "cards/CharacterCard.h"
#include "engine/SceneInstance.h"
#include "engine/Task.h"
#include "utils/JsonValue.h"
#include "utils/SourceText.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Player;

// The card database: one set of base cards per category, read from every card file when the
// component first runs, the character editor's pick lists and the characters. Base cards do not
// change after loading; whoever takes one works on a DeepCopy.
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

    // Draws (CardsDeckDraws.cpp). They hand out base cards; whoever keeps one takes a DeepCopy.
    // A new placeholder card, offered where there is no card to offer.
    static std::shared_ptr<Card> GetEmptyCard();
    // A new set of the category's base cards, in set order, that the player may be offered now:
    // what it can get and, for a computer player, what bots draw at all. No player means the
    // current one; outside a party (no current player) the set is not filtered.
    CardSet GetAllowedDeck(CardCategory category, const Player* player) const;
    // A draw weighted by the cards' chance; none when the chances add up to 0 or less. In the
    // categories a cell offers again and again the current player is not given the card drawn last
    // for it in that category, unless it is the only one. The caller's list stays as it is.
    static std::shared_ptr<Card> GetRandomCardInList(std::vector<std::shared_ptr<Card>> cards);
    // A draw over the category's allowed deck for the player.
    std::shared_ptr<Card> GetRandomCardInCategory(CardCategory category, const Player* player) const;
    // Prepares the player's cardPerTurn while its token moves: none at once, then the category's
    // cards the player may be offered, examined 100 a frame so that no frame stalls, and a new empty
    // card when none is left. The task belongs to whoever waits for the cards and dies with it:
    //     cellEvent.startTask(deck->GetAllowedDeckProcess(category, player));
    // The task keeps its own copy of the base set; the player must outlive it.
    Task GetAllowedDeckProcess(CardCategory category, Player* player) const;
    // A draw over the allowed Weekend cards followed by the allowed People cards.
    std::shared_ptr<Card> GetWeekendCard(const Player* player) const;
    // A card of the month (1 to 12; any other number means January) drawn uniformly among those
    // of its name; in the tutorial the month's tutorial card when there is one. None when the
    // month has no card. Month cards are not filtered by conditions.
    std::shared_ptr<Card> GetMonthCard(int32_t month) const;
    // Offers the month's card in the event window.
    void ShowMonthCard(int32_t month) const;

    // Career events (CardsDeckWork.cpp). They act on the given player, the one who took the card
    // or whose month cell called; callMonth is true for the month cell's regular work event, which
    // then restarts the player's work-event counter when a card is shown.
    // A copy of an allowed job with the offer text before its description; none when the player
    // may get no job, and then nothing is to be offered.
    std::shared_ptr<Card> GetWorkInvitation(const Player* player) const;
    // Two rolls decide whether anything happens and then what: promotion, demotion or firing.
    void ActionWork(Player& player, bool callMonth) const;
    // Moves the player one rung up (boostUp) or down the ladder of one of its jobs, chosen at
    // random, and offers the new job, which it cannot decline; true when a card was shown.
    bool BoostOnWork(Player& player, bool boostUp, bool callMonth) const;
    // Offers the firing card of one of the player's jobs, chosen at random; true when shown.
    bool FireFromWork(Player& player, bool callMonth) const;
    // The job one rung up or down the ladder of the job's subcategory, with the promotion or
    // demotion texts and mood; none past either end, and none onto the lowest rung for a bot.
    std::shared_ptr<Card> GetBoostCard(const Card& workCard, bool boostUp, const Player& player) const;
    // The notification that takes the job away and lowers the mood when taken.
    static std::shared_ptr<Card> GetFireCard(const Card& workCard);

protected:
    void OnFirstRun() override { LoadDatabase(); }

private:
    // The key's text in each of its languages filled with the card's variables, and when asked
    // the card's own description in that language after a blank line.
    static LanguageTexts TextsWithCardVars(const LanguageTexts& texts, const Card& card, bool appendDescription);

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
