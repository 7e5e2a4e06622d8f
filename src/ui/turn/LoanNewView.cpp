/*
 * Offers a new loan, either for one card or a general one, and takes it out. Setup builds the list
 * of sums and the allowed minimum and maximum for each term, then picks starting positions; the
 * sum slider holds an index into that list, not an amount. Each slider move runs UpdateUI, which
 * prices the choice and enables the button only within those limits. Checkout may first buy a
 * market lot with the loan in view, then takes the loan and refreshes the bank if it is still
 * open.
 */
#include "ui/turn/LoanNewView.h"

#include "cards/CardVars.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "game/GameManager.h"
#include "player/Player.h"
#include "player/TemplateText.h"
#include "tutorial/TutorialManager.h"
#include "ui/ButtonPressing.h"
#include "ui/HintBubble.h"
#include "ui/RichText.h"
#include "ui/UIManager.h"
#include "ui/WindowStyle.h"
#include "ui/turn/BankTexts.h"
#include "ui/turn/BankView.h"
#include "ui/turn/CardPropertyRows.h"
#include "ui/turn/CardView.h"
#include "ui/turn/EducationView.h"
#include "ui/turn/EventView.h"
#include "utils/Helpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using Units = Localization::units;

// The tutorial's loan: at least this sum, over exactly this many years.
constexpr int32_t kTutorialSum = 50000;
constexpr int32_t kTutorialYears = 7;

// A term without an entry counts as a limit of 0, so looking it up neither throws nor adds it to
// the map.
int32_t AtOrZero(const std::map<int32_t, int32_t>& sums, int32_t years) {
    const auto found = sums.find(years);
    return found == sums.end() ? 0 : found->second;
}

}  // namespace

