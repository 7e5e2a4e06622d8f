#pragma once

#include "cards/Card.h"
#include "player/MarketLot.h"

#include <QFrame>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class BankView;
class HintBubble;
class QLabel;
class QPushButton;
class QSlider;

// The new-loan panel of the bank's loan tab: a sum and a term on two sliders, the monthly
// payments, and the checkout. Tied to a card it sizes the loan on the card; otherwise it offers a
// common loan. The loan rules are the player's; the panel shows them and calls them.
class LoanNewView : public QFrame {
public:
    LoanNewView(QWidget* parent, BankView& bank, HintBubble* checkoutHint);

    // The hint keys of the checkout while it is possible or not.
    std::string checkoutTrue = "bank_loanHintTrue";
    std::string checkoutFalse = "bank_loanHintFalse";
    std::map<int32_t, int32_t> minAllowedSums;
    std::map<int32_t, int32_t> maxAllowedSums;
    // The card the loan is for; null for a common loan.
    std::shared_ptr<Card> card;
    // The card window's lot the card is of, which the checkout buys first; null otherwise.
    std::shared_ptr<MarketLot> lot;
    std::vector<int32_t> steps;
    // The yearly rate shown (nominal).
    float percent = 0;

    // The step at the sum slider, or the last step past the list; 0 without steps.
    int32_t sumValue() const;
    int32_t years() const;
    bool checkoutInteractable() const;

    void Setup(const std::shared_ptr<Card>& forCard, const std::shared_ptr<MarketLot>& ofLot);
    void UpdateUI();
    void SliderValueChanged();
    void Checkout();

    QLabel* title() const { return title_; }
    QLabel* sum() const { return sum_; }
    QLabel* yearsText() const { return years_; }
    QLabel* description() const { return description_; }
    QSlider* sumSlider() const { return sumSlider_; }
    QSlider* yearsSlider() const { return yearsSlider_; }
    QPushButton* checkoutButton() const { return checkoutButton_; }
    HintBubble* checkoutHint() const { return checkoutHint_; }

private:
    // The sum slider at the step's index; a sum that is no step leaves it at its lowest.
    void SetSum(int32_t value);

    BankView& bank_;
    HintBubble* checkoutHint_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* sum_ = nullptr;
    QLabel* years_ = nullptr;
    QLabel* description_ = nullptr;
    QSlider* sumSlider_ = nullptr;
    QSlider* yearsSlider_ = nullptr;
    QPushButton* checkoutButton_ = nullptr;
    QLabel* checkoutText_ = nullptr;
};
