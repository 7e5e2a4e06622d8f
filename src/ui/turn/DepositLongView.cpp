/*
 * Runs one long-deposit row of the bank, which either shows a held deposit that can be closed or
 * offers to open a new one. Setup picks the mode from the card it is given and fills the texts and
 * the amount field. Plus and Minus then change the current player's deposits and have the bank
 * window refresh. A change of the field comes back through the base panel to UpdateUI, which
 * decides whether opening is possible.
 */
#include "ui/turn/DepositLongView.h"

#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "game/GameManager.h"
#include "player/Player.h"
#include "ui/NumberFieldButtons.h"
#include "ui/turn/BankTexts.h"
#include "ui/turn/BankView.h"
#include "utils/Helpers.h"

#include <QPushButton>

#include <algorithm>
#include <limits>

namespace {

using Units = Localization::units;

}  // namespace

DepositLongView::DepositLongView(QWidget* parent, BankView& bank)
    : DepositPanel(parent, bank, "DepositLongView", "bank_depositLongTitle", "bank_depositClose", "bank_depositOpen") {
    QObject::connect(minusButton(), &QPushButton::clicked, this, [this] { Minus(); });
    QObject::connect(plusButton(), &QPushButton::clicked, this, [this] { Plus(); });
}

// Capped at the int32 maximum because Plus narrows the result to int32_t for the player's call.
int64_t DepositLongView::opening() const {
    return std::min<int64_t>(Helpers::MoneyFloorWide(amount()), std::numeric_limits<int32_t>::max());
}

void DepositLongView::Setup(const std::shared_ptr<Card>& deposit) {
    card = deposit;
    minusButton()->setVisible(card != nullptr);
    plusButton()->setVisible(card == nullptr);
    sumField()->setVisible(card == nullptr);
    sumField()->SetValue(0);

    // The rate the deposit earns: the setting scaled as the monthly update pays it.
    const float rate =
        card ? card->realLoanPercent() : SettingsManager::depositLongPercent * SettingsManager::loanPercentCoeff;
    // A deposit's price is held negative: a card priced at -5000 shows a principal of 5000. It is
    // widened before the negation, so even the lowest int32 value cannot overflow.
    const int64_t principal = card ? -int64_t{card->price()} : 0;
    OrderedMap<std::string, std::string> vars;
    vars.insert_or_assign("sum", card ? Units::CurrencyFormat(principal) : std::string());
    vars.insert_or_assign("percent", RateText(rate));
    vars.insert_or_assign(
        "income",
        card ? Units::CurrencyFormat(static_cast<int64_t>(rate * static_cast<float>(principal))) : std::string());
    vars.insert_or_assign("duration", card ? BankTexts::Counted(card->duration, Units::month()) : std::string());
    SetTexts(card ? "bank_depositLongSum" : "bank_depositLongSumEmpty",
             card ? "bank_depositLongText" : "bank_depositLongTextEmpty", vars);

    const Player* player = GameManager::CurrentPlayer();
    const int64_t money = player ? player->money() : 0;
    // A balance below zero gives the range 0 to 0 instead of an inverted one.
    sumField()->SetMinMax(0, std::max<int64_t>(0, money));
    sumField()->SetStepValue(FieldStep(money));
    UpdateUI();
}

void DepositLongView::UpdateUI() {
    const Player* player = GameManager::CurrentPlayer();
    plusButton()->setEnabled(player && opening() > 0 && player->money() >= opening());
}

void DepositLongView::Plus() {
    Player* player = GameManager::CurrentPlayer();
    // Checking the button's state as well makes a direct call obey the same money rule that
    // UpdateUI applied.
    if (!player || card || !plusButton()->isEnabled())
        return;
    player->OpenLongDeposit(static_cast<int32_t>(opening()));
    bank_.UpdateUI();
}

void DepositLongView::Minus() {
    Player* player = GameManager::CurrentPlayer();
    if (!player || !card)
        return;
    player->CloseLongDeposit(*card);
    bank_.UpdateUI();
}