LoanNewView::LoanNewView(QWidget* parent, BankView& bank, HintBubble* checkoutHint)
    : QFrame(parent), bank_(bank), checkoutHint_(checkoutHint) {
    setObjectName("LoanNewView");
    setProperty("bankPanel", true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(6);
    title_ = CardPropertyRows::Label(this, "PanelTitle");
    layout->addWidget(title_);

    auto* sumRow = new QHBoxLayout;
    sumSlider_ = new QSlider(Qt::Horizontal, this);
    sumSlider_->setObjectName("bankSumCredit");
    sum_ = CardPropertyRows::Label(this, "sum", false);
    sum_->setMinimumWidth(120);
    sum_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sum_->setStyleSheet(WindowStyle::Sheet(StyleRole::Amount));
    sumRow->addWidget(sumSlider_, 1);
    sumRow->addWidget(sum_);
    layout->addLayout(sumRow);

    auto* yearsRow = new QHBoxLayout;
    yearsSlider_ = new QSlider(Qt::Horizontal, this);
    yearsSlider_->setObjectName("bankYearsCredit");
    yearsSlider_->setPageStep(1);
    years_ = CardPropertyRows::Label(this, "years");
    yearsRow->addWidget(yearsSlider_, 1);
    yearsRow->addWidget(years_, 1);
    layout->addLayout(yearsRow);

    auto* bottom = new QHBoxLayout;
    description_ = CardPropertyRows::Label(this, "description");
    checkoutButton_ = new QPushButton(this);
    checkoutButton_->setObjectName("bankTakeCredit");
    checkoutButton_->setMinimumSize(150, 34);
    ButtonPressing::Attach(checkoutButton_);
    bottom->addWidget(description_, 1);
    bottom->addWidget(checkoutButton_, 0, Qt::AlignBottom);
    layout->addLayout(bottom);
    // The hint is optional; UpdateUI checks it again before changing its title.
    if (checkoutHint_)
        checkoutHint_->Attach(checkoutButton_);

    QObject::connect(sumSlider_, &QSlider::valueChanged, this, [this](int) { SliderValueChanged(); });
    QObject::connect(yearsSlider_, &QSlider::valueChanged, this, [this](int) { SliderValueChanged(); });
    QObject::connect(checkoutButton_, &QPushButton::clicked, this, [this] { Checkout(); });
}

// Turns the slider index into money. An index past the end gives the largest sum, and an empty
// list gives 0.
int32_t LoanNewView::sumValue() const {
    if (steps.empty())
        return 0;
    const auto index = static_cast<std::size_t>(std::max(0, sumSlider_->value()));
    return index < steps.size() ? steps[index] : steps.back();
}

int32_t LoanNewView::years() const {
    return yearsSlider_->value();
}

bool LoanNewView::checkoutInteractable() const {
    return checkoutButton_->isEnabled();
}

// Needs an exact match in steps. A sum that is not one of them puts the slider at its minimum,
// which is the smallest loan.
void LoanNewView::SetSum(int32_t value) {
    const auto found = std::find(steps.begin(), steps.end(), value);
    sumSlider_->setValue(found == steps.end() ? sumSlider_->minimum() : static_cast<int>(found - steps.begin()));
}

// Without a card the general bank terms from the settings apply. The lot is only remembered here;
// Checkout decides whether it is bought.
void LoanNewView::Setup(const std::shared_ptr<Card>& forCard, const std::shared_ptr<MarketLot>& ofLot) {
    card = forCard;
    lot = ofLot;
    steps.clear();
    minAllowedSums.clear();
    maxAllowedSums.clear();
    const Player* player = GameManager::CurrentPlayer();
    const float factor = SettingsManager::loanRoundFactor;
    // Rounds both ends of the range with the loan's round factor before the steps are made, so the
    // ends follow the same rounding as the list.
    const auto bound = [factor](int32_t sum) { return Helpers::MoneyCeil(Helpers::MoneyCeil(sum, factor), 1.0f); };
    int32_t yearsMin = SettingsManager::loanYearsMin;
    int32_t yearsMax = SettingsManager::loanYearsMax;
    if (card) {
        RichText::SetOn(title_, RichText::FromModel(Helpers::StringWithVars(Localization::StringForKey("bank_loanFor"),
                                                                            Helpers::VarsDictWithCard(*card))));
        steps = Helpers::MoneySteps(bound(card->loanSumMin), bound(card->loanSumMax()), factor);
        yearsMin = card->loanYearsMin;
        yearsMax = card->loanYearsMax;
        percent = card->loanPercent;
    } else {
        RichText::SetOn(title_, RichText::FromModel(Localization::StringForKey("bank_loanCommon")));
        steps = Helpers::MoneySteps(bound(SettingsManager::loanSumMin), bound(SettingsManager::loanSumMax), factor);
        percent = SettingsManager::loanPercent;
    }
    // The limits are worked out once for each term, so slider moves only look them up. They go
    // stale when the cash flow changes and need another Setup. Without a player both maps stay
    // empty and the button stays disabled.
    if (player)
        for (int32_t y = yearsMin; y <= yearsMax; ++y) {
            minAllowedSums[y] = player->MinAllowedLoanForCard(card.get(), y);
            maxAllowedSums[y] = player->MaxAllowedLoanForCard(card.get(), y);
        }

    // Set from code: the sliders' own events are for the player's moves.
    {
        const QSignalBlocker quietYears(yearsSlider_);
        const QSignalBlocker quietSum(sumSlider_);
        yearsSlider_->setRange(yearsMin, yearsMax);
        yearsSlider_->setValue(yearsMax);
        // An empty list leaves the single position 0, so the upper end of the range is never below
        // the lower.
        sumSlider_->setRange(0, std::max(0, static_cast<int>(steps.size()) - 1));
        // The starting sum is judged at the longest term, which is where the years slider has just
        // been put. With limits of 20000 and 80000, a card dearer than the player's cash starts at
        // 20000 and other cases at 80000. If the maximum is below the minimum, no sum is allowed,
        // and the slider shows the largest step with the button disabled.
        const int32_t min = AtOrZero(minAllowedSums, yearsMax);
        const int32_t max = AtOrZero(maxAllowedSums, yearsMax);
        if (steps.empty())
            sumSlider_->setValue(0);
        else if (max < min)
            SetSum(steps.back());
        else if (card && player && card->cost() > player->money())
            SetSum(min);  // the smallest loan that covers the shortfall
        else
            SetSum(max);
    }
    UpdateUI();
}

void LoanNewView::SliderValueChanged() {
    UpdateUI();
}

void LoanNewView::UpdateUI() {
    const Player* player = GameManager::CurrentPlayer();
    // Checkout rounds in the same way, so the sum shown and tested here is the sum borrowed.
    const int32_t s = Helpers::MoneyCeil(sumValue(), 1.0f);
    const int32_t y = years();
    RichText::SetOn(sum_, RichText::FromModel(Units::CurrencyFormat(s)));

    // Kept at 1 or more because it is a divisor below.
    const float years = static_cast<float>(std::max(1, y));
    OrderedMap<std::string, std::string> vars;
    vars.insert_or_assign("duration", BankTexts::Counted(y, Units::yearForValue(y)));
    vars.insert_or_assign("percent", BankTexts::PercentOneDecimal(percent));
    // A sum of 84000 over 7 years gives 84000 / 7 / 12 = 1000 of principal a month. Interest is
    // taken on the whole sum: at a rate of 0.12 it is about 840 a month.
    vars.insert_or_assign(
        "monthlyMain", Units::CurrencyPerMonthFormat(Helpers::MoneyCeil(static_cast<float>(s) / years / 12.0f, 1.0f)));
    vars.insert_or_assign("monthlyPercent", Units::CurrencyPerMonthFormat(
                                                Helpers::MoneyCeil(percent * static_cast<float>(s) / 12.0f, 1.0f)));
    RichText::SetOn(
        years_, RichText::FromModel(Helpers::StringWithVars(Localization::StringForKey("bank_loanNewDuration"), vars)));
    RichText::SetOn(description_,
                    RichText::FromModel(Helpers::StringWithVars(Localization::StringForKey("bank_loanNewInfo"), vars)));

    // The count test must come before at(), which throws for a term without an entry. It also
    // requires a real minimum, where a missing maximum simply reads as 0.
    bool interactable =
        player && minAllowedSums.count(y) != 0 && s >= minAllowedSums.at(y) && s <= AtOrZero(maxAllowedSums, y);
    if (interactable && card)
        interactable = std::clamp<int64_t>(player->time, 0, 999) >= -int64_t{card->time};
    // The tutorial narrows the usual limits to its own loan and points at the first thing still
    // wrong: the sum, then the term, and the button once both fit.
    if (TutorialManager::TutorialEnabled) {
        interactable = interactable && s >= kTutorialSum && y == kTutorialYears;
        if (TutorialManager* tutorial = TutorialManager::instance()) {
            if (s < kTutorialSum)
                tutorial->ShowBankLoanSumMark();
            else if (y != kTutorialYears)
                tutorial->ShowBankLoanYearsMark();
            else if (interactable)
                tutorial->ShowBankLoanOkMark();
            else
                // At the right term only the sum is left to change: more than seven years allow.
                tutorial->ShowBankLoanSumMark();
        }
    }
    checkoutButton_->setEnabled(interactable);
    checkoutButton_->setText(
        RichText::Caption(Localization::StringForKey(interactable ? "bank_loanSubmit" : "bank_loanRejected")));
    // The hint follows the button, so its title matches the state just set.
    if (checkoutHint_)
        checkoutHint_->title = Localization::StringForKey(interactable ? checkoutTrue : checkoutFalse);
}

// Relies on the button being enabled only for an allowed loan; the limits are not tested again
// here.
void LoanNewView::Checkout() {
    Player* player = GameManager::CurrentPlayer();
    UIManager* ui = UIManager::instance();
    if (!player || !ui)
        return;
    // Sum and term are read up front, so hiding the bank or buying the lot below cannot change
    // what is borrowed.
    const int32_t s = Helpers::MoneyCeil(sumValue(), 1.0f);
    const int32_t y = years();
    if (TutorialManager::TutorialEnabled)
        if (TutorialManager* tutorial = TutorialManager::instance())
            tutorial->handleButtonClicks(-1);
    // Back to the offer, which now shows the loan as taken.
    if (ui->educationView->isOn() || ui->eventView->isOn())
        bank_.Hide();
    // Only the lot this loan was sized for, and only another player's, is bought with it.
    CardView* lotWindow = ui->cardView;
    // Buy stands last in the chain, so it is tried only when the lot is another seller's and still
    // the one in the open window. If it refuses, no loan is taken and the bank is merely
    // refreshed. If an earlier test fails, the loan goes ahead without a purchase.
    if (lot && lot->seller != player->seat() && lotWindow->isOn() && lotWindow->lot == lot && !lotWindow->Buy()) {
        if (bank_.isOn())
            bank_.UpdateUI();
        return;
    }
    // A general loan passes a null card.
    player->TakeLoan(s, y, card.get());
    // The allowed sums follow the new cash flow.
    if (bank_.isOn())
        bank_.UpdateUI();
}
