#include "ui/turn/FailView.h"

#include "config/Localization.h"
#include "engine/NotificationHub.h"
#include "engine/Notices.h"
#include "player/Player.h"
#include "ui/UIManager.h"

#include <algorithm>

void FailView::OnCreate() {
    BaseView::OnCreate();
    balanceChanged_ = NotificationHub::Global().Subscribe<BalanceChanged>([this](const BalanceChanged& notice) {
        if (&notice.player == CurrentPlayer())
            UpdateUI();
    });
}

void FailView::Setup() {
    const Player* player = CurrentPlayer();
    totalSum = player ? -player->money() : 0;
    step1On = true;
    step2On = false;
}

void FailView::Show() {
    BaseView::Show();
    ActivateView();
    UpdateUI();
}

void FailView::UpdateUI() {
    const Player* player = CurrentPlayer();
    const int64_t cash = player ? player->money() : 0;
    // The clamp runs in single precision, as the sums always have; the result truncates.
    const float covered = std::max(0.0f, std::min(static_cast<float>(totalSum + cash), static_cast<float>(totalSum)));
    closedSum = static_cast<int64_t>(covered);
    remainSum = totalSum - closedSum;
    continueInteractable = cash >= 0;
}

void FailView::LetsDoIt() {
    UpdateUI();
    step1On = false;
    step2On = true;
}

void FailView::ContinueGame() {
    if (!continueInteractable)
        return;
    Hide([] {
        GameLog(Localization::StringForKey("logFailPassed"), {}, "FailView");
        ResumeQueue("FailView");
    });
}

void FailView::GameOver() {
    Hide([] {
        if (UIManager* ui = UIManager::instance())
            ui->ShowGameOver(false);
    });
}
