// AIManager: whether a computer opponent takes an offered card, and how it pays for it.
#include "ai/AIDecision.h"
#include "ai/AIManager.h"

#include "engine/Debug.h"
#include "engine/Random.h"
#include "player/Marketplace.h"
#include "player/Player.h"
#include "utils/Helpers.h"
#include "utils/SafeConvert.h"

#include <algorithm>
#include <cmath>

namespace {

// The card's own income, or else the income its setup promises.
int32_t IncomeForOffer(const Card& card) {
    // A non-zero own income wins even when negative, so -50 stays -50. Only a zero falls through
    // to the first delayed entry, and the empty check keeps front() off an empty list.
    if (card.income() != 0)
        return card.income();
    return card.delayed.empty() ? 0 : card.delayed.front().income;
}

const std::string kListingWhenOutOfReach =
    "\n\t\t\t\tЕсли требуемая цена больше наличных\n\t\t\t\t- выставляем на аукцион за 10% от стоимости\n\t\t\t\tв 50% "
    "случаев, в других 50% случаев отказ.";
const std::string kListingWhenTooDear =
    "\n\t\t\t\tЕсли условия по ипотеке не подходят\n\t\t\t\t- выставляем на аукцион за 10% от стоимости\n\t\t\t\tв 50% "
    "случаев, в других 50% случаев отказ.";

}  // namespace

// Returns true when the card is taken. Work, month and realty cards have their own methods; the
// rest run through ordered rules where the first match decides. The answer can have side effects:
// LoanPlan may book a loan or put the card on the market before this returns.
bool AIManager::TakeOrRejectCard(const Card& card, Player& player) {
    if (card.category == CardCategory::Work)
        return TakeOrRejectWork(card, player);
    // The monthly review runs for its effects on the bot's holdings. A month card is accepted
    // whatever the review does.
    if (card.category == CardCategory::Month) {
        TakeOrRejectMonth(card, player);
        return true;
    }
    if (card.isRealty())
        return TakeOrRejectRealty(card, player);

    AIDecision trace(&player);
    trace.Begin("Предложена карточка");
    trace.Note(AIDecision::Format("{0}: '{1}'", CardCategoryName(card.category), card.description()));
    trace.Assert(card.reject, "Возможно отказаться");
    // A zero botRate refuses a card only if refusing is allowed. A forced card with the same rate
    // goes on to the next check and is taken.
    if (card.botRate == 0 && card.reject) {
        // Left unfinished on purpose: the trace is closed when it goes out of scope.
        trace.True("Опасная карта, отказываюсь");
        return false;
    }
    // Forced cards leave here, before the time and money rules, so they are accepted even by a bot
    // that can afford neither. Below this point refusal is possible.
    if (!card.reject) {
        trace.True("=> карточка принимается");
        return trace.EndAndReturn(true);
    }
    trace.Note("Проверяем условия по очереди сверху вниз");

    // A card that takes time has a negative time: 10 hours with a card of -15 gives -5, a refusal.
    // A card with time 0 skips the test, so a bot already below zero can still take it. The sum is
    // widened to 64 bits so it cannot overflow.
    const int64_t timeAfter = int64_t{player.time} + card.time;
    const bool shortOfTime = card.time != 0 && timeAfter < 0;
    trace.Assert(
        shortOfTime,
        AIDecision::Format("\n\t\t\t1. Если текущее время ({0})\n\t\t\tплюс время карточки ({1})\n\t\t\t({2}) < 0",
                           player.time, card.time, timeAfter),
        "отказ", "продолжаем перебор");
    if (shortOfTime)
        return trace.EndAndReturn(false);

    // A positive price pays the player, a negative one is a cost. After this rule the price is
    // zero or negative, which the sums below rely on.
    const bool gain = card.price() > 0;
    trace.Assert(
        gain,
        AIDecision::Format("\n\t\t\t2. Если цена карточки ({0}) > 0\n\t\t\t(игрок получает деньги)", card.price()),
        "берём карточку", "продолжаем перебор");
    if (gain)
        return trace.EndAndReturn(true);

    // The bot wants 15 % headroom over the cost.
    const float costWithMargin = static_cast<float>(card.price()) * 1.15f;
    // The price is negative, so adding it subtracts the cost. For a card costing 1000, cash of
    // 1100 gives 1100 - 1150 = -50 and falls short, while 1200 leaves 50 and passes.
    const bool notEnough = static_cast<float>(player.money()) + costWithMargin <= 0;
    trace.Assert(notEnough,
                 AIDecision::Format("\n\t\t\t3. Если недостаточно денег для приобретения:\n\t\t\tколичество "
                                    "наличных({0})\n\t\t\t<= требуемой суммы * 1.15 ({1})",
                                    player.money(), costWithMargin),
                 "отказ", "продолжаем перебор");
    if (notEnough) {
        // Only a business may be paid for with a loan here; other cards out of reach are refused
        // outright. LoanPlan writes into this same trace and leaves closing it to EndAndReturn.
        if (!card.isBusiness())
            return trace.EndAndReturn(false);
        return trace.EndAndReturn(LoanPlan(card, player, trace));
    }

    const int32_t income = IncomeForOffer(card);
    trace.Assert(income > 0, AIDecision::Format("\n\t\t\t4. Доход карточки ({0}) >= 1", income),
                 "берём карточку с вероятностью 80%, 20% - отказ", "продолжаем перебор");
    if (income > 0) {
        // The draw is kept in a variable so that the trace and the answer agree. A lost draw
        // refuses the card at once; the later rule on what the card gives is not tried.
        const bool take = Helpers::RandomBool(0.8f);
        trace.Consequance(take ? "80%, берём карточку" : "20%, отказ");
        return trace.EndAndReturn(take);
    }

    // Reached only by affordable cards whose income is zero or negative, so what the card gives is
    // the last reason to take it.
    const bool gives = !card.give().empty();
    trace.Assert(
        gives,
        AIDecision::Format("\n\t\t\t6. Если карточка что-то даёт\n\t\t\t(give) ({0}: '{1}')", gives, card.give()),
        "берём карточку с вероятностью 65%", "продолжаем перебор");
    if (gives) {
        const bool take = Helpers::RandomBool(0.65f);
        trace.Consequance(take ? "65%, берём карточку" : "35%, отказ");
        return trace.EndAndReturn(take);
    }

    trace.True("7. Если накакие условия выше не подошли").Consequance("отказ");
    return trace.EndAndReturn(false);
}

