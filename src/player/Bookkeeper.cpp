#include "player/Bookkeeper.h"

#include "party/Party.h"
#include "player/BalanceCategories.h"
#include "player/Player.h"
#include "utils/Helpers.h"

namespace {

// An asset or a liability is booked as the positive value of its negative price; the lowest
// 32-bit amount saturates instead of overflowing.
int32_t Value(int32_t price) {
    return Helpers::SafeIntAddition(0, -int64_t{price});
}

std::optional<QueueItem> IfAnythingToBook(QueueItem step) {
    if (step.bookItems.empty())
        return std::nullopt;
    return step;
}

}  // namespace

void Bookkeeper::AddFullCardToDict(const Card& card, BalanceEntries& dict) {
    // A business still being set up earns nothing yet.
    if (BalanceCategories::IsCardForBalanceList(card, BalanceState::Income) && !card.isBusinessInProcess())
        dict.insert_or_assign(BalanceState::Income, card.incomeWithBonus());
    else if (BalanceCategories::IsCardForBalanceList(card, BalanceState::Expense))
        dict.insert_or_assign(BalanceState::Expense, card.income());

    // A short position counts as plus its share sum, as the sheet shows it and the balance adds it.
    if (BalanceCategories::IsCardForBalanceList(card, BalanceState::Active))
        dict.insert_or_assign(BalanceState::Active, !card.isStock()      ? Value(card.price())
                                                    : card.shortPosition ? card.stockSum()
                                                                         : Value(card.stockSum()));
    else if (BalanceCategories::IsCardForBalanceList(card, BalanceState::Passive))
        dict.insert_or_assign(BalanceState::Passive, Value(card.price()));

    if (BalanceCategories::IsCardForBalanceList(card, BalanceState::Time))
        dict.insert_or_assign(BalanceState::Time, card.time);
}

std::optional<QueueItem> Bookkeeper::BookTaking(std::shared_ptr<Card> card) {
    QueueItem step(QueueItemType::BookkeeperTaking, SeatOf(Party::CurrentPlayer()), card);
    AddFullCardToDict(*card, step.bookItems);
    return IfAnythingToBook(std::move(step));
}

std::optional<QueueItem> Bookkeeper::BookRemoving(std::shared_ptr<Card> card) {
    QueueItem step(QueueItemType::BookkeeperRemoving, SeatOf(Party::CurrentPlayer()), card);
    AddFullCardToDict(*card, step.balanceItems);
    AddFullCardToDict(*card, step.bookItems);
    return IfAnythingToBook(std::move(step));
}

std::vector<QueueItem> Bookkeeper::BookDelayed(std::shared_ptr<Card> card, const DelayedEvent& delayedEvent) {
    Player* player = Party::CurrentPlayer();
    QueueItem removing(QueueItemType::BookkeeperRemoving, SeatOf(player), card);
    QueueItem taking(QueueItemType::BookkeeperTaking, SeatOf(player), card);
    const auto goesAway = [&removing](BalanceState state, int32_t amount) {
        removing.balanceItems.insert_or_assign(state, amount);
        removing.bookItems.insert_or_assign(state, amount);
    };

    // What the change leaves in place stays on the sheet beside it, as it was for the removal and
    // as it becomes for the taking; it is not booked again. The card counts nowhere else while a
    // booking is open, so without these its hours and value would seem gone.
    const auto shownBeside = [&](BalanceState state, int32_t before, int32_t after) {
        removing.balanceItems.insert_or_assign(state, before);
        taking.balanceItems.insert_or_assign(state, after);
    };

    const int32_t cardIncome = card->income();
    const int32_t eventIncome = delayedEvent.income;
    const float bonus = player ? player->BonusForCard(*card) : 0.0f;
    const auto newIncome = [&] { return Helpers::MoneyCeil((bonus + 1) * static_cast<float>(eventIncome), 1.0f); };
    const auto incomeState = [](int32_t amount) { return amount > 0 ? BalanceState::Income : BalanceState::Expense; };
    if (cardIncome == 0 && eventIncome != 0)
        taking.bookItems.insert_or_assign(incomeState(eventIncome), newIncome());
    else if (cardIncome != 0 && eventIncome == 0)
        goesAway(incomeState(cardIncome), card->incomeWithBonus());
    else if (cardIncome != 0 && incomeState(cardIncome) == incomeState(eventIncome))
        shownBeside(incomeState(cardIncome), card->incomeWithBonus(), newIncome());

    if (card->time != 0 && delayedEvent.time == 0)
        goesAway(BalanceState::Time, card->time);
    else if (card->time == 0 && delayedEvent.time != 0)
        taking.bookItems.insert_or_assign(BalanceState::Time, delayedEvent.time);
    else if (card->time != 0)
        shownBeside(BalanceState::Time, card->time, delayedEvent.time);

    if (card->isActive())
        shownBeside(BalanceState::Active, Value(card->price()), Value(card->price()));
    else if (card->isPassive())
        shownBeside(BalanceState::Passive, Value(card->price()), Value(card->price()));

    std::vector<QueueItem> steps;
    for (QueueItem* step : {&removing, &taking})
        if (!step->bookItems.empty())
            steps.push_back(std::move(*step));
    return steps;
}
