// AIManager: the computer opponent's monthly review of its holdings, and its purchases and loan
// repayments at the start of its turn.
#include "ai/AIDecision.h"
#include "ai/AIManager.h"

#include "config/SettingsManager.h"
#include "engine/Random.h"
#include "player/Player.h"
#include "utils/Helpers.h"
#include "utils/SafeConvert.h"

#include <algorithm>

namespace {

// Shared by rules 3 and 4. The slots take the total income, the income of the business under
// review and the expenses, in that order.
const std::string kSmallByMediumIncome =
    "\n\t\t\t\t\tи общий доход ({0})\n\t\t\t\t\tминус доход от малого бизнеса ({1})\n\t\t\t\t\t> расходы ({2}),";
const std::string kStartedOne =
    "\n\t\t\t\tЕсли у игрока есть работающие\n\t\t\t\t(не находящиеся в ожидании старта)\n\t\t\t\tсредний бизнес "
    "({0}),";
const std::string kShortOfTime = "\n\t\t\t\t\tи жесткая нехватка времени,";

}  // namespace

// Puts a card the bot owns on the market and returns the new lot, or null if the card is already
// there. The percentage is a multiplier, so 1.1 asks 110% of the current price. The owned card
// itself goes into the lot, not a deep copy as in RandomlyAddLotToMarket.
std::shared_ptr<MarketLot> AIManager::ListOwnedCard(const std::shared_ptr<Card>& card, Player& player, float percent) {
    // The review comes round again while earlier lots may still be waiting, so without this check
    // the same card could be listed twice.
    if (IsOnSale(player, *card))
        return nullptr;
    const int32_t price = SafeConvert::ToInt32(-static_cast<float>(card->price()) * percent);
    auto lot = std::make_shared<MarketLot>(card, &player, price, -1);
    player.AddLotToMarket(lot);
    return lot;
}