// Decides whether a loan can cover what the cash does not, and books it if so. True means take the
// card; false means refuse it, perhaps after listing it for others. The caller owns the trace and
// ends it.
bool AIManager::LoanPlan(const Card& card, Player& player, AIDecision& trace) {
    trace.Note("Расчёт займа");
    const int64_t cost = card.cost();
    const int64_t money = player.money();
    const int64_t loanSumMax = card.loanSumMax();
    const int64_t reachSum = money + loanSumMax;
    // The loan covers the gap between cost and cash, raised to the card's least loan. With a cost
    // of 500000, cash of 480000 and a minimum of 50000, the gap of 20000 becomes a loan of 50000.
    // Negative cash widens the gap beyond the cost.
    const float wanted = std::max(static_cast<float>(cost - money), static_cast<float>(card.loanSumMin));
    const int64_t sum = SafeConvert::ToInt64(wanted);
    // A card that offers no loan, or whose least loan is beyond its largest, is out of reach too.
    const bool reach = reachSum >= cost && card.hasLoan() && sum <= loanSumMax;
    trace.Assert(reach, AIDecision::Format("\n\t\t\tМаксимально доступная сумма займа ({0})\n\t\t\tплюс деньги игрока "
                                           "({1})\n\t\t\tбольше либо равны цене карточки ({2})\n\t\t\t({3} >= {4})",
                                           loanSumMax, money, cost, reachSum, cost));
    // The answer is false whether or not the draw lists the card. The -1 lifetime has no effect
    // here, because the last argument asks for an automatic one.
    if (!reach) {
        trace.True(kListingWhenOutOfReach);
        RandomlyAddLotToMarket(card, player, trace, 0.1f, 0.5f, -1, true);
        return false;
    }

    // The rate is a yearly fraction charged on the whole sum: 0.12 on 300000 is 3000 a month
    // before rounding. It does not depend on the term, so it is computed once and reused for each
    // term tried below.
    const float sumF = static_cast<float>(sum);
    const int32_t interest = Helpers::MoneyCeil(card.realLoanPercent() / 12.0f * sumF, 1.0f);
    // The longest term gives the smallest monthly principal: 300000 over 30 years is 10000 a year,
    // then 833 a month after integer division. loanYearsMax must not be zero here.
    const int64_t principalAtLongest = sum / card.loanYearsMax / 12;
    const int32_t principal = Helpers::MoneyCeil(static_cast<float>(principalAtLongest), 1.0f);
    const int32_t halfCashflow = player.cashflow() / 2;
    const float least = static_cast<float>(interest) + static_cast<float>(principal);
    // If even this smallest payment is not below half the cash flow, no shorter term can be. With
    // 3000 interest, 833 principal and half a flow of 5000, 3833 passes.
    const bool affordable = least < static_cast<float>(halfCashflow);
    trace.Assert(affordable,
                 AIDecision::Format("\n\t\t\tМинимальная выплата по ипотеке ({0})\n\t\t\tменьше половины текущего "
                                    "денежного потока ({1})\n\t\t\t({2} < {3})",
                                    least, player.cashflow(), least, halfCashflow));
    if (!affordable) {
        trace.True(kListingWhenTooDear);
        RandomlyAddLotToMarket(card, player, trace, 0.1f, 0.5f, -1, true);
        return false;
    }

    // The shortest term whose payment stays within half the cash flow. Affordability leaves
    // halfCashflow above the interest, so the quotient is finite and the search ends.
    const float spare = static_cast<float>(halfCashflow - interest);
    // Continuing those figures, 5000 - 3000 leaves 2000 a month for principal, so 300000 needs 150
    // months. A card with a minimum of 5 years sets a floor of 60, which does not bind here.
    const float shortest = std::ceil(std::max(static_cast<float>(card.loanYearsMin) * 12.0f, sumF / spare));
    // The floor of 1 keeps the divisions by months and by term from dividing by zero, for instance
    // when the sum is 0 and the card has no minimum term.
    int32_t months = std::max(1, SafeConvert::ToInt32(shortest));
    float payment = 0;
    // The starting term comes from float arithmetic, so the full payment is checked again and the
    // term grows by a month until it fits. The INT32_MAX bound stops the counter from overflowing.
    do {
        payment = static_cast<float>(interest) + static_cast<float>(sum / months);
        ++months;
    } while (payment > static_cast<float>(halfCashflow) && months < INT32_MAX);
    // The loop steps months once more after the term it accepted, so one is taken off.
    const int32_t term = months - 1;

    trace.Note("Парамерты займа предварительные (до округления):").Indent();
    trace.Note(
        AIDecision::Format("\n\t\t\t\tСумма для займа: {0}\n\t\t\t\tСрок займа в месяцах: {1}\n\t\t\t\tЕжемесячные "
                           "выплаты тела займа: {2}\n\t\t\t\tЕжемесячные выплаты процента\n\t\t\t\t\t({3}%): "
                           "{4}\n\t\t\t\tПолные ежемесячные выплаты: {5}",
                           sum, term, sum / term, card.realLoanPercent() / 12.0f * 100.0f, static_cast<float>(interest),
                           static_cast<float>(interest) + static_cast<float>(sum / term)));
    trace.Outdent();

    // A sum of 0 or less means the cash covers the cost itself: no loan is booked.
    const std::shared_ptr<Card> loan = player.TakeLoanMonths(sum, term, &card);
    // Without a loan only this part of the trace is skipped and the card is still taken. Realty
    // costing 1000 with 1050 in cash gets here: it misses the 10% margin, yet the gap is -50.
    if (loan) {
        const int64_t monthly = int64_t{loan->loanMonthlyMain} + loan->loanMonthlyPercent;
        trace.Note("Парамерты займа финальные (округлённые):").Indent();
        trace.Note(
            AIDecision::Format("\n\t\t\t\tСумма для займа: {0}\n\t\t\t\tСрок займа в месяцах: "
                               "{1}\n\t\t\t\tЕжемесячные выплаты тела займа: {2}\n\t\t\t\tЕжемесячные выплаты "
                               "процента: {3}\n\t\t\t\tПолные ежемесячные выплаты: {4}",
                               sum, loan->duration, loan->loanMonthlyMain, loan->loanMonthlyPercent, monthly));
        trace.Outdent();
        trace.True(
            AIDecision::Format("\n\t\t\tЕсли выплаты по ипотеке ({0})\n\t\t\tбудут вдвое меньше текущего "
                               "денежного потока ({1}),\n\t\t\tберем кредит и берем недвижимость.",
                               monthly, player.cashflow()));
    }
    return true;
}

