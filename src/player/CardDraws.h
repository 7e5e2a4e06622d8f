#pragma once

#include "cards/ActionCard.h"
#include "cards/Card.h"
#include "cards/CardCategory.h"
#include "cards/CardSet.h"
#include "cards/LanguageTexts.h"
#include "engine/Task.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class CardsDeck;
class Player;

// Which card of the card database a player meets: the allowed decks, the weighted draws, the month
// and weekend cards, the career events of a job holder and what a card's keyword actions do. They
// hand out base cards; whoever keeps one takes a DeepCopy. The database's own placeholder card is
// CardsDeck::GetEmptyCard.
class CardDraws {
public:
    explicit CardDraws(const CardsDeck& deck) : deck_(deck) {}

    // Draws (CardDraws.cpp).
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
    //     cellEvent.startTask(CardDraws(*deck).GetAllowedDeckProcess(category, player));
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

    // Career events (CardDrawsWork.cpp). They act on the given player, the one who took the card
    // or whose month cell called; callMonth is true for the month cell's regular work event, which
    // then restarts the player's work-event counter when a card is shown.
    // A copy of an allowed job with the offer text before its description; none when the player
    // may get no job, and then nothing is to be offered.
    std::shared_ptr<Card> GetWorkInvitation(const Player* player) const;
    // Two rolls decide whether anything happens and then what: promotion, demotion or firing;
    // true when a card was shown.
    bool ActionWork(Player& player, bool callMonth) const;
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

    // Keyword actions (CardDrawsActions.cpp).
    // Runs the action's steps in order on the player who takes the card: each taker of a card for
    // all players gets its own audit, its own work event. Nothing runs without a card database.
    static void RunAction(const ActionCard& action, Player& taker);

private:
    // The key's text in each of its languages filled with the card's variables, and when asked
    // the card's own description in that language after a blank line.
    static LanguageTexts TextsWithCardVars(const LanguageTexts& texts, const Card& card, bool appendDescription);

    const CardsDeck& deck_;
};
