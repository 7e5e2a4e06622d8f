/*
 * Sends a press on a row to the window for its card: the first kind that matches decides, and a
 * card of no listed kind goes to the card view.
 */
#include "ui/BalanceRow.h"

#include "game/GameManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/UIManager.h"
#include "ui/turn/CardView.h"
#include "ui/turn/TimeView.h"

void BalanceRow::OnClick() const {
    if (!openCard || TutorialManager::TutorialEnabled)
        return;
    // With no game manager there is no move to wait for, so the press goes on.
    if (const GameManager* game = GameManager::instance(); game && game->state == GameState::Moving)
        return;
    UIManager* ui = UIManager::instance();
    if (!ui || ui->state == UIState::Blocked)
        return;
    if (openCard->isLoan() || openCard->isDeposit())
        ui->ShowBank(openCard);
    else if (openCard->isStock())
        ui->ShowStock(openCard);
    else if (openCard->isTimeManagement()) {
        // The tree already open keeps what it shows.
        if (!ui->timeView->isOn())
            ui->ShowTime(false, openCard);
    } else
        ui->cardView->Show(openCard);
}
