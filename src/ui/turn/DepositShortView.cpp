/*
 * Runs the bank's on-demand deposit, where one amount field serves both paying in and withdrawing.
 * Setup finds the current player's deposit card, or makes a stand-alone one to show, and fills the
 * texts and the field's limits. UpdateUI then weighs the amount against the balance and the
 * player's money to switch the two buttons. Plus and Minus send the player a signed sum and have
 * the bank window refresh.
 */
#include "ui/turn/DepositShortView.h"

#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "game/GameManager.h"
#include "player/Player.h"
#include "ui/NumberFieldButtons.h"
#include "ui/turn/BankView.h"
#include "utils/Helpers.h"

#include <QPushButton>

#include <algorithm>
#include <limits>

namespace {

using Units = Localization::units;
const std::string kShortDepositId = "@deposit_short";

}  // namespace

DepositShortView::DepositShortView(QWidget* parent, BankView& bank)
    : DepositPanel(parent, bank, "DepositShortView", "bank_depositShortTitle", "bank_depositWithdraw",
                   "bank_depositPut") {
    QObject::connect(minusButton(), &QPushButton::clicked, this, [this] { Minus(); });
    QObject::connect(plusButton(), &QPushButton::clicked, this, [this] { Plus(); });
}

// The card holds the balance as a negative price, so -800 reads as 800.
int64_t DepositShortView::balance() const {
    return card ? -int64_t{card->price()} : 0;
}

// The amount is not rounded here as it is in payment, so a balance can be emptied to the last
// unit. An amount of 300 against a balance of 100 takes out 100.
int64_t DepositShortView::withdrawal() const {
    return std::min(amount(), balance());
}

// The balance has to fit the card's int32 price. With 2,147,483,000 already held, the room left is
// 647.
int64_t DepositShortView::payment() const {
    const int64_t room = std::numeric_limits<int32_t>::max() - balance();
    return std::min(Helpers::MoneyFloorWide(amount()), room);
}

void DepositShortView::Setup(int64_t preset) {
    const Player* player = GameManager::CurrentPlayer();
    card = player ? player->FindCard(kShortDepositId) : nullptr;
    if (!card) {
        // For display only: the player gets the card with the first payment.
        card = std::make_shared<Card>(kShortDepositId);
        card->category = CardCategory::Deposit;
        card->SetTitleDict(Localization::SharedDictionaryForKey("depositShortCardTitle"));
        card->loanPercent = SettingsManager::depositShortPercent;
    }
    OrderedMap<std::string, std::string> vars;
    vars.insert_or_assign("sum", Units::CurrencyFormat(balance()));
    // The rate the deposit earns, as the monthly interest is computed.
    vars.insert_or_assign("percent", RateText(card->realLoanPercent()));
    vars.insert_or_assign("income", Units::CurrencyPerMonthFormat(card->RealIncome()));
    SetTexts(balance() != 0 ? "bank_depositShortSum" : "bank_depositShortSumEmpty",
             card->RealIncome() > 0 ? "bank_depositShortText" : "bank_depositShortTextEmpty", vars);

    const int64_t money = player ? player->money() : 0;
    // The larger of the two sums is the limit because the field serves both directions. With 200
    // in money and 500 on deposit it reaches 500, all of which can be withdrawn.
    sumField()->SetMinMax(0, std::max(money, balance()));
    sumField()->SetStepValue(FieldStep(money));
    // The range and step are set first, so the preset arrives under the present limits and not
    // those of an earlier showing.
    sumField()->SetValue(preset);
    UpdateUI();
}

void DepositShortView::UpdateUI() {
    const Player* player = GameManager::CurrentPlayer();
    minusButton()->setEnabled(amount() > 0 && balance() > 0);
    plusButton()->setEnabled(player && payment() > 0 && player->money() >= payment());
}

void DepositShortView::Plus() {
    Player* player = GameManager::CurrentPlayer();
    if (!player || !plusButton()->isEnabled())
        return;
    player->ShortDepositOperation(static_cast<int32_t>(payment()));
    bank_.UpdateUI();
}

void DepositShortView::Minus() {
    Player* player = GameManager::CurrentPlayer();
    if (!player || !minusButton()->isEnabled())
        return;
    // The sign gives the direction: a negative sum withdraws and a positive one, as in Plus, pays
    // in.
    player->ShortDepositOperation(static_cast<int32_t>(-withdrawal()));
    bank_.UpdateUI();
}
