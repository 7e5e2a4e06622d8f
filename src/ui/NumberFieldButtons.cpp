/*
 * Edits one 64-bit number through two buttons and a text field. Button presses go to Operation and
 * finished edits to OnEditEnd; both change currentValue_, rewrite the text and then call the
 * subscribers through Raise. For money units currentValue_ is game money while minValue_ and
 * maxValue_ are display amounts, so each path converts before it compares. Set the unit before the
 * bounds, because setUnit converts nothing already stored.
 */
#include "ui/NumberFieldButtons.h"

#include "config/SettingsManager.h"
#include "ui/ButtonPressing.h"
#include "utils/DisplayMoney.h"
#include "utils/Helpers.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace {

// Adds without wrapping round. A sum can overflow only when both numbers have the same sign, so
// the sign of b tells which limit to return: the largest int64_t plus 10 stays the largest
// int64_t.
int64_t AddSaturated(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return sum;
}

// Stands in for the settings' formats while there is no SettingsManager. It is static because
// callers keep a reference to it.
const NumberFormat& DefaultFormat() {
    static const NumberFormat format;
    return format;
}

}  // namespace

NumberFieldButtons::NumberFieldButtons(QWidget* parent, NumberFieldUnit unit) : QWidget(parent), unit_(unit) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    minusButton_ = new QPushButton(QStringLiteral("\u2212"), this);
    textField_ = new QLineEdit(this);
    plusButton_ = new QPushButton(QStringLiteral("+"), this);
    for (QPushButton* button : {minusButton_, plusButton_}) {
        button->setFixedWidth(32);
        button->setAutoDefault(false);
        ButtonPressing::Attach(button);
    }
    textField_->setAlignment(Qt::AlignCenter);
    layout->addWidget(minusButton_);
    layout->addWidget(textField_, 1);
    layout->addWidget(plusButton_);
    connect(minusButton_, &QPushButton::clicked, this, [this] { Operation(false); });
    connect(plusButton_, &QPushButton::clicked, this, [this] { Operation(true); });
    connect(textField_, &QLineEdit::editingFinished, this, [this] { OnEditEnd(); });
    ShowValue();
}

int NumberFieldButtons::OnValueChanged(Handler handler) {
    // Ids count up and are not reused after a removal, so an old id cannot remove a later
    // subscriber.
    const int id = nextHandler_++;
    handlers_.emplace(id, std::move(handler));
    return id;
}

void NumberFieldButtons::RemoveValueChanged(int id) {
    handlers_.erase(id);
}

void NumberFieldButtons::Raise() {
    // A handler may unsubscribe itself or others while it runs.
    const std::map<int, Handler> handlers = handlers_;
    // Walks the copy but checks the live map, so a handler removed by an earlier one is skipped,
    // and one added during the run waits for the next report. Each call reads currentValue_ afresh
    // and passes on a change made by an earlier handler.
    for (const auto& [id, handler] : handlers)
        if (handlers_.count(id) != 0 && handler)
            handler(currentValue_);
}

float NumberFieldButtons::currencyMod() const {
    const SettingsManager* settings = SettingsManager::instance();
    // Without settings the multiplier is 1.
    return settings ? settings->currentCurrencyMod : 1.0f;
}

std::string NumberFieldButtons::TextOf(int64_t value) const {
    if (!isMoney())
        return std::to_string(value);
    const SettingsManager* settings = SettingsManager::instance();
    const NumberFormat& format = settings ? settings->CultureWhithoutSymbol() : DefaultFormat();
    return QString::fromStdString(format.FormatCurrency(DisplayMoney(currencyMod()).ToDisplay(value), 0))
        .trimmed()
        .toStdString();
}

void NumberFieldButtons::ShowValue() {
    // Written from code: no end of an edit follows.
    const QSignalBlocker quiet(textField_);
    textField_->setText(QString::fromStdString(TextOf(currentValue_)));
}

void NumberFieldButtons::SetValue(int64_t value) {
    currentValue_ = value;
    ShowValue();
}

// The bounds come in as game money for money units and are converted with the multiplier of this
// moment. Call it again after a change of unit or multiplier.
void NumberFieldButtons::SetMinMax(int64_t min, int64_t max) {
    if (!isMoney()) {
        minValue_ = min;
        maxValue_ = max;
        return;
    }
    const DisplayMoney money(currencyMod());
    minValue_ = Helpers::MoneyFloorWide(money.ToDisplayFloor(min));
    maxValue_ = Helpers::MoneyFloorWide(money.ToDisplayFloor(max));
}

// The limits belong to the higher band: 99 gives 1, 100 gives 10, and 2500 gives 100. Zero and
// negative prices give 1.
void NumberFieldButtons::AutoStep(int32_t price) {
    if (price < 100)
        step = 1;
    else if (price < 1000)
        step = 10;
    else if (price < 10000)
        step = 100;
    else if (price < 100000)
        step = 1000;
    else if (price < 1000000)
        step = 10000;
    else
        step = 100000;
}

int64_t NumberFieldButtons::Clamp(int64_t value, int64_t min, int64_t max) {
    // The lower bound wins when the two cross: it is applied last.
    if (value > max)
        value = max;
    // With min 10 and max 5, a value of 7 is first cut to 5 and then raised to 10 here.
    if (value < min)
        value = min;
    return value;
}

// The clamp and the report run even when minus takes nothing away. With bounds 0 to 100 and a step
// of 10, minus turns 3 into -7 and the clamp makes it 0.
void NumberFieldButtons::Operation(bool plus) {
    if (plus)
        currentValue_ = AddSaturated(currentValue_, step);
    else if (currentValue_ >= 1)
        currentValue_ = AddSaturated(currentValue_, -int64_t{step});
    if (isMoney()) {
        const DisplayMoney money(currencyMod());
        // The held value is game money, so the display bounds are turned back into money for this
        // comparison.
        currentValue_ = Clamp(currentValue_, Helpers::MoneyFloorWide(money.ToMoney(minValue_)),
                              Helpers::MoneyFloorWide(money.ToMoney(maxValue_)));
    } else {
        currentValue_ = Clamp(currentValue_, minValue_, maxValue_);
    }
    ShowValue();
    Raise();
}

// Typed money is a display amount: it is clamped against the display bounds, passed through the
// cash step if there is one, and only then turned into game money. The end of an edit reports the
// held value even if the text could not be read.
void NumberFieldButtons::OnEditEnd() {
    const std::string typed = textField_->text().toStdString();
    std::optional<int64_t> parsed;
    if (isMoney()) {
        const SettingsManager* settings = SettingsManager::instance();
        parsed = (settings ? settings->Culture() : DefaultFormat()).ParseCurrency(typed);
    } else {
        bool ok = false;
        // An empty text, stray letters or a number beyond 64 bits leaves ok false, and parsed
        // stays empty.
        const qlonglong number = textField_->text().trimmed().toLongLong(&ok);
        if (ok)
            parsed = number;
    }
    if (parsed) {
        int64_t value = Clamp(*parsed, minValue_, maxValue_);
        if (unit_ == NumberFieldUnit::Currency && cashStep_)
            value = cashStep_(value);
        currentValue_ = isMoney() ? Helpers::MoneyFloorWide(DisplayMoney(currencyMod()).ToMoney(value)) : value;
    }
    // The text shows what is held, so the player sees the amount the game took.
    ShowValue();
    Raise();
}
