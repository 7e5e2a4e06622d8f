#include "ui/BalanceView.h"

#include "engine/NotificationHub.h"
#include "engine/Notices.h"
#include "player/BalanceCategories.h"
#include "player/Player.h"

void BalanceView::OnCreate() {
    BaseView::OnCreate();
    balanceChanged_ = NotificationHub::Global().Subscribe<BalanceChanged>([this](const BalanceChanged& notice) {
        if (&notice.player == shownPlayer())
            UpdateUI(BalanceState::Undefined);
    });
}

Player* BalanceView::shownPlayer() const { return player ? player : CurrentPlayer(); }

bool BalanceView::IsCardForBalanceList(const Card& card, BalanceState state) {
    return BalanceCategories::IsCardForBalanceList(card, state);
}

void BalanceView::UpdateUI(BalanceState tab) {
    if (tab != BalanceState::Undefined)
        selectedTab = tab;
    rows.clear();
    const Player* shown = shownPlayer();
    if (!shown)
        return;
    for (const auto& card : shown->cards())
        if (!shown->IsUnderBooking(*card) && IsCardForBalanceList(*card, selectedTab))
            rows.push_back(card);
}
