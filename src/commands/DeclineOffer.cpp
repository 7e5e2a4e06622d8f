/*
 * Closes the decision, lets the seat reject the card, then releases the queue.
 */
#include "commands/DeclineOffer.h"

#include "player/Player.h"

std::optional<CommandRefusal> DeclineOffer::check() const {
    return SeatAndCard(card_ != nullptr);
}

bool DeclineOffer::apply() {
    AnswerDecision();
    seat_->RejectCard(*card_);
    ResumeQueue();
    return true;
}
