#pragma once

#include "cards/Card.h"
#include "ui/BaseView.h"

#include <cstdint>
#include <memory>

// The bank: a loan tab and a deposit tab. It never holds the action queue: its actions apply to
// the player at once.
class BankView : public BaseView {
public:
    enum class BankTab : int32_t { Loan = 0, Deposit = 1 };

    BankTab tab = BankTab::Loan;
    // The loan or deposit card to bring into view; none scrolls nowhere.
    std::shared_ptr<Card> scrollToCard;

    // Brings a loan or deposit card into view, on its tab; any other card changes nothing.
    void SelectCard(const std::shared_ptr<Card>& card);
    void SelectTab(BankTab selected);
    void Show() override;
    // Rebuilds the selected tab.
    void UpdateUI() {}
};