// Applies ten rules in order, then reviews the realty, and always returns true. Businesses are
// only listed here, not sold at once. The flags smallListed, mediumListed and bigListed carry a
// listing forward so that a later rule does not try the same business again.
bool AIManager::TakeOrRejectMonth(const Card& /*card*/, Player& player) {
    // Not const, because rule 1 clears it after quitting and rule 10 must then find no job.
    std::shared_ptr<Card> work = player.GetWork();
    const std::shared_ptr<Card> small = player.GetStartedBusiness(CardCategory::BusinessSmall);
    const std::shared_ptr<Card> medium = player.GetStartedBusiness(CardCategory::BusinessMedium);
    const std::shared_ptr<Card> big = player.GetStartedBusiness(CardCategory::BusinessBig);
    // This is the size of the whole deck of big businesses, while big points to a single started
    // one. Rule 8 needs both.
    const std::size_t bigCount = player.decks[CategoryIndex(CardCategory::BusinessBig)].size();
    // Held in 64 bits so that products such as 10 * edgeH cannot overflow.
    const int64_t edgeL = SettingsManager::moneyEdgeL;
    const int64_t edgeM = SettingsManager::moneyEdgeM;
    const int64_t edgeH = SettingsManager::moneyEdgeH;
    // Read afresh at every rule: quitting and listing change the figures.
    const auto income = [&] { return int64_t{player.income}; };
    // Expenses are stored as a negative number and turned positive here: -40000 becomes 40000, so
    // the rules can compare them directly with income.
    const auto expenses = [&] { return -int64_t{player.expense}; };
    // What the bot would still earn without its job: an income of 100000 with a salary of 60000
    // leaves 40000.
    const auto earnedBesides = [&] { return income() - player.salary(); };

    // The trace calls report the conditions while the ifs choose the branch, so a changed rule
    // must be edited in both places.
    AIDecision trace(&player);
    trace.Begin("Предложена карточка: Месяц");

    // Returns whether a new lot was made. For a card already on sale the flag stays false, so a
    // later rule may try again and gets null once more.
    const auto list = [&](const std::shared_ptr<Card>& card, float percent, const char* text) {
        const std::shared_ptr<MarketLot> lot = ListOwnedCard(card, player, percent);
        if (lot)
            trace.Note(AIDecision::Format(text, lot->price));
        return lot != nullptr;
    };
    const char* const kAt110 = "цена продажи ({0}) = 110% от цены бизнеса";
    const char* const kAt100 = "цена продажи ({0}) = 100% от цены бизнеса";

    // 1. Quit the job when the rest of the income pays the expenses, or when rich and busy.
    const bool d1 = Helpers::RandomBool(0.5f);
    trace.Assert(work != nullptr, "Если есть работа");
    if (work) {
        // Strictly more is needed: 40000 earned besides the salary against 40000 of expenses is
        // not enough.
        const bool livesWithout = earnedBesides() > expenses();
        // Either this or the income test is enough to quit. Both bounds are strict, so exactly
        // 750000 in cash or exactly 20 free hours does not count.
        const bool richAndBusy = player.money() > 750000 && player.time < 20;
        trace.Assert(livesWithout,
                     AIDecision::Format("\n\t\t\t\t\tи доход ({0})\n\t\t\t\t\tминус зарплата ({1})\n\t\t\t\t\t> "
                                        "расходы ({2}),",
                                        income(), player.salary(), expenses()));
        trace.Assert(richAndBusy,
                     AIDecision::Format("\n\t\t\t\t\tили если наличные ({0}) > 750000\n\t\t\t\t\tи свободное "
                                        "время ({1}) < 20",
                                        player.money(), player.time));
        if (livesWithout || richAndBusy) {
            trace.Assert(d1, AIDecision::Format("\n\t\t\t\t\tувольняемся с работы 50% случаев ({0})\n\t\t\t\t\tи не "
                                                "принимаем предложения о работе",
                                                d1));
            // The local shared pointer keeps the card alive through the call, even if quitting
            // removes it from the player's deck.
            player.FireFromWork(*work, true, true);
            work = nullptr;
        }
    }

    // 2. A small business is sold once there is money for a bigger one.
    bool smallListed = false;
    // Each rule draws its coin before looking at its conditions, so a review uses ten draws here
    // whatever the bot owns. Moving a draw inside an if would shift the random sequence for all
    // that follows.
    const bool d2 = Helpers::RandomBool(0.5f);
    const bool smallAndMoney = small && player.money() > edgeL;
    trace.Assert(smallAndMoney,
                 AIDecision::Format("\n\t\t\t\tЕсли есть деньги на средний бизнес ({0}) > 500000\n\t\t\t\tи "
                                    "малый бизнес ({1}),",
                                    player.money(), small != nullptr));
    if (smallAndMoney) {
        trace.Assert(
            income() - small->incomeWithBonus() > expenses(),
            AIDecision::Format("\n\t\t\t\t\tи общий доход ({0}) > 0\n\t\t\t\t\t// минус доход от малого бизнеса * "
                               "10 ({1})\n\t\t\t\t\t// > расходы ({2})\n\t\t\t\t\t,",
                               income(), 10 * int64_t{small->incomeWithBonus()}, expenses()));
        trace.Assert(d2, AIDecision::Format("продаем малый бизнес в 100% случаев ({0})", d2));
        if (income() >= 1)
            smallListed = list(small, 1.1f, kAt110);
    }

    // 3. A small business beside a medium one, when the rest pays the expenses.
    const bool d3 = Helpers::RandomBool(0.5f);
    trace.Assert(medium && small,
                 AIDecision::Format("\n\t\t\t\tЕсли есть работающие\n\t\t\t\t(не находящиеся в ожидании "
                                    "старта)\n\t\t\t\tсредний бизнес ({0})\n\t\t\t\tи малый бизнес ({1}),",
                                    medium != nullptr, small != nullptr));
    // Skipped if rule 2 has just listed the small business.
    if (medium && small && !smallListed) {
        // The business must not be needed to pay the bills: with an income of 90000, of which it
        // brings 20000, the remaining 70000 covers expenses of 60000 and it is listed.
        const bool rest = income() - small->incomeWithBonus() > expenses();
        trace.Assert(rest, AIDecision::Format(kSmallByMediumIncome, income(), small->incomeWithBonus(), expenses()));
        trace.Assert(d3, AIDecision::Format("продаем малый бизнес в 100% случаев ({0})", d3));
        if (rest)
            smallListed = list(small, 1.1f, kAt110);
    }

    // 4. A medium business beside a big one, half of the time.
    bool mediumListed = false;
    const bool d4 = Helpers::RandomBool(0.5f);
    trace.Assert(big && medium,
                 AIDecision::Format("\n\t\t\t\tЕсли есть работающие\n\t\t\t\t(не находящиеся в ожидании "
                                    "старта)\n\t\t\t\tкрупный бизнес ({0})\n\t\t\t\tи средний бизнес ({1}),",
                                    big != nullptr, medium != nullptr));
    if (big && medium) {
        const bool rest = income() - medium->incomeWithBonus() > expenses();
        trace.Assert(rest, AIDecision::Format(kSmallByMediumIncome, income(), medium->incomeWithBonus(), expenses()));
        trace.Assert(d4, AIDecision::Format("продаем средний бизнес в 50% случаев ({0})", d4));
        // Both the income test and the coin must pass. If either fails, mediumListed stays false
        // and rules 5 and 7 get their own chance at the same business.
        if (rest && d4)
            mediumListed = list(medium, 1.1f, kAt110);
    }

    // 5. A medium business of a rich bot, half of the time.
    const bool d5 = Helpers::RandomBool(0.5f);
    trace.Assert(medium != nullptr,
                 AIDecision::Format("\n\t\t\t\tЕсли есть работающие\n\t\t\t\t(не находящиеся в ожидании "
                                    "старта)\n\t\t\t\tсредний бизнес ({0}),",
                                    medium != nullptr));
    if (medium && !mediumListed) {
        // This rule looks at cash alone and not at what the business earns. When rules 4 and 5
        // both apply, their separate coins give a 75% chance of a listing, since only two lost
        // draws keep the business.
        const bool rich = player.money() > 3 * edgeM;
        trace.Assert(rich, "\n\t\t\t\t\tи сумма наличных игрока больше 3 x SettingsManager.moneyEdgeM,");
        trace.Assert(d5, AIDecision::Format("продаем средний бизнес в 50% случаев ({0})", d5));
        if (rich && d5)
            mediumListed = list(medium, 1.1f, kAt110);
    }

    // 6 and 7. A business of a bot badly short of time, half of the time.
    const bool d6 = Helpers::RandomBool(0.5f);
    trace.Assert(small != nullptr, AIDecision::Format(kStartedOne, small != nullptr));
    if (small && !smallListed) {
        // Time may run below zero, and only a debt of more than 30 hours counts: -31 is short of
        // time, -30 is not.
        const bool busy = player.time < -30;
        trace.Assert(busy, kShortOfTime);
        trace.Assert(d6, AIDecision::Format("продаем малый бизнес в 50% случаев ({0})", d6));
        if (busy && d6)
            smallListed = list(small, 1.1f, kAt110);
    }
    const bool d7 = Helpers::RandomBool(0.5f);
    trace.Assert(medium != nullptr, AIDecision::Format(kStartedOne, medium != nullptr));
    // The same test as for the small business, but decided by its own coin, so a bot short of time
    // may list both, one or neither in a month.
    if (medium && !mediumListed) {
        const bool busy = player.time < -30;
        trace.Assert(busy, kShortOfTime);
        trace.Assert(d7, AIDecision::Format("продаем средний бизнес в 50% случаев ({0})", d7));
        if (busy && d7)
            mediumListed = list(medium, 1.1f, kAt110);
    }

    // 8. One of three big businesses of a very rich bot, half of the time.
    bool bigListed = false;
    const bool d8 = Helpers::RandomBool(0.5f);
    // One big business has to be running and the deck has to hold at least three, so after a sale
    // the bot still keeps two.
    const bool threeBig = big && bigCount >= 3;
    trace.Assert(threeBig, AIDecision::Format("\n\t\t\t\tЕсли  есть три ({0})\n\t\t\t\t(не находящиеся в ожидании "
                                              "старта)\n\t\t\t\tкрупный бизнес ({1}),",
                                              bigCount > 2, big != nullptr));
    if (threeBig) {
        const bool rich = player.money() > 4 * edgeH;
        trace.Assert(rich, "\n\t\t\t\t\tи сумма наличных игрока больше 4 x SettingsManager.moneyEdgeH,");
        trace.Assert(d8, AIDecision::Format("продаем большой бизнес в 50% случаев ({0})", d8));
        // Big businesses are offered at their plain current price, without the 10% markup that
        // small and medium ones get.
        if (rich && d8)
            bigListed = list(big, 1.0f, kAt100);
    }

    // 9. A big business of a bot far richer still.
    const bool d9 = Helpers::RandomBool(0.5f);
    trace.Assert(big != nullptr,
                 AIDecision::Format("\n\t\t\t\tЕсли есть не находящиеся в ожидании старта\n\t\t\t\tкрупный "
                                    "бизнес ({0}),",
                                    big != nullptr));
    if (big && !bigListed) {
        // No coin is needed here: above ten times moneyEdgeH the big business is listed each time,
        // even if rule 8 has just lost its draw. The result is not kept because no later rule uses
        // it.
        const bool rich = player.money() > 10 * edgeH;
        trace.Assert(rich, "\n\t\t\t\t\tи сумма наличных игрока больше 10 x SettingsManager.moneyEdgeH,");
        trace.Assert(d9, AIDecision::Format("продаем большой бизнес в 100% случаев ({0})", d9));
        if (rich)
            list(big, 1.0f, kAt100);
    }

    // 10. Quit the job later, with a margin over the expenses, half of the time.
    const bool d10 = Helpers::RandomBool(0.5f);
    // Work is null here if rule 1 has already ended the job, so the bot cannot quit twice in one
    // review.
    trace.Assert(work != nullptr, "Если есть работа");
    if (work) {
        // Expenses of 50000 require more than 60000 from sources other than the salary.
        const double expensesWithMargin = static_cast<double>(expenses()) * 1.2;
        const bool margin = static_cast<double>(earnedBesides()) > expensesWithMargin;
        const bool cash = player.money() > 150000;
        trace.Assert(margin,
                     AIDecision::Format("\n\t\t\t\t\tи доход ({0})\n\t\t\t\t\tминус зарплата ({1})\n\t\t\t\t\t> "
                                        "расходы * 1.2 ({2}),",
                                        income(), player.salary(), expensesWithMargin));
        trace.Assert(cash,
                     AIDecision::Format("\n                    или если наличные ({0}) > 150000;", player.money()));
        trace.Assert(d10,
                     "\n\t\t\t\t\tувольняемся с работы 50% случаев\n\t\t\t\t\tи не принимаем предложения о работе");
        if (margin && cash && d10)
            player.FireFromWork(*work, true, true);
    }

    // Comes last because it sells on the spot: the money it raises is not seen by the rules above
    // until the next review.
    ReviewRealty(player, trace);
    return trace.EndAndReturn(true);
}

