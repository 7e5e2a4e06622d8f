#pragma once

#include "ui/turn/DepositPanel.h"

// A 12-month deposit row of the bank's deposit tab, closed early by its button; without a card
// the last row, which opens a new one.
class DepositLongView : public DepositPanel {
public:
    DepositLongView(QWidget* parent, BankView& bank);

    // The sum a new deposit takes: the amount rounded down to its money step.
    int64_t opening() const;

    void Setup(const std::shared_ptr<Card>& deposit);
    void UpdateUI() override;
    void Plus();
    void Minus();
};
