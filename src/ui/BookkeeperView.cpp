#include "ui/BookkeeperView.h"

#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "player/Player.h"
#include "tutorial/TutorialManager.h"
#include "ui/BalanceView.h"
#include "ui/UIManager.h"
#include "utils/Helpers.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

std::string RowValue(int32_t amount, const std::string& unit, bool sign) {
    const std::string plus = sign && amount > 0 ? "+" : "";
    if (unit.empty())
        return plus + Localization::units::CurrencyFormat(amount);
    return plus + Helpers::GroupedNumber(amount) + "\u00a0" + unit;
}

const char* TypeName(QueueItemType type) {
    static constexpr std::array<const char*, 15> kNames = {
        "WaitForDices", "Moving",   "Notification", "CloseLoan",  "BookkeeperTaking",
        "BookkeeperRemoving", "CellEvent", "CheckWinFail", "Kick", "ShowFail",
        "ShowBank",     "ShowStock", "ShowMarket",  "ShowCard",   "EndOfTurn"};
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : "?";
}

BalanceView* Sheet() {
    UIManager* ui = UIManager::instance();
    return ui ? ui->balanceView : nullptr;
}

}  // namespace

void BookkeeperView::Show(QueueItem step) {
    Setup(std::move(step));
    if (!action)
        return;
    BaseView::Show();
    ActivateView();
}

void BookkeeperView::Setup(QueueItem step) {
    message = "?";
    header = "?";
    rows.clear();
    targets.clear();
    action = std::move(step);

    Player* player = CurrentPlayer();
    // The held card stays where it is; it only counts nowhere until the booking ends, so nothing a
    // removal would do to it (its own timers, its lot) happens for a booking.
    bookedCard_ = player && action->card ? player->FindCard(action->card->id()) : nullptr;
    bookedPlayer_ = bookedCard_ ? player : nullptr;
    finnalyRemoving = bookedCard_ == nullptr;
    if (bookedCard_)
        player->cardsUnderBooking.insert(bookedCard_.get());

    if (action->bookItems.empty() || (player && player->isBot)) {
        Done();
        return;
    }

    if (action->card && action->card->isLoan())
        header = Helpers::StringWithVars(Localization::StringForKey("bank_loanFor"), Helpers::VarsDictWithCard(*action->card));
    else if (action->card)
        header = action->card->title();
    message = Localization::StringForKey(isTaking() ? "book_textTaking" : "book_textRemoving");
    for (const auto& [target, amount] : action->bookItems)
        AddRow(target, amount);
    UpdateUI();

    if (BalanceView* sheet = Sheet()) {
        sheet->tempItems = &action->balanceItems;
        sheet->tempCard = action->card;
    }
    if (player)
        player->UpdateBalance();
}

void BookkeeperView::AddRow(BalanceState target, int32_t amount) {
    Row row;
    row.target = target;
    std::string unit;
    bool sign = true;
    switch (target) {
        case BalanceState::Income: row.title = Localization::StringForKey("book_income"); break;
        case BalanceState::Expense: row.title = Localization::StringForKey("book_expense"); break;
        case BalanceState::Time:
            row.title = Localization::StringForKey("book_time");
            unit = Localization::units::time();
            break;
        case BalanceState::Active:
        case BalanceState::Passive:
            row.title = Localization::StringForKey("book_price");
            sign = false;
            break;
        default: row.title = "?"; break;
    }
    row.value = RowValue(amount, unit, sign);
    rows.push_back(std::move(row));
    targets.push_back(target);
}

void BookkeeperView::BookRow(int32_t index) {
    if (!action || index < 0 || index >= static_cast<int32_t>(rows.size()) || rows[index].isDone)
        return;
    const BalanceState target = targets[index];
    if (BalanceView* sheet = Sheet(); sheet && sheet->tempItems) {
        if (isTaking())
            sheet->tempItems->insert_or_assign(target, *action->bookItems.find(target));
        else
            sheet->tempItems->erase(target);
    }
    rows[index].isDone = true;
    if (Player* player = CurrentPlayer())
        player->UpdateBalance();
    if (BalanceView* sheet = Sheet(); sheet && isTaking())
        sheet->UpdateUI(target);
    UpdateUI();
}

void BookkeeperView::UpdateUI() {
    const bool allDone = std::all_of(rows.begin(), rows.end(), [](const Row& row) { return row.isDone; });
    if (allDone && TutorialManager::TutorialEnabled)
        if (TutorialManager* tutorial = TutorialManager::instance())
            tutorial->handleButtonClicks(-1);
    doneInteractable = allDone;
    const SettingsManager* settings = SettingsManager::instance();
    wizardShown = settings && settings->autoBalance && !TutorialManager::TutorialEnabled;
}

void BookkeeperView::EndBooking() {
    if (bookedPlayer_ && bookedCard_) {
        bookedPlayer_->cardsUnderBooking.erase(bookedCard_.get());
        // It counts again from this moment, not only once the window has faded.
        bookedPlayer_->UpdateBalance();
    }
    bookedCard_.reset();
    bookedPlayer_ = nullptr;
}

void BookkeeperView::Done() {
    Player* player = CurrentPlayer();
    if (!player) {
        Debug::LogError("BookkeeperView GameManager.instance.currentPlayerScript is null!");
        return;
    }
    // A second press while the window fades out finds no step.
    if (!action)
        return;
    // The held card was never taken out, so nothing is put back: it simply counts again.
    EndBooking();
    if (BalanceView* sheet = Sheet(); sheet && sheet->tempItems == &action->balanceItems) {
        sheet->tempItems->clear();
        sheet->tempItems = nullptr;
        sheet->tempCard.reset();
    }
    action.reset();
    // An opponent's step and a step with nothing to book never showed the window: they end at once.
    if (player->isBot || !isOn()) {
        Closing();
        return;
    }
    Hide([this] { Closing(); });
}

void BookkeeperView::Closing() {
    if (Player* player = CurrentPlayer())
        player->UpdateBalance();
    if (UIManager* ui = UIManager::instance())
        ui->UpdateState();
    ResumeQueue("BookkeeperView");
    if (TutorialManager::TutorialEnabled)
        if (TutorialManager* tutorial = TutorialManager::instance())
            tutorial->handleButtonClicks(-1);
}

std::string BookkeeperView::GetDebugInfo() const {
    const char* type = action ? TypeName(action->type) : "?";
    if (const auto shown = card())
        return " [Card: " + shown->id() + ", Mode: " + type + "]";
    return std::string(" [Card: None, Mode: ") + type + "]";
}
