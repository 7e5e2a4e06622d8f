#include "game/PartyAudit.h"

#include "engine/NotificationHub.h"
#include "engine/Notices.h"
#include "game/GameManager.h"
#include "game/ScreenRequests.h"
#include "player/Player.h"

#include <algorithm>

PartyAudit::PartyAudit(const GameManager& game)
    : game_(game), cashChanged_(NotificationHub::Global().Subscribe<CashChanged>([this](const CashChanged& notice) {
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
        return std::find(game_.players.begin(), game_.players.end(), entry.first) == game_.players.end();
    });
    for (const Player* player : game_.players) {
        const auto [told, first] = toldCash_.try_emplace(player, player->money());
        if (first || told->second == player->money())
            continue;
        faults.push_back(player->title + ": cash is " + std::to_string(player->money()) +
                         " but the money operation last left " + std::to_string(told->second));
        told->second = player->money();
    }
}

void PartyAudit::CheckBalance(std::vector<std::string>& faults) const {
    Player* current = game_.currentPlayerScript;
    if (!current || BookingPending())
        return;
    const int32_t income = current->income, expense = current->expense, active = current->active,
                  passive = current->passive, time = current->time;
    {
        // The figures are compared, not shown: the windows hear of the rules' own updates only.
        const NotificationHub::Muted<BalanceChanged> quiet(NotificationHub::Global());
        current->UpdateBalance();
    }
    const struct {
        int32_t before, after;
        const char* what;
    } figures[] = {{income, current->income, "income"},
                   {expense, current->expense, "expense"},
                   {active, current->active, "assets"},
                   {passive, current->passive, "liabilities"},
                   {time, current->time, "free time"}};
    for (const auto& figure : figures)
        if (figure.before != figure.after)
            faults.push_back(current->title + ": " + figure.what + " is " + std::to_string(figure.before) +
                             " but the cards add up to " + std::to_string(figure.after));
}

bool PartyAudit::BookingPending() const {
    const ScreenRequests* ui = ScreenRequests::instance();
    if (ui && ui->BookkeeperIsShowed())
        return true;
    return std::any_of(game_.actionsQueue.begin(), game_.actionsQueue.end(),
                       [](const std::optional<QueueItem>& step) { return !step || step->isBook(); });
}