// Sells realty whose value has moved more than 10% from its purchase price. Unlike the businesses
// above, these cards skip the market list and go straight to SellLot. It writes into the caller's
// trace and must leave its indent as it found it.
void AIManager::ReviewRealty(Player& player, AIDecision& trace) {
    trace.Note("Перебор имеющейся недвижимости").Indent();
    // A snapshot: selling inside the loop changes the holdings, not this set.
    const CardSet realty = player.GetRealty();
    for (const std::shared_ptr<Card>& card : realty) {
        trace.Note("Недвижимость: " + card->title()).Indent();
        // Without a purchase price the change cannot be computed: the card is kept.
        if (card->basePrice != 0) {
            // The percentage change since purchase. Both prices must carry the same sign for the
            // ratio to make sense: -120000 against -100000 gives 1.2, a rise of 20%, and -85000
            // gives a fall of 15%.
            const float change =
                (static_cast<float>(card->price()) / static_cast<float>(card->basePrice) - 1.0f) * 100.0f;
            const float thirdOfFlow = static_cast<float>(player.cashflow()) / 3.0f;
            // The cash flow left once the card's income is gone. From a flow of 30000, losing
            // 12000 leaves 18000, above the third of 10000; losing 25000 leaves 5000, which is too
            // little to sell on a rise.
            const int64_t flowWithout = int64_t{player.cashflow()} - card->income();
            const bool thirdBelow = thirdOfFlow < static_cast<float>(flowWithout);
            // A fall of more than 10% sells whatever the effect on cash flow, while a rise must
            // also pass the cash flow test. Changes from -10 to 10, both ends included, keep the
            // card.
            const bool sell = change < -10 || (change > 10 && thirdBelow);
            trace.Assert(sell,
                         AIDecision::Format(
                             "\n\t\t\t\tЕсли текущая стоимость недвижимости ({0})\n\t\t\t\tпревышает ее цену покупки "
                             "({1})\n\t\t\t\tбольше "
                             "чем на 10% ({2}) ({3}),\n\t\t\t\tили наоборот ниже цены покупки больше чем на 10% без "
                             "допусловий,\n\t\t\t\tи если (текущий денежный поток МИНУС доход от "
                             "недвижимости)\n\t\t\t\t> (текущий "
                             "денежный поток ДЕЛИТЬ на 3)\n\t\t\t\t({4} - {5} > {6})\n\t\t\t\t({7}) то продаем "
                             "недвижимость за ее "
                             "текущую стоимость\n\t\t\t\tмгновенно со 100% вероятностью\n\t\t\t\t(это отличается от "
                             "игрока-человека "
                             "где шанс\n\t\t\t\tна продажу зависит от выставленной цены).",
                             card->price(), card->basePrice, change, change > 10, player.cashflow(), card->income(),
                             thirdOfFlow, thirdBelow));
            if (sell) {
                // Read before the sale, since SellLot changes the money and the trace shows both
                // amounts.
                const int64_t before = player.money();
                // The bot's sale is certain and immediate, at the current value.
                const int32_t value = Helpers::SafeIntAddition(0, card->cost());
                player.SellLot(std::make_shared<MarketLot>(card, &player, value, -1));
                trace.True(AIDecision::Format("Карточка продана /{0}/ => /{1}/", before, player.money()));
            }
        }
        // Placed outside the purchase price check so that a skipped card also closes the indent
        // opened for its title.
        trace.Outdent();
    }
    trace.Outdent();
}

