#pragma once

#include "cards/Card.h"
#include "utils/OrderedMap.h"

#include <QFrame>

#include <cstdint>
#include <memory>
#include <string>

class BankView;
class NumberFieldButtons;
class QLabel;
class QPushButton;

// What the two deposit panels of the bank share: a caption, the sum and description lines, the
// amount field (game money held, display money shown) between a minus and a plus button.
class DepositPanel : public QFrame {
public:
    DepositPanel(QWidget* parent, BankView& bank, const char* objectName, const char* captionKey, const char* minusKey,
                 const char* plusKey);

    // The deposit card; null for the row that opens a new 12-month deposit.
    std::shared_ptr<Card> card;

    // The field's value; the field holds game money.
    int64_t amount() const;

    QLabel* title() const { return title_; }
    QLabel* sum() const { return sum_; }
    QLabel* description() const { return description_; }
    NumberFieldButtons* sumField() const { return sumField_; }
    QPushButton* minusButton() const { return minusButton_; }
    QPushButton* plusButton() const { return plusButton_; }

    // The amount field's step: a share of the player's money, at least 1.
    static int32_t FieldStep(int64_t money);
    // A deposit's rate as the bank shows it: what the model pays, to two decimals.
    static std::string RateText(float rate);

    virtual void UpdateUI() = 0;

protected:
    // The field's value event.
    void FieldValueChanged(int64_t value);
    // Both lines from their keys and variables.
    void SetTexts(const std::string& sumKey, const std::string& descriptionKey,
                  const OrderedMap<std::string, std::string>& vars);

    BankView& bank_;

private:
    QLabel* title_ = nullptr;
    QLabel* sum_ = nullptr;
    QLabel* description_ = nullptr;
    NumberFieldButtons* sumField_ = nullptr;
    QPushButton* minusButton_ = nullptr;
    QPushButton* plusButton_ = nullptr;
};
