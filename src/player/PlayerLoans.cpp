// Player: borrowing, and repaying all or part of a loan.
#include "player/Player.h"

#include "cards/CardVars.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "engine/Notices.h"
#include "engine/NotificationHub.h"
#include "utils/CustomExtentions.h"
#include "utils/Helpers.h"
#include "utils/NumberText.h"
#include "utils/SafeConvert.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Works out which loan sums a player may take, grants loans and takes repayments. A loan is itself
// a card among the player's holdings: its income is the negative monthly payment and its duration
// the months left. TakeLoan turns years into months and passes them to TakeLoanMonths, which
// builds the card, credits the money and takes the card. CloseLoan prices a repayment from the
// principal share stored on that card, then removes the card or rewrites its payment. The granting
// methods do not consult the limits, so a caller that needs them asks canTakeLoanForCard first.
constexpr int32_t kLoansForAchievement = 10;

// The loan sums the bank offers for the card, or without a card the bank's own range.
std::vector<int32_t> LoanSteps(const Card* card) {
    const int32_t min = card ? card->loanSumMin : SettingsManager::loanSumMin;
    const int32_t max = card ? card->loanSumMax() : SettingsManager::loanSumMax;
    // Both limit methods rely on this list running from small to large: one reads the front as the
    // least sum, the other walks from the back.
    return Helpers::MoneySteps(min, max, SettingsManager::loanRoundFactor);
}

// The sum is passed in rather than read from the card, since the same helper reports sums borrowed
// and sums repaid.
OrderedMap<std::string, std::string> WithSum(const Card& card, int64_t sum) {
    OrderedMap<std::string, std::string> extra;
    extra.insert_or_assign("sum", Localization::units::CurrencyFormat(sum));
    return CustomExtentions::MergeLeft(Helpers::VarsDictWithCard(card), extra);
}

}  // namespace

// Walks from the largest sum down and returns the first whose monthly payment stays strictly below
// the cashflow, or 0 if none does. For 12000 over 10 years at a rate of 0.25 the payment is 100
// principal plus 250 interest, so a cashflow of 350 is refused and 351 is enough.
int32_t Player::MaxAllowedLoanForCard(const Card* card, int32_t years) const {
    if (years == 0)
        years = card ? card->loanYearsMax : SettingsManager::loanYearsMax;
    // Covers a negative argument as well as a card whose own maximum is below 1; the general
    // maximum then becomes the divisor below.
    if (years < 1)
        years = SettingsManager::loanYearsMax;
    const float rate =
        card ? card->realLoanPercent() : SettingsManager::loanPercent * SettingsManager::loanPercentCoeff;
    const std::vector<int32_t> steps = LoanSteps(card);
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        const float sum = static_cast<float>(*step);
        const int64_t principal = Helpers::MoneyCeil(sum / static_cast<float>(years) / 12.0f, 1.0f);
        const int64_t interest = Helpers::MoneyCeil(rate * sum / 12.0f, 1.0f);
        if (principal + interest < cashflow())
            return *step;
    }
    return 0;
}

// With a card, returns the smallest step that covers its cost together with the money in hand. For
// a cost of 5000, money of 3200 and steps of 1000, 2000 and 3000, that is 2000. The term plays no
// part.
int32_t Player::MinAllowedLoanForCard(const Card* card, int32_t /*years*/) const {
    const std::vector<int32_t> steps = LoanSteps(card);
    if (!card)
        return steps.empty() ? 0 : steps.front();
    const int64_t cost = card->cost();
    const auto covering =
        std::find_if(steps.begin(), steps.end(), [&](int32_t step) { return money() + step >= cost; });
    // No step is enough, so the whole cost is returned; with money of 0 or more it lies above each
    // offered step.
    return covering != steps.end() ? *covering : SafeConvert::ToInt32(static_cast<double>(cost));
}

// Years of 0 make the limit assume the longest term, which has the lowest monthly principal.
bool Player::canTakeLoanForCard(const Card& card) const {
    return card.hasLoan() && MaxAllowedLoanForCard(&card, 0) >= MinAllowedLoanForCard(&card, 0);
}

std::shared_ptr<Card> Player::TakeLoan(int32_t sum, int32_t years, const Card* card) {
    // Multiplied in 64 bits and clamped below, so a huge number of years cannot wrap round into a
    // short or negative term.
    const int64_t months = int64_t{years} * 12;
    std::shared_ptr<Card> loan =
        TakeLoanMonths(sum, static_cast<int32_t>(std::clamp<int64_t>(months, INT32_MIN, INT32_MAX)), card);
    // Only a granted loan counts toward the achievement.
    if (loan && isFirst() && !isBot && LoanCounter < kLoansForAchievement) {
        // CloseLoan takes one off again when a loan is repaid in full, so this is not a lifetime
        // total.
        ++LoanCounter;
        if (LoanCounter == kLoansForAchievement)
            NotificationHub::Global().Raise(SpecialAchievementOccasion{*this, "Loan10"});
    }
    return loan;
}

