/*
 * Carries out the acceptance of an offer. A dismissal card takes a short path that charges nothing
 * and never reaches TakeCard. Other cards go through a fixed order: the other players' share, a
 * loan if needed, the payment, the card itself and the log line. Both paths end by releasing the
 * queue.
 */
#include "commands/TakeOffer.h"

#include "cards/CardVars.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "party/Party.h"
#include "player/Player.h"

#include <algorithm>

std::optional<CommandRefusal> TakeOffer::check() const {
    return SeatAndCard(card_ != nullptr);
}

bool TakeOffer::apply() {
    AnswerDecision();
    // This id marks the dismissal card, which names the job to remove instead of being taken.
    if (card_->id() == "@fired") {
        Dismiss();
        ResumeQueue();
        return true;
    }
    if (card_->forAllPlayers)
        GiveToTheOthers();
    // Prices are signed, with costs negative: cash 100 and a price of -250 give -150, which calls
    // for a loan if the card allows one. The sum is 64-bit so it cannot overflow. The loan has to
    // come before the payment below, as the test relies on the unpaid balance.
    if (seat_->money() + int64_t{card_->price()} < 0 && card_->hasLoan())
        BorrowTheShortfall();
    seat_->moneyOp(card_->price(), true);
    seat_->TakeCard(*card_, true);
    LogTaken();
    ResumeQueue();
    return true;
}

void TakeOffer::Dismiss() {
    // Through the dismissal path, as a firing event takes a job.
    if (const auto work = seat_->FindCard(card_->remove()))
        seat_->FireFromWork(*work, false, true);
    else
        Debug::LogWarning("TakeOffer: the dismissal names no job " + seat_->title + " holds: " + card_->remove());
}

void TakeOffer::GiveToTheOthers() {
    if (const Party* party = Party::instance())
        for (Player* other : party->players)
            if (other && other != seat_) {
                // The others pay the same signed price, but no loan is arranged for them here, and
                // they take the card with the flag false where the accepting seat passes true.
                other->moneyOp(card_->price(), true);
                other->TakeCard(*card_, false);
            }
}

void TakeOffer::BorrowTheShortfall() {
    // The smallest step that covers the shortfall, capped by what the cash flow carries.
    const int32_t sum =
        std::min(seat_->MinAllowedLoanForCard(card_.get(), 0), seat_->MaxAllowedLoanForCard(card_.get(), 0));
    // The card's own loan term applies when it is above zero; otherwise the general setting does.
    const int32_t years = card_->loanYearsMax > 0 ? card_->loanYearsMax : SettingsManager::loanYearsMax;
    seat_->TakeLoan(sum, years, card_.get());
}

void TakeOffer::LogTaken() {
    // The card's own text comes first, then a line for dreams, people or work. Any other card
    // without a text writes nothing.
    std::string log = card_->logTaked();
    if (log.empty()) {
        if (card_->isDream())
            log = Localization::StringForKey("logTakedDream");
        else if (card_->isPeople())
            log = Localization::StringForKey("logTakedPeople");
        else if (card_->isWork())
            log = Localization::StringForKey("logTakedWork");
    }
    if (!log.empty())
        GameLog(log, Helpers::VarsDictWithCard(*card_));
}
