/*
 * Builds the common widget of the bank's deposit panels and keeps their amount field tied to their
 * buttons. The constructor stacks the title, sum and description above a row of controls, with
 * captions set from the keys the subclass passes. A change of the field's value is forwarded to
 * the subclass's UpdateUI, which turns the buttons on or off. Subclasses connect the button clicks
 * themselves and fill the two text lines through SetTexts.
 */
#include "ui/turn/DepositPanel.h"

#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "player/TemplateText.h"
#include "ui/ButtonPressing.h"
#include "ui/KeyedText.h"
#include "ui/NumberFieldButtons.h"
#include "ui/RichText.h"
#include "ui/turn/BankTexts.h"
#include "ui/turn/CardPropertyRows.h"
#include "utils/Helpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

DepositPanel::DepositPanel(QWidget* parent, BankView& bank, const char* objectName, const char* captionKey,
                           const char* minusKey, const char* plusKey)
    : QFrame(parent), bank_(bank) {
    setObjectName(objectName);
    setProperty("bankPanel", true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(4);
    title_ = CardPropertyRows::Label(this, "PanelTitle");
    KeyedText::Set(title_, captionKey);
    sum_ = CardPropertyRows::Label(this, "sum");
    description_ = CardPropertyRows::Label(this, "description");
    layout->addWidget(title_);
    layout->addWidget(sum_);
    layout->addWidget(description_);
    auto* controls = new QHBoxLayout;
    // Both buttons are made alike here, but without a click handler, since what a press does
    // differs between the subclasses.
    const auto button = [this](const char* name, const char* key) {
        auto* made = new QPushButton(this);
        KeyedText::Set(made, key);
        made->setObjectName(name);
        made->setMinimumSize(110, 32);
        ButtonPressing::Attach(made);
        return made;
    };
    minusButton_ = button("minusButton", minusKey);
    sumField_ = new NumberFieldButtons(this, NumberFieldUnit::FCurrency);
    sumField_->setObjectName("sumField");
    plusButton_ = button("plusButton", plusKey);
    // The stretch takes the spare width, which pushes the controls to the right edge.
    controls->addStretch(1);
    controls->addWidget(minusButton_);
    controls->addWidget(sumField_);
    controls->addWidget(plusButton_);
    layout->addLayout(controls);
    // The handler ends in UpdateUI, which is pure virtual here, so the value must not change
    // before the subclass is constructed.
    sumField_->OnValueChanged([this](int64_t value) { FieldValueChanged(value); });
}

int64_t DepositPanel::amount() const {
    return sumField_->Value();
}

// With no money the share is 0 and the step becomes 1.
int32_t DepositPanel::FieldStep(int64_t money) {
    const float share = SettingsManager::depositPlayerMoneyCoef * static_cast<float>(money);
    // Little or no money still moves the field.
    return std::max(1, Helpers::MoneyFloor(share, 1.0f));
}

std::string DepositPanel::RateText(float rate) {
    return BankTexts::Rate(rate);
}

void DepositPanel::FieldValueChanged(int64_t /*value*/) {
    UpdateUI();
}

// Both texts are filled from the same variables, so a template may use whichever of them it needs.
void DepositPanel::SetTexts(const std::string& sumKey, const std::string& descriptionKey,
                            const OrderedMap<std::string, std::string>& vars) {
    RichText::SetOn(sum_, RichText::FromModel(Helpers::StringWithVars(Localization::StringForKey(sumKey), vars)));
    RichText::SetOn(description_,
                    RichText::FromModel(Helpers::StringWithVars(Localization::StringForKey(descriptionKey), vars)));
}
