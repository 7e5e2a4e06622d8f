/*
 * Lets the player repay part of one loan early. Setup fills the texts from the loan and places the
 * slider at the number of months the cash can cover; each later move runs UpdateUI, which
 * recomputes the sum to pay, the new monthly payment and whether the button is usable. Pay hands
 * the chosen months to the player and has the whole bank redrawn, because other panels depend on
 * the same cash flow.
 */
#include "ui/turn/LoanItemView.h"

#include "config/Localization.h"
#include "game/GameManager.h"
#include "player/Player.h"
#include "player/TemplateText.h"
#include "ui/ButtonPressing.h"
#include "ui/KeyedText.h"
#include "ui/RichText.h"
#include "ui/turn/BankTexts.h"
#include "ui/turn/BankView.h"
#include "ui/turn/CardPropertyRows.h"
#include "utils/Helpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using Units = Localization::units;

}  // namespace

LoanItemView::LoanItemView(QWidget* parent, BankView& bank) : QFrame(parent), bank_(bank) {
    setObjectName("LoanItemView");
    setProperty("bankPanel", true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(4);
    title_ = CardPropertyRows::Label(this, "PanelTitle");
    description_ = CardPropertyRows::Label(this, "description");
    layout->addWidget(title_);
    layout->addWidget(description_);
    auto* repay = new QHBoxLayout;
    monthsSlider_ = new QSlider(Qt::Horizontal, this);
    monthsSlider_->setObjectName("monthsSlider");
    // A click beside the handle moves by a single month, not by Qt's default page of ten.
    monthsSlider_->setPageStep(1);
    months_ = CardPropertyRows::Label(this, "months");
    payButton_ = new QPushButton(this);
    KeyedText::Set(payButton_, "bank_loanPay");
    payButton_->setObjectName("payButton");
    payButton_->setMinimumSize(110, 32);
    ButtonPressing::Attach(payButton_);
    repay->addWidget(monthsSlider_, 1);
    repay->addWidget(months_, 2);
    repay->addWidget(payButton_);
    layout->addLayout(repay);
    QObject::connect(monthsSlider_, &QSlider::valueChanged, this, [this](int) { SliderValueChanged(); });
    QObject::connect(payButton_, &QPushButton::clicked, this, [this] { Pay(); });
}

int32_t LoanItemView::months() const {
    return monthsSlider_->value();
}

// Multiplied in 64 bits, so a long term with a large monthly principal does not overflow. Without
// a loan the sum is 0.
int64_t LoanItemView::sum() const {
    return card ? int64_t{months()} * card->loanMonthlyMain : 0;
}

void LoanItemView::Setup(const std::shared_ptr<Card>& loan) {
    card = loan;
    if (!card)
        return;
    // The loan's price and income are stored as negative amounts; both are negated to be shown as
    // positive ones.
    RichText::SetOn(title_,
                    RichText::FromModel(card->title() + " (" + Units::CurrencyFormat(-int64_t{card->price()}) + ")"));
    OrderedMap<std::string, std::string> vars;
    vars.insert_or_assign("percent", BankTexts::PercentOneDecimal(card->loanPercent));
    vars.insert_or_assign("duration", BankTexts::Counted(card->duration, Units::month()));
    vars.insert_or_assign("expense", Units::CurrencyPerMonthFormat(-int64_t{card->RealIncome()}));
    RichText::SetOn(description_, RichText::FromModel(
                                      Helpers::StringWithVars(Localization::StringForKey("bank_loanItemText"), vars)));

    // The slider needs at least one position, so a loan with no months left still counts as one.
    const int32_t left = std::max(1, card->duration);
    const int64_t principal = card->loanMonthlyMain;
    const Player* player = GameManager::CurrentPlayer();
    const int64_t money = player ? player->money() : 0;
    // A partial repayment can leave no principal a month: the whole rest is then one press.
    const int64_t covered = principal <= 0 ? left : money / principal;
    {
        // Both setters can emit valueChanged. Blocking it avoids a redraw with the new range and
        // the old value; the single UpdateUI below draws the final state.
        const QSignalBlocker quiet(monthsSlider_);
        monthsSlider_->setRange(1, left);
        monthsSlider_->setValue(static_cast<int>(std::clamp<int64_t>(covered, 1, left)));
    }
    UpdateUI();
}

void LoanItemView::SliderValueChanged() {
    UpdateUI();
}

void LoanItemView::UpdateUI() {
    if (!card)
        return;
    const int32_t m = months();
    const int32_t d = card->duration;
    const int64_t p = card->loanMonthlyMain;
    // Previews the payment after the repayment. With 12 months, 3 chosen, 1000 a month and a rate
    // of 0.12, the rest is 9000, the factor 1.12 and the total 10080. Spread over the full 12
    // months, not the remaining 9, that is 840 a month.
    const int32_t rest = Helpers::MoneyCeil(static_cast<float>((d - m) * p), 1.0f);
    const float factor = (card->realLoanPercent() * 100.0f / 12.0f * static_cast<float>(d) + 100.0f) / 100.0f;
    const int32_t total = Helpers::MoneyCeil(factor * static_cast<float>(rest), 1.0f);
    // A loan without months left shows 0 here instead of dividing by zero.
    const int32_t monthly = d > 0 ? Helpers::MoneyCeil(total / d, 1.0f) : 0;
    OrderedMap<std::string, std::string> vars;
    vars.insert_or_assign("sum1", Units::CurrencyFormat(sum()));
    vars.insert_or_assign("sum2", Units::CurrencyFormat(monthly));
    RichText::SetOn(
        months_, RichText::FromModel(Helpers::StringWithVars(Localization::StringForKey("bank_loanItemClose"), vars)));
    const Player* player = GameManager::CurrentPlayer();
    payButton_->setEnabled(player && player->money() >= sum());
}

// The months are read straight from the slider, so the repayment is the one last previewed.
void LoanItemView::Pay() {
    Player* player = GameManager::CurrentPlayer();
    if (!player || !card)
        return;
    player->CloseLoan(card, months());
    // The allowed sums of a new loan follow the new cash flow: the whole tab is built again.
    bank_.UpdateUI();
}
