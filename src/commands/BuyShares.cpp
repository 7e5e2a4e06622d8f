/*
 * Buys shares in two stages. The check refuses a missing seat or card, a card that is not a stock,
 * a price that is not negative, a count below one, and a long purchase beyond the cash. The apply
 * step then writes the purchase onto the card, pays if long, and hands the card to the seat.
 */
#include "commands/BuyShares.h"

#include "cards/CardVars.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "player/Player.h"
#include "utils/Helpers.h"

#include <algorithm>
#include <limits>

int32_t BuyShares::AffordableShares(const Player& seat, int32_t sharePrice) {
    if (sharePrice >= 0)
        return 0;
    // Widened before the sign is flipped, because the lowest 32-bit price has no positive 32-bit
    // counterpart.
    const int64_t share = -int64_t{sharePrice};
    const int64_t held = std::numeric_limits<int32_t>::max() / share;
    // With cash 100 and a price of -30 this gives 3 shares; negative cash gives 0.
    return static_cast<int32_t>(std::clamp<int64_t>(seat.money() / share, 0, held));
}

std::optional<CommandRefusal> BuyShares::check() const {
    if (const std::optional<CommandRefusal> refusal = SeatAndCard(stock_ != nullptr))
        return refusal;
    if (!stock_->isStock())
        return CommandRefusal::NotAStock;
    // Without a market price or a share there is nothing to buy, and nothing may be paid out.
    if (sharePrice_ >= 0)
        return CommandRefusal::NoSharePrice;
    if (count_ <= 0)
        return CommandRefusal::NoShares;
    // A short position takes no cash here, so its count is not held to the cash.
    if (!short_ && count_ > AffordableShares(*seat_, sharePrice_))
        return CommandRefusal::NotEnoughMoney;
    return std::nullopt;
}

bool BuyShares::apply() {
    AnswerDecision();
    stock_->buyedStockPrice = sharePrice_;
    stock_->setPrice(sharePrice_);
    stock_->stockCount = count_;
    stock_->shortPosition = short_;
    // The random suffix sets this holding apart from another purchase of the same stock. Like the
    // fields above, it is written before TakeCard receives the card.
    stock_->setId(stock_->id() + "#" + Helpers::RandomString(8));
    if (short_)
        stock_->duration = SettingsManager::shortPositionDuration;
    else
        seat_->moneyOp(int64_t{count_} * sharePrice_, true);
    Debug::Log("BuyStock for " + seat_->title);
    seat_->TakeCard(*stock_, true);
    GameLog(Localization::StringForKey(short_ ? "logTakedStockShort" : "logTakedStock"),
            Helpers::VarsDictWithCard(*stock_));
    ResumeQueue();
    return true;
}
