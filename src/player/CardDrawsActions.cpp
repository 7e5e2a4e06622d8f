// CardDraws: what the keywords of a card's action do to the player who takes it.
#include "player/CardDraws.h"

#include "cards/CardsDeck.h"
#include "engine/Debug.h"
#include "party/Party.h"
#include "player/Player.h"
#include "utils/Helpers.h"

#include <cstdint>
#include <optional>

namespace {

// Half of cash plus assets; nothing for a player whose assets do not cover its debts.
void Audit(Player& player) {
    const int64_t worth = Helpers::SafeLongAddition(player.money(), player.active);
    if (worth <= 0)
        return;
    player.moneyOp(-(worth / 2), true);
}

// Three monthly incomes.
void TaxOffice(Player& player) {
    player.moneyOp(-3 * static_cast<int64_t>(player.income), true);
}

// The month card of the month cell the player stands on; nothing on any other cell.
void ShowMonthOfCell(const CardDraws& draws, const Player& player) {
    const Party* party = Party::instance();
    if (!party)
        return;
    if (const std::optional<int32_t> month = party->MonthOfMonthCell(player.cellIndex))
        draws.ShowMonthCard(*month);
}

}  // namespace

void CardDraws::RunAction(const ActionCard& action, Player& taker) {
    const CardsDeck* deck = CardsDeck::instance();
    if (!deck) {
        Debug::LogError("ActionCard: no CardsDeck in the scene, the action '" + action.keywords() + "' does not run");
        return;
    }
    const CardDraws draws(*deck);
    for (const CardActionKind step : action.steps()) {
        switch (step) {
            case CardActionKind::Fire:
                draws.FireFromWork(taker, false);
                break;
            case CardActionKind::Promote:
                draws.BoostOnWork(taker, true, false);
                break;
            case CardActionKind::Demote:
                draws.BoostOnWork(taker, false, false);
                break;
            case CardActionKind::Audit:
                Audit(taker);
                break;
            case CardActionKind::TaxOffice:
                TaxOffice(taker);
                break;
            case CardActionKind::Work:
                draws.ActionWork(taker, false);
                break;
            case CardActionKind::Month:
                ShowMonthOfCell(draws, taker);
                break;
            case CardActionKind::Unknown:
                Debug::LogError("error!");
                break;
        }
    }
}
