#pragma once

#include "ui/turn/DepositPanel.h"

// The on-demand deposit of the bank's deposit tab: any sum in or out at any time.
class DepositShortView : public DepositPanel {
public:
    DepositShortView(QWidget* parent, BankView& bank);

    // The balance held, 0 without a deposit.
    int64_t balance() const;
    // What the withdraw button takes out: the amount, at most the balance.
    int64_t withdrawal() const;
    // What the deposit button pays in: the amount rounded down to its money step, at most what
    // the deposit can still hold.
    int64_t payment() const;

    void Setup(int64_t preset);
    void UpdateUI() override;
    void Plus();
    void Minus();
};
