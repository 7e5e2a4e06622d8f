/*
 * Lists an offered card as a lot that this command and the seat's own lots share.
 */
#include "commands/ListOpportunity.h"

#include "config/Localization.h"
#include "player/Marketplace.h"
#include "player/Player.h"
#include "player/PlayerVars.h"
#include "utils/Helpers.h"

std::optional<CommandRefusal> ListOpportunity::check() const {
    const std::optional<CommandRefusal> refusal = SeatAndCard(card_ != nullptr);
    // The condition groups as (refusal or positive mark-up), so a missing seat or card is reported
    // first, and a positive mark-up returns the empty refusal.
    return refusal || markup_ > 0 ? refusal : CommandRefusal::NoPrice;
}

bool ListOpportunity::apply() {
    AnswerDecision();
    const int32_t markup = Helpers::MoneyFloor(static_cast<float>(markup_), 1.0f);
    // The lot carries the rounded mark-up, not the figure that was asked.
    lot_ = std::make_shared<MarketLot>(card_, seat_, markup, Marketplace::LifetimeForOpportunity(*card_));
    seat_->lots.push_back(lot_);
    GameLog(Localization::StringForKey("logLotSaleOnOpportunity"), Helpers::VarsDictWithLot(*lot_));
    return true;
}