// Draws one lot and then judges it; a lot that fails is not replaced by another, so null is a
// normal answer. It must be affordable in cash and time, come from another seat and cost at most a
// fifth of the card's own cost, such as 20000 for 100000.
std::shared_ptr<MarketLot> AIManager::ChooseMarketLotForBuying(const std::vector<std::shared_ptr<MarketLot>>& lots,
                                                               Player& player) {
    std::vector<std::shared_ptr<MarketLot>> candidates;
    // Lots that are null, hold no card or are in transit are dropped first, so the draw and the
    // tests below can use the card without further checks.
    std::copy_if(lots.begin(), lots.end(), std::back_inserter(candidates),
                 [](const auto& lot) { return lot && lot->card && !lot->onTransit; });
    // An empty list has no valid index to draw.
    if (candidates.empty())
        return nullptr;
    const std::shared_ptr<MarketLot> lot =
        candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int32_t>(candidates.size())))];
    // Time is tested as everywhere else: a card's hours are negative when it takes time.
    const bool acceptable = player.money() >= lot->TotalPrice() && int64_t{player.time} >= -int64_t{lot->card->time} &&
                            lot->seller != player.seat() && int64_t{lot->price} <= 20 * lot->card->cost() / 100;
    // Even a good lot is bought only half of the time. The coin is tossed whether or not the lot
    // passed.
    const bool draw = Random::Range(0, 2) == 1;
    return acceptable && draw ? lot : nullptr;
}

