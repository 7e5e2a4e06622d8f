// Player: the long and the short deposit.
#include "player/Player.h"

#include "cards/CardVars.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "utils/CustomExtentions.h"
#include "utils/Helpers.h"

#include <cstdlib>
#include <limits>

namespace {

// The fixed id lets FindCard find the one short deposit again on each operation. Long deposits get
// a random suffix instead, so that several can be told apart.
const std::string kShortDepositId = "@deposit_short";

}  // namespace

void Player::OpenLongDeposit(int32_t sum) {
    auto deposit = std::make_shared<Card>("@deposit_long#" + Helpers::RandomString(8));
    deposit->category = CardCategory::Deposit;
    deposit->SetTitleDict(Localization::SharedDictionaryForKey("depositLongCardTitle"));
    // The principal is stored as a negative price: a deposit of 5000 gets -5000, which
    // CloseLongDeposit negates to pay it back.
    deposit->setPrice(Helpers::SafeIntAddition(0, -int64_t{sum}));
    deposit->duration = 12;
    deposit->loanPercent = SettingsManager::depositLongPercent;
    moneyOp(-int64_t{sum}, true);
    TakeCard(*deposit, true);
    UpdateBalance();
    GameLog(Localization::StringForKey("logDepositLongOpened"), Helpers::VarsDictWithCard(*deposit), "OpenLongDeposit");
}

void Player::CloseLongDeposit(const Card& deposit) {
    // Closed early: the principal comes back without interest.
    moneyOp(-int64_t{deposit.price()}, true);
    RemoveCardWithID(deposit.id(), true, true);
    GameLog(Localization::StringForKey("logDepositLongClosedImmediately"), Helpers::VarsDictWithCard(deposit),
            "CloseLongDeposit");
    UpdateBalance();
}

// A positive sum pays in and a negative one takes out. Refusals are decided before money or cards
// are touched, so false means nothing changed. With a balance of 300, -400 is refused, -300 closes
// the deposit and -100 leaves 200.
bool Player::ShortDepositOperation(int32_t sum) {
    std::shared_ptr<Card> card = FindCard(kShortDepositId);
    const int64_t balance = card ? -int64_t{card->price()} : 0;
    const char* refusal = sum == 0                             ? "nothing to pay in or take out"
                          : sum < 0 && !card                   ? "there is no deposit to take from"
                          : sum < 0 && -int64_t{sum} > balance ? "more than the balance is asked for"
                          : sum > 0 && balance + sum > std::numeric_limits<int32_t>::max()
                              ? "the balance cannot hold it"
                              : nullptr;
    if (refusal) {
        Debug::LogWarning("ShortDepositOperation " + std::to_string(sum) + " refused: " + refusal);
        return false;
    }

    const bool adding = !card;
    if (adding) {
        Debug::Log("ShortDepositOperation " + std::to_string(sum) + ", needToAdding card");
        card = std::make_shared<Card>(kShortDepositId);
        card->category = CardCategory::Deposit;
        card->SetTitleDict(Localization::SharedDictionaryForKey("depositShortCardTitle"));
        card->loanPercent = SettingsManager::depositShortPercent;
    }
    moneyOp(-int64_t{sum}, true);

    // The price is the negated balance, so equality means that the whole balance is being taken
    // out.
    if (sum == card->price()) {
        Debug::Log("RemoveCardWithID " + card->id());
        // The local pointer keeps the removed card alive for the log entry below.
        RemoveCardWithID(card->id(), true, true);
    } else {
        card->setPrice(Helpers::SafeIntAddition(card->price(), -int64_t{sum}));
        // Income is worked out from the price, so the price has to be set first. It is a twelfth
        // of the year's interest, floored: a rate of 0.05 on a price of -1200 gives 0.05 * 1200 /
        // 12 = 5.
        card->setIncome(
            Helpers::MoneyFloor(card->realLoanPercent() * static_cast<float>(-int64_t{card->price()}) / 12.0f, 1.0f));
        // A new card is handed over only now, when its price and income are set.
        if (adding) {
            Debug::Log("TakeCard " + card->id());
            TakeCard(*card, true);
        }
    }

    OrderedMap<std::string, std::string> extra;
    // The sign is dropped because the choice of template already tells paying in from taking out.
    extra.insert_or_assign("sum", Localization::units::CurrencyFormat(std::llabs(int64_t{sum})));
    GameLog(sum > 0 ? Localization::StringForKey("logDepositShortPlus")
                    : Localization::StringForKey("logDepositShortMinus"),
            CustomExtentions::MergeLeft(Helpers::VarsDictWithCard(*card), extra), "ShortDepositOperation");
    UpdateBalance();
    return true;
}