// Percentages are fractions, so 0.1 means 10%. Returns true only when a new lot was made; a lost
// draw and a card already on sale both give false.
bool AIManager::RandomlyAddLotToMarket(const Card& card, Player& player, AIDecision& trace, float costPercent,
                                       float likelihood, int32_t lifetime, bool autoLifetime) {
    const bool listed = Helpers::RandomBool(likelihood);
    trace.Assert(listed, AIDecision::Format(
                             "\n\t\t\tВыставляем на аукцион за ({0})% от стоимости\n\t\t\tв ({1})% случаев "
                             "({2}),\n\t\t\tв других ({3})% случаев отказ ({4}).",
                             costPercent * 100.0f, likelihood * 100.0f, listed, (1.0f - likelihood) * 100.0f, !listed));
    // An offer the bot already passes on is not listed twice.
    if (!listed || IsOnSale(player, card))
        return false;

    // The negated price makes the lot's price positive: a card priced -500000 at 0.1 is listed for
    // 50000.
    const int32_t price = SafeConvert::ToInt32(-static_cast<float>(card.price()) * costPercent);
    const int32_t days = autoLifetime ? Marketplace::LifetimeForOpportunity(card) : lifetime;
    // The lot gets a deep copy, not the offered card itself, so IsOnSale can recognise this
    // listing later only by its id.
    player.AddLotToMarket(std::make_shared<MarketLot>(card.DeepCopy(), &player, price, days));
    trace.Note(AIDecision::Format("\n\t\t\t\tВыставлено, цена лота ({0})\n\t\t\t\t= ({1})% от цены недвижимости ({2})",
                                  price, costPercent * 100.0f, card.cost()));
    return true;
}

