/*
 * Brings a card to the seat whose turn it is. A human's card goes to the screen, after the party
 * has been asked to await that seat's decision; a bot's card is copied, priced and passed to the
 * opponent rules. Callers that change a player before offering ask CanOffer first, because
 * ToCurrentSeat returns nothing and only logs when the card cannot be shown.
 */
#include "player/CardOffer.h"

#include "cards/Card.h"
#include "cards/CardsDeck.h"
#include "engine/Debug.h"
#include "engine/Notices.h"
#include "engine/NotificationHub.h"
#include "market/StockManager.h"
#include "party/Party.h"
#include "party/ScreenRequests.h"
#include "player/OpponentDecisions.h"
#include "player/Player.h"

bool CardOffer::CanOffer(std::string_view caller) {
    const Player* player = Party::CurrentPlayer();
    // A bot passes without a screen, since its answer comes from the rules.
    if (player && (player->isBot || ScreenRequests::instance()))
        return true;
    Debug::LogError(std::string(caller) + (player ? ": no UIManager in the scene, the card is not shown"
                                                  : ": no current player, the card is not shown"));
    return false;
}

void CardOffer::ToCurrentSeat(const std::shared_ptr<const Card>& offered) {
    Player* player = Party::CurrentPlayer();
    if (player)
        NotificationHub::Global().Raise(CardOffered{*player, offered});
    if (!player || !player->isBot) {
        if (ScreenRequests* ui = ScreenRequests::instance()) {
            if (Party* party = Party::instance(); party && player)
                party->AskDecision(player->seat());
            ui->ShowEvent(offered);
        } else
            Debug::LogError("CardOffer: no UIManager in the scene, the card is not shown");
        return;
    }
    // The opponent answers on a copy, so an option it weighs never reaches the database's card.
    const std::shared_ptr<Card> card = offered ? offered->DeepCopy() : CardsDeck::GetEmptyCard();
    OpponentDecisions* ai = OpponentDecisions::instance();
    if (!ai) {
        Debug::LogError("CardOffer: no opponent rules in the scene, " + card->id() + " is declined");
        // No answer will come from the rules, so the queue is resumed here.
        if (Party* party = Party::instance())
            party->ResumeQueue();
        return;
    }
    int32_t sharePrice = 0;
    if (card->isStock())
        if (const StockManager* market = StockManager::instance())
            sharePrice = market->StockPriceForID(card->id());
    // Only a card without options is priced here; one with options goes to the rules with its
    // realty bonus untouched.
    if (card->options.empty())
        PriceRealty(*card, OfferedIncome(*card));
    ai->AnswerOffer(*player, card, sharePrice);
}

int32_t CardOffer::OfferedIncome(const Card& card) {
    const int32_t income = card.incomeWithBonus();
    // A delay of 1 or more has to mean at least one delayed event, or front() would read an empty
    // list.
    if (income == 0 && card.isBusiness() && card.delay() >= 1)
        return card.delayed.front().income;
    return income;
}

void CardOffer::PriceRealty(Card& card, int32_t income) {
    if (card.isRealty() && income > 0)
        card.bonusRealty = StockManager::realtyBonus();
}
