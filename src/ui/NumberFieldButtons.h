#pragma once

#include "ui/NumberFieldUnit.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

class QLineEdit;
class QPushButton;

// The numeric input of the windows: a text field between a minus and a plus button, with bounds, a
// step and a unit. Money fields hold game money and show display money. A press or the end of an
// edit (Return, or the focus leaving) reports the held value to the subscribers; a value set from
// code reports nothing.
class NumberFieldButtons : public QWidget {
public:
    using Handler = std::function<void(int64_t)>;
    // Rounds a typed display amount of the Currency unit up to its cash step (the character editor's rules).
    using CashStep = std::function<int64_t(int64_t display)>;

    explicit NumberFieldButtons(QWidget* parent = nullptr, NumberFieldUnit unit = NumberFieldUnit::None);

    int32_t step = 1;

    int64_t Value() const { return currentValue_; }
    NumberFieldUnit unit() const { return unit_; }
    void setUnit(NumberFieldUnit unit) { unit_ = unit; }

    // Returns the id that unsubscribes.
    int OnValueChanged(Handler handler);
    void RemoveValueChanged(int id);

    // Stored as given, not clamped; shown in the unit's form.
    void SetValue(int64_t value);
    // Money units keep the bounds in display units (rounded down to their money step).
    void SetMinMax(int64_t min, int64_t max);
    void SetStepValue(int32_t value) { step = value; }
    // 1 below 100, then ten times more for each further digit, up to 100,000.
    void AutoStep(int32_t price);
    void SetSettings(CashStep cashStep) { cashStep_ = std::move(cashStep); }

    // One press: plus adds the step, minus takes it only from 1 or more; then clamped.
    void Operation(bool plus);
    // Reads the typed text; text that does not read keeps the held value.
    void OnEditEnd();
    static int64_t Clamp(int64_t value, int64_t min, int64_t max);

    int64_t minValue() const { return minValue_; }
    int64_t maxValue() const { return maxValue_; }
    QLineEdit* textField() const { return textField_; }
    QPushButton* minusButton() const { return minusButton_; }
    QPushButton* plusButton() const { return plusButton_; }

private:
    bool isMoney() const { return unit_ != NumberFieldUnit::None; }
    // The held value in the unit's form.
    std::string TextOf(int64_t value) const;
    void ShowValue();
    void Raise();
    float currencyMod() const;

    NumberFieldUnit unit_;
    int64_t minValue_ = 0;
    int64_t maxValue_ = 2147483647;
    int64_t currentValue_ = 0;
    CashStep cashStep_;
    std::map<int, Handler> handlers_;
    int nextHandler_ = 0;
    QLineEdit* textField_ = nullptr;
    QPushButton* minusButton_ = nullptr;
    QPushButton* plusButton_ = nullptr;
};