// Matches the same card object or an equal id, so a second card with that id also counts as
// listed. Every lot in the list must be non-null and hold a card.
bool AIManager::IsOnSale(const Player& player, const Card& card) {
    return std::any_of(player.lots.begin(), player.lots.end(),
                       [&card](const auto& lot) { return lot->card.get() == &card || lot->card->id() == card.id(); });
}

bool AIManager::TakeOrRejectRealty(const Card& card, Player& player) {
    AIDecision trace(&player);
    trace.Begin("Предложена карточка: Недвижимость");
    // Realty that takes no time always fits, even for a bot whose time is below zero. Otherwise
    // the hours must cover it, and an exact match is enough: 40 hours for a card of -40.
    const bool fits = card.time >= 0 || int64_t{player.time} >= -int64_t{card.time};
    trace.Assert(fits,
                 AIDecision::Format("\n\t\t\tДостаточно времени:\n\t\t\tвремя карточки ({0}) неотрицательно\n\t\t\tили "
                                    "доступное время ({1})\n\t\t\t> требуемое время карточки ({2})",
                                    card.time, player.time, -int64_t{card.time}));
    // Unlike other cards refused for lack of time, realty may still be passed on to the market.
    if (!fits) {
        RandomlyAddLotToMarket(card, player, trace, 0.1f, 0.5f, -1, true);
        return trace.EndAndReturn(false);
    }

    // Cash must be strictly above cost plus 10%: for a cost of 100000, exactly 110000 still goes
    // on to LoanPlan.
    const int32_t withMargin = SafeConvert::ToInt32(-static_cast<double>(card.price()) * 1.1);
    trace.Note(
        AIDecision::Format("\n\t\t\t\tЦЕНА* ({0}) =\n\t\t\t\tтребуемая цена ({1}) + 10%", withMargin, card.cost()));
    const bool cash = withMargin < player.money();
    trace.Assert(cash, AIDecision::Format("\n\t\t\t\tЕсли ЦЕНА* ({0})\n\t\t\t\tменьше наличных ({1}), берем.",
                                          withMargin, player.money()));
    if (cash)
        return trace.EndAndReturn(true);
    return trace.EndAndReturn(LoanPlan(card, player, trace));
}

