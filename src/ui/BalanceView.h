#pragma once

#include "cards/Card.h"
#include "engine/Subscription.h"
#include "player/BalanceState.h"
#include "ui/BaseView.h"

#include <memory>
#include <vector>

class Player;

// The balance sheet: one tab per balance category with the shown player's cards on it. While a
// booking is open it previews the booked card through `tempItems` instead of the card itself.
class BalanceView : public BaseView {
public:
    // The player shown; null shows the current player.
    Player* player = nullptr;
    BalanceState selectedTab = BalanceState::Common;
    // The booked card's present entries (the booking step's own entries, not a copy) and the card.
    BalanceEntries* tempItems = nullptr;
    std::shared_ptr<Card> tempCard;
    // The cards listed on the selected tab, in holdings order.
    std::vector<std::shared_ptr<Card>> rows;

    // Undefined keeps the selected tab; any other tab is selected first. Rebuilds the rows.
    void UpdateUI(BalanceState tab);
    // The player the sheet shows: `player`, or the current one.
    Player* shownPlayer() const;
    static bool IsCardForBalanceList(const Card& card, BalanceState state);

protected:
    void OnCreate() override;

private:
    Subscription balanceChanged_;
};