// Picks one loan at random and returns it if the bot can well afford to close it, or null. It only
// chooses; the loan is not repaid here.
std::shared_ptr<Card> AIManager::ChooseLoanForClosing(Player& player) {
    const auto& loans = player.decks[CategoryIndex(CardCategory::Loan)].cards();
    if (loans.empty())
        return nullptr;
    const std::shared_ptr<Card> loan =
        loans[static_cast<std::size_t>(Random::Range(0, static_cast<int32_t>(loans.size())))];
    // Three times the payments still due, despite the name: 24 months at 2000 + 500 gives 3 * 24 *
    // 2500 = 180000. The 64-bit factors keep the product from overflowing.
    const int64_t remaining = 3 * int64_t{loan->duration} * (int64_t{loan->loanMonthlyMain} + loan->loanMonthlyPercent);
    // Cash must exceed that tripled sum, so repaying leaves a wide reserve. The coin is tossed
    // only when it does.
    if (player.money() > remaining && Helpers::RandomBool(0.5f))
        return loan;
    return nullptr;
}

// Returns the amount to deposit, or 0 for none. A card of either kind in the deposit deck, short
// or long, blocks a new deposit, as does cash that is not above moneyEdgeL.
int32_t AIManager::LongDepositOperation(Player& player) {
    if (!player.decks[CategoryIndex(CardCategory::Deposit)].empty() || player.money() <= SettingsManager::moneyEdgeL)
        return 0;
    // A tenth of the cash: 600000 gives 60000 and leaves the rest at hand.
    return Helpers::MoneyRound(static_cast<float>(player.money()) / 10.0f, 1.0f);
}