// The card's own terms play no part. The answer depends only on whether the player has ever left a
// job by choice.
bool AIManager::TakeOrRejectWork(const Card& /*card*/, Player& player) {
    AIDecision trace(&player);
    trace.Begin("Предложена карточка: Работа");
    const bool quitBefore = player.HasLeftWorkManually();
    trace.Assert(
        quitBefore,
        AIDecision::Format("\n\t\t\t\tИгрок уже самостоятельно увольнялся с работы \n\t\t\t\t({0}) => не берём "
                           "карточку",
                           quitBefore),
        AIDecision::Format("\n\t\t\t\tИгрок не увольнялся сам с работы ранее\n\t\t\t\t({0}) => берём карточку",
                           !quitBefore));
    return trace.EndAndReturn(!quitBefore);
}

int32_t AIManager::StockCountForTaking(const Card& card, Player& player) {
    // Between 5% and 10% of the cash goes into shares. The share is drawn before the card is
    // checked, so a random number is used even when the result is 0.
    const float share = Random::Range(0.05f, 0.1f);
    AIDecision trace(&player);
    trace.Begin("Ценные бумаги");
    const bool traded = IsStockGoldSilverOrPIF(card);
    trace.Assert(traded, "Если выпало Золото, Серебро или ПИФ (" + card.id() + ")",
                 "Если выпала любая другая компания");
    if (!traded)
        return trace.EndAndReturn(0);

    // With 100000 in cash and a share of 0.08 the budget is 8000. At 300 a share that is 26.67,
    // rounded down to 26 so the purchase stays within the budget.
    const float budget = share * static_cast<float>(player.money());
    const int64_t sharePrice = card.cost();
    // A free or paying share has no count to buy.
    const int32_t count =
        sharePrice > 0 ? SafeConvert::ToInt32(std::floor(budget / static_cast<float>(sharePrice))) : 0;
    trace.True(
        AIDecision::Format("\n\t\t\t\t\tто берем на сумму 10-30% наличных:\n\t\t\t\t\t({0} x {1} = {2}) "
                           "<=\n\t\t\t\t\t({3} = {4} x {5}%)",
                           count, sharePrice, int64_t{count} * sharePrice, budget, player.money(), share * 100.0f));
    return trace.EndAndReturn(count);
}

// Gives 0 in half of the calls. Otherwise it draws a price between 2% and 20% of the card's cost,
// so a card costing 100000 yields about 2000 to 20000.
int32_t AIManager::PriceForSaleOpportunity(const Card& card, Player& /*player*/) {
    Debug::Log("0");
    if (!Helpers::RandomBool(0.5f))
        return 0;
    const float cost = -static_cast<float>(card.price());
    const int32_t low = SafeConvert::ToInt32(cost * 0.02f);
    const int32_t high = SafeConvert::ToInt32(cost * 0.2f);
    return Helpers::MoneyRound(Random::Range(low, high), 1.0f);
}
