/*
 * Each setter stores its value before touching its widget, so a row without widgets still answers
 * for its title, value and state. A label attached later stays unfilled until the next setter
 * call.
 */
#include "ui/TitleAndValueRow.h"

#include "config/AmountText.h"
#include "config/Localization.h"
#include "ui/RichText.h"

#include <QLabel>

void TitleAndValueRow::Setup(int32_t index, const std::string& title, int32_t value, const std::string& unit, bool sign,
                             bool done) {
    index_ = index;
    SetTitle(title);
    SetValue(value, unit, sign);
    setIsDone(done);
}

void TitleAndValueRow::SetTitle(const std::string& title) {
    title_ = title;
    if (titleText)
        RichText::SetOn(titleText, RichText::FromModel(title));
}

void TitleAndValueRow::SetValue(int32_t value, const std::string& unit, bool sign) {
    // Zero gets no plus: with sign set and the unit "pt", 5 becomes "+5 pt" and 0 becomes "0 pt".
    const std::string plus = sign && value > 0 ? "+" : "";
    if (unit.empty())
        SetValue(plus + Localization::units::CurrencyFormat(value));
    else
        SetValue(plus + Helpers::GroupedNumber(value) + "\u00a0" + unit);
}

void TitleAndValueRow::SetValue(const std::string& text) {
    value_ = text;
    if (valueText)
        RichText::SetOn(valueText, RichText::FromModel(text));
}

void TitleAndValueRow::setIsDone(bool done) {
    _isDone = done;
    if (strikeLine)
        strikeLine->setVisible(done);
}
