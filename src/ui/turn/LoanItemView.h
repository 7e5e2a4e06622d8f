#pragma once

#include "cards/Card.h"

#include <QFrame>

#include <cstdint>
#include <memory>

class BankView;
class QLabel;
class QPushButton;
class QSlider;

// One row of the bank's loan tab: a loan the player owes, with the months of principal to repay
// early and the pay button.
class LoanItemView : public QFrame {
public:
    LoanItemView(QWidget* parent, BankView& bank);

    // The loan, one of the current player's.
    std::shared_ptr<Card> card;

    // The principal the chosen months repay.
    int64_t sum() const;
    int32_t months() const;

    void Setup(const std::shared_ptr<Card>& loan);
    void UpdateUI();
    void SliderValueChanged();
    void Pay();

    QLabel* title() const { return title_; }
    QLabel* description() const { return description_; }
    QLabel* monthsText() const { return months_; }
    QSlider* monthsSlider() const { return monthsSlider_; }
    QPushButton* payButton() const { return payButton_; }

private:
    BankView& bank_;
    QLabel* title_ = nullptr;
    QLabel* description_ = nullptr;
    QLabel* months_ = nullptr;
    QSlider* monthsSlider_ = nullptr;
    QPushButton* payButton_ = nullptr;
};
