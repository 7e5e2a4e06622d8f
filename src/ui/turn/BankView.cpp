#include "ui/turn/BankView.h"

#include "engine/GameObject.h"

void BankView::SelectCard(const std::shared_ptr<Card>& card) {
    if (!card || (!card->isLoan() && !card->isDeposit()))
        return;
    const BankTab wanted = card->isDeposit() ? BankTab::Deposit : BankTab::Loan;
    if (!gameObject()->isActive() || wanted != tab || card->id().find("@deposit_short") != std::string::npos) {
        tab = wanted;
        UpdateUI();
    }
    scrollToCard = card;
}

void BankView::SelectTab(BankTab selected) {
    tab = selected;
    UpdateUI();
}

void BankView::Show() {
    BaseView::Show();
    BringToFront();
}
