/*
 * Compares what a party's players hold with what their money operations and cards say they should
 * hold, and returns each difference as text. Cash notices arriving between calls fill a table of
 * expected cash, and every check compares each seat against it. The balance check is costlier, so
 * a snapshot of the party decides whether it runs; it then covers the current player only and
 * waits while a booking is open or queued. Both halves remember what they reported, so a lasting
 * fault does not repeat in every frame.
 */
#include "game/PartyAudit.h"

#include "engine/Notices.h"
#include "engine/NotificationHub.h"
#include "game/GameManager.h"
#include "market/StockManager.h"
#include "party/ScreenRequests.h"
#include "player/Player.h"

#include <algorithm>
#include <optional>
#include <sstream>

namespace {

// Streams print a float with up to six significant digits and no trailing zeros, so 0.5 reads
// "0.5" where std::to_string gives "0.500000". Bonuses that differ only beyond those digits read
// alike in the fault text.
std::string BonusText(float bonus) {
    std::ostringstream text;
    text << bonus;
    return text.str();
}

}  // namespace

PartyAudit::PartyAudit(const GameManager& game)
    : game_(game), cashChanged_(NotificationHub::Global().Subscribe<CashChanged>([this](const CashChanged& notice) {
          // Keyed by the player's address; a later notice overwrites the earlier one, so only the
          // last amount before a check counts.
          toldCash_[&notice.player] = notice.money;
      })) {}

std::vector<std::string> PartyAudit::Check() {
    std::vector<std::string> faults;
    CheckCash(faults);
    CheckBalance(faults);
    return faults;
}

void PartyAudit::CheckCash(std::vector<std::string>& faults) {
    // A seat that left must not be mistaken for a new one built where it was.
    std::erase_if(toldCash_, [this](const auto& entry) {
        // Only addresses are compared, so an entry whose player is already gone is dropped without
        // being dereferenced.
        return std::find(game_.players.begin(), game_.players.end(), entry.first) == game_.players.end();
    });
    for (const Player* player : game_.players) {
        // Inserts only for a seat without an entry, and then takes its present cash as expected,
        // so a new seat cannot be a fault on first sight.
        const auto [told, first] = toldCash_.try_emplace(player, player->money());
        if (first || told->second == player->money())
            continue;
        faults.push_back(player->title + ": cash is " + std::to_string(player->money()) +
                         " but the money operation last left " + std::to_string(told->second));
        // With 500 told and 700 held the fault is reported once; 700 is then expected, and the
        // next check stays silent unless the cash moves again.
        told->second = player->money();
    }
}

// Without a current player the seat's fields keep their zero defaults, so such moments still
// compare equal while the queue and state stand still.
PartyAudit::Moment PartyAudit::Now() const {
    Moment now;
    now.current = GameManager::CurrentPlayer();
    now.queued = game_.actionsQueue.size();
    now.checkQueue = game_.QueueRuns();
    now.state = static_cast<int32_t>(game_.state);
    if (const Player* player = now.current) {
        now.cell = player->cellIndex;
        now.moving = player->IsMoving();
        now.money = player->money();
        now.income = player->income;
        now.expense = player->expense;
        now.active = player->active;
        now.passive = player->passive;
        now.time = player->time;
        now.mood = player->mood();
        // Only the number of cards is summed, so swapping one card for another does not show here
        // and is left to the periodic recheck.
        for (const CardSet& set : player->decks)
            now.cards += set.size();
        now.underBooking = player->cardsUnderBooking.size();
    }
    return now;
}

void PartyAudit::CheckBalance(std::vector<std::string>& faults) {
    const Moment now = Now();
    // The empty checkedAt_ of a new audit equals no moment, so the first call goes on. After that
    // the counter rises only while the moment is unchanged: 39 such calls return here and the 40th
    // checks again.
    if (checkedAt_ == now && ++checksSinceBalance_ < kRecheckChecks)
        return;
    checkedAt_ = now;
    checksSinceBalance_ = 0;
    const Player* current = GameManager::CurrentPlayer();
    // toldBalance_ is left as it was on this way out, so a fault told before a booking is not told
    // again merely because the booking interrupted the checks.
    if (!current || BookingPending())
        return;
    std::vector<std::string> found;
    CheckShares(*current, found);
    CheckBonuses(*current, found);
    CheckFigures(*current, found);
    for (const std::string& fault : found)
        if (toldBalance_.count(fault) == 0)
            faults.push_back(fault);
    // The text itself identifies a fault: if a figure in it changes, it counts as new. Replacing
    // the whole set forgets what was not found this time, so a fault that returns is told again.
    toldBalance_ = std::set<std::string>(found.begin(), found.end());
}

void PartyAudit::CheckShares(const Player& player, std::vector<std::string>& found) {
    const StockManager* market = StockManager::instance();
    if (!market)
        return;
    for (const auto& share : player.decks[CategoryIndex(CardCategory::Stock)]) {
        const std::optional<std::string_view> marketId = Player::MarketIdOfShare(*share);
        if (!marketId)
            continue;
        // The market is asked by the id derived from the share, not by the share's own; holdings
        // without such an id were skipped above.
        const int32_t marketPrice = market->StockPriceForID(*marketId);
        if (marketPrice != share->price())
            found.push_back(player.title + ": " + share->id() + " is priced " + std::to_string(share->price()) +
                            " but the market asks " + std::to_string(marketPrice));
    }
}

void PartyAudit::CheckBonuses(const Player& player, std::vector<std::string>& found) {
    player.ForEachOwnedCard([&](const Card& card) {
        const std::optional<float> earned = player.EarnedBonus(card);
        const float held = card.isBusiness() ? card.bonusBusiness : card.bonusSalary;
        // The comparison is exact, so the held bonus must be the very float that EarnedBonus
        // yields; a card for which it yields none is not judged.
        if (earned && *earned != held)
            found.push_back(player.title + ": " + card.id() + " has a bonus of " + BonusText(held) +
                            " but the other cards give " + BonusText(*earned));
    });
}

void PartyAudit::CheckFigures(const Player& player, std::vector<std::string>& found) {
    const BalanceFigures cards = player.BalanceFromCards();
    const struct {
        int32_t held, fromCards;
        const char* what;
    } figures[] = {{player.income, cards.income, "income"},
                   {player.expense, cards.expense, "expense"},
                   {player.active, cards.active, "assets"},
                   {player.passive, cards.passive, "liabilities"},
                   {player.time, cards.time, "free time"}};
    for (const auto& figure : figures)
        if (figure.held != figure.fromCards)
            found.push_back(player.title + ": " + figure.what + " is " + std::to_string(figure.held) +
                            " but the cards add up to " + std::to_string(figure.fromCards));
}

bool PartyAudit::BookingPending() const {
    const ScreenRequests* ui = ScreenRequests::instance();
    if (ui && ui->BookkeeperIsShowed())
        return true;
    // An empty step counts as pending too. Without a screen there is no window to ask, and the
    // queue alone decides.
    return std::any_of(game_.actionsQueue.begin(), game_.actionsQueue.end(),
                       [](const std::optional<QueueItem>& step) { return !step || step->isBook(); });
}
