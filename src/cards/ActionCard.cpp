#include "cards/ActionCard.h"

#include "cards/CardsDeck.h"
#include "engine/Debug.h"
#include "game/EventMonth.h"
#include "game/GameManager.h"
#include "player/Player.h"
#include "utils/Helpers.h"

#include <array>
#include <cstdint>
#include <utility>

CardActionKind ActionCard::KindOf(std::string_view keyword) {
    static constexpr std::array<std::pair<std::string_view, CardActionKind>, 7> kKeywords{{
        {"уволить", CardActionKind::Fire},
        {"повысить", CardActionKind::Promote},
        {"понизить", CardActionKind::Demote},
        {"аудит", CardActionKind::Audit},
        {"налоговая", CardActionKind::TaxOffice},
        {"работа", CardActionKind::Work},
        {"месяц", CardActionKind::Month},
    }};
    for (const auto& [word, kind] : kKeywords) {
        if (word == keyword)
            return kind;
    }
    return CardActionKind::Unknown;
}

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
void ShowMonthOfCell(const CardsDeck& deck, const Player& player) {
    const GameManager* game = GameManager::instance();
    if (!game || player.cellIndex < 0 || player.cellIndex >= game->cellCount())
        return;
    if (const EventMonth* month = game->boardCells[static_cast<std::size_t>(player.cellIndex)]->monthEvent())
        deck.ShowMonthCard(month->month);
}

}  // namespace

void ActionCard::Run(Player& taker) const {
    const CardsDeck* deck = CardsDeck::instance();
    if (!deck) {
        Debug::LogError("ActionCard: no CardsDeck in the scene, the action '" + keywords_ + "' does not run");
        return;
    }
    for (const CardActionKind step : steps_) {
        switch (step) {
            case CardActionKind::Fire:
                deck->FireFromWork(taker, false);
                break;
            case CardActionKind::Promote:
                deck->BoostOnWork(taker, true, false);
                break;
            case CardActionKind::Demote:
                deck->BoostOnWork(taker, false, false);
                break;
            case CardActionKind::Audit:
                Audit(taker);
                break;
            case CardActionKind::TaxOffice:
                TaxOffice(taker);
                break;
            case CardActionKind::Work:
                deck->ActionWork(taker, false);
                break;
            case CardActionKind::Month:
                ShowMonthOfCell(*deck, taker);
                break;
            case CardActionKind::Unknown:
                Debug::LogError("error!");
                break;
        }
    }
}