// Returns nullptr and changes nothing when the sum or the term is not positive; the term is a
// divisor below.
std::shared_ptr<Card> Player::TakeLoanMonths(int64_t sum, int32_t months, const Card* card) {
    if (sum <= 0 || months <= 0) {
        Debug::Log("TakeLoan error: sum=" + std::to_string(sum) + " months=" + std::to_string(months) +
                   " card=" + (card ? card->id() : std::string("null")) + " bot=" + (isBot ? "True" : "False"));
        Debug::Log("TakeLoan player money:" + std::to_string(money()) + " income:" + std::to_string(income) +
                   " expense:" + std::to_string(expense));
        return nullptr;
    }
    Debug::Log("Получение кредита " + std::to_string(sum) + " сроком на " + std::to_string(months) + " месяцев");

    auto loan = std::make_shared<Card>();
    loan->category = CardCategory::Loan;
    float rate = SettingsManager::loanPercent;
    if (card) {
        // The random suffix keeps two loans for the same card apart, which matters because
        // CloseLoan removes a loan by its id.
        loan->setId("@loan_target#" + Helpers::RandomString(8));
        loan->SetTitleDict(NewLanguageTexts(card->TitleTextsShown()));
        loan->setTargets(card->id());
        rate = card->loanPercent;
    } else {
        loan->setId("@loan_common#" + Helpers::RandomString(8));
        loan->SetTitleDict(Localization::SharedDictionaryForKey("loanCommonCardTtile"));
    }
    // The payment charges the raw yearly rate on the whole sum for every month of the term.
    const float amount = static_cast<float>(sum);
    // For 12000 over 24 months at 0.25 this gives 500 principal and 250 interest, an income of
    // -750. The parts are rounded up separately.
    const int32_t principal = Helpers::MoneyCeil(amount / static_cast<float>(months), 1.0f);
    const int32_t interest = Helpers::MoneyCeil(rate * amount / 12.0f, 1.0f);
    loan->setIncome(Helpers::SafeIntAddition(-int64_t{principal}, -int64_t{interest}));
    loan->duration = months;
    loan->loanMonthlyMain = principal;
    loan->loanMonthlyPercent = interest;
    loan->loanPercent = rate;

    moneyOp(sum, true);
    TakeCard(*loan, true);
    GameLog(Localization::StringForKey("logLoanTaked"), WithSum(*loan, sum), "TakeLoan");
    return loan;
}

// Repays some months of principal at once, without interest for them. The loan must not be null,
// and months must lie between 1 and the remaining duration.
void Player::CloseLoan(const std::shared_ptr<Card>& loan, int32_t months) {
    const int32_t duration = loan->duration;
    if (months < 1 || months > duration) {
        Debug::LogError("CloseLoan: " + std::to_string(months) + " months of a loan with " + std::to_string(duration) +
                        " left, nothing is repaid");
        return;
    }
    const int64_t paid = int64_t{months} * loan->loanMonthlyMain;
    moneyOp(-paid, true);

    const auto closeInFull = [&](int64_t paidInAll) {
        if (isFirst() && !isBot && LoanCounter > 0)
            --LoanCounter;
        RemoveCardWithID(loan->id(), true, true);
        GameLog(Localization::StringForKey("logLoanClosedTotal"), WithSum(*loan, paidInAll), "CloseLoan");
    };

    if (months == duration) {
        closeInFull(paid);
    } else {
        // The rest is spread anew over the unchanged term, with the interest of the whole term.
        const int32_t rest =
            Helpers::MoneyCeil(static_cast<float>(int64_t{duration - months} * loan->loanMonthlyMain), 1.0f);
        // With a rate of 0.25 and 24 months the factor is 1.5. Repaying 12 months of 500 leaves a
        // rest of 6000, a total of 9000 and a new payment of 375.
        const float factor =
            (loan->realLoanPercent() * 100.0f / 12.0f * static_cast<float>(duration) + 100.0f) / 100.0f;
        const int32_t total = Helpers::MoneyCeil(factor * static_cast<float>(rest), 1.0f);
        Debug::Log("Остаток " + std::to_string(rest) + " Процентов " + NumberText::FromFloat(factor) + " за " +
                   std::to_string(months) + " месяцев, итого " + std::to_string(total));
        // Both operands are integers, so a total below the term, say 20 over 24 months, gives 0
        // and the loan is ended instead.
        const int32_t monthly = Helpers::MoneyCeil(total / duration, 1.0f);
        if (monthly <= 0) {
            // Too little is left to spread: the remaining months are repaid too, once.
            const int64_t remaining = int64_t{duration - months} * loan->loanMonthlyMain;
            // The first part has been charged above, so just the remainder is taken here, while
            // the log names both together.
            moneyOp(-remaining, true);
            closeInFull(paid + remaining);
        } else {
            Debug::Log("Частичное погашение кредита: Ежемесячный платеж был: " +
                       std::to_string(std::llabs(int64_t{loan->RealIncome()})) + " стал: " + std::to_string(monthly));
            loan->setIncome(-monthly);
            GameLog(Localization::StringForKey("logLoanClosedPartly"), WithSum(*loan, paid), "CloseLoan");
            // The next early repayment is priced from this share, so it has to follow the new
            // rest: 6000 over 24 months gives 250.
            loan->loanMonthlyMain = Helpers::MoneyCeil(rest / duration, 1.0f);
            RemoveCardWithID(loan->id(), false, true);
            TakeCard(*loan, false);
        }
    }
    UpdateBalance();
}
