#include "game/EventMonth.h"

#include "cards/ActionCard.h"
#include "engine/Debug.h"
#include "game/GameManager.h"
#include "party/ScreenRequests.h"
#include "player/CardDraws.h"
#include "player/Player.h"

namespace {

// A description missing in the current language shows its placeholder instead.
bool HasRealDescription(const Card& card) {
    const std::string text = card.description();
    return text != "#ru:description" && text != "#en:description";
}

}  // namespace

void EventMonth::PrepareCards(Player& player) {
    PrepareAllowedDeck(player, CardCategory::MonthAction);
}

void EventMonth::ActivateEvent(Player& player) {
    if (!player.cardPerTurn || player.cardPerTurn->empty()) {
        Resume();
        return;
    }
    const std::shared_ptr<Card> card = CardDraws::GetRandomCardInList(player.cardPerTurn->cards());
    if (card && HasRealDescription(*card)) {
        Offer(card);
    } else {
        if (card && card->action)
            CardDraws::RunAction(*card->action, player);
        // An action that opened no window, or a card with nothing to show: the turn goes on.
        const ScreenRequests* ui = ScreenRequests::instance();
        if (!ui || !ui->OpenWindow())
            Resume();
    }

    const std::shared_ptr<Card> work = player.GetWork();
    if (!work) {
        player.kLastActionWork = 0;
        return;
    }
    ++player.kLastActionWork;
    if (player.kLastActionWork >= work->actionInterval) {
        // The work event comes after the month's card is answered, as the next step of the turn:
        // its card must not take the month card's place, and it meets what that answer left.
        if (GameManager* game = GameManager::instance())
            game->Interrupt(QueueItem(QueueItemType::WorkEvent, SeatOf(&player), nullptr));
    } else {
        Debug::Log("событие работы невозможно = " + std::to_string(player.kLastActionWork) + " < " +
                   std::to_string(work->actionInterval));
    }
}
