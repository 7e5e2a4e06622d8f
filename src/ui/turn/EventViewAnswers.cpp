// The answers of the offered-card window: accept, decline, the stock purchase, the resale as an
// opportunity.
#include "ui/turn/EventView.h"

#include "commands/BuyShares.h"
#include "commands/DeclineOffer.h"
#include "commands/ListOpportunity.h"
#include "commands/TakeOffer.h"
#include "engine/Debug.h"
#include "game/GameManager.h"
#include "player/Player.h"
#include "tutorial/TutorialManager.h"
#include "ui/UIManager.h"
#include "ui/turn/BankView.h"

void EventView::ReportTutorialClick() {
    if (!TutorialManager::TutorialEnabled)
        return;
    EnableDrag();
    if (TutorialManager* tutorial = TutorialManager::instance())
        tutorial->handleButtonClicks(-1);
}

void EventView::Ok() {
    if (!isOn())
        return;
    ReportTutorialClick();
    // An open bank stays open: a loan taken there may still be needed.
    // The answer is the card's shown now: another may take the window before the fade is over.
    Hide([this, answered = card] { OnOkBnt(answered); });
}

void EventView::Cancel() {
    if (!isOn())
        return;
    ReportTutorialClick();
    Hide([this, answered = card] { OnCancelBtn(answered); });
    if (UIManager* ui = UIManager::instance())
        ui->bankView->Hide();
}

void EventView::OnOkBnt(const std::shared_ptr<Card>& answered) {
    TakeOffer(GameManager::CurrentPlayer(), answered).run();
}

void EventView::OnCancelBtn(const std::shared_ptr<Card>& answered) {
    DeclineOffer(GameManager::CurrentPlayer(), answered).run();
}

void EventView::BuyStock(bool shortPosition) {
    if (!isOn())
        return;
    if (!BuyShares(GameManager::CurrentPlayer(), card, stockPrice, stockCount, shortPosition).run())
        return;
    Hide();
}

void EventView::SellSumChanged(int64_t value) {
    state_.markupValue = value;
    state_.confirmInteractable = value > 0;
    Redraw(false);
}

void EventView::ConfirmSell() {
    if (!isOn() || !state_.confirmInteractable || !state_.sellGroupShown)
        return;
    if (!ListOpportunity(GameManager::CurrentPlayer(), card, state_.markupValue).run())
        return;
    Hide([] { ResumeQueue("EventView"); });
    if (UIManager* ui = UIManager::instance())
        ui->bankView->Hide();
}
