#include "ui/BookkeeperView.h"

#include "cards/CardVars.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "game/GameManager.h"
#include "player/Player.h"
#include "player/TemplateText.h"
#include "tutorial/TutorialManager.h"
#include "ui/BalanceRow.h"
#include "ui/BalanceView.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"

#include <QWidget>

#include <algorithm>
#include <array>
#include <utility>

namespace {

BalanceView* Sheet() {
    UIManager* ui = UIManager::instance();
    return ui ? ui->balanceView : nullptr;
}

void Beep() {
    if (SoundManager* sounds = SoundManager::instance())
        sounds->PlayBeep();
}

bool Holds(const Player& player, const Card& card) {
    return player.decks[CategoryIndex(card.category)].Contains(&card);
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
    allBookedReported_ = false;
    message = "?";
    header = "?";
    ClearRowWidgets();
    _rowsData.clear();
    rows.clear();
    targets.clear();
    // A booking still open (a step set up over another) gives its held card back first.
    EndBooking();
    action = std::move(step);

    Player* player = GameManager::CurrentPlayer();
    // The very object the step concerns, not the first card with its id: that card counts nowhere
    // until the booking ends, and stays where it is, so nothing a removal does to a card (its own
    // timers, its lot) happens for a booking.
    const bool held = player && action->card && Holds(*player, *action->card);
    finnalyRemoving = !held;
    if (held) {
        bookedCard_ = action->card;
        bookedSeat_ = player->seat();
        player->cardsUnderBooking.insert(bookedCard_.get());
    }

    if (action->bookItems.empty()) {
        Done();
        return;
    }

    ComposeTexts();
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

void BookkeeperView::ComposeTexts() {
    if (action->card && action->card->isLoan())
        header = Helpers::StringWithVars(Localization::StringForKey("bank_loanFor"),
                                         Helpers::VarsDictWithCard(*action->card));
    else if (action->card)
        header = action->card->title();
    message = Localization::StringForKey(isTaking() ? "book_textTaking" : "book_textRemoving");
}

BookkeeperView::RowLabel BookkeeperView::LabelOf(BalanceState target) {
    switch (target) {
        case BalanceState::Income:
            return {Localization::StringForKey("book_income"), "", true};
        case BalanceState::Expense:
            return {Localization::StringForKey("book_expense"), "", true};
        case BalanceState::Time:
            return {Localization::StringForKey("book_time"), Localization::units::time(), true};
        case BalanceState::Active:
        case BalanceState::Passive:
            return {Localization::StringForKey("book_price"), "", false};
        default:
            return {"?", "", true};
    }
}

void BookkeeperView::Relabel() {
    BaseView::Relabel();
    if (!isOn() || !action)
        return;
    ComposeTexts();
    // The rows stand in the order of the step's entries.
    std::size_t row = 0;
    for (const auto& [target, amount] : action->bookItems) {
        if (row >= _rowsData.size())
            break;
        const RowLabel label = LabelOf(target);
        _rowsData[row].SetTitle(label.title);
        _rowsData[row].SetValue(amount, label.unit, label.sign);
        ++row;
    }
    ShowTexts();
}

void BookkeeperView::AddRow(BalanceState target, int32_t amount) {
    const RowLabel label = LabelOf(target);
    TitleAndValueRow row;
    AddRowWidget(row, isTaking());
    row.Setup(static_cast<int32_t>(_rowsData.size()), label.title, amount, label.unit, label.sign, false);
    _rowsData.push_back(std::move(row));
    targets.push_back(target);
}

void BookkeeperView::BookRow(int32_t index) {
    if (!action || index < 0 || index >= static_cast<int32_t>(_rowsData.size()) || _rowsData[index].isDone())
        return;
    const BalanceState target = targets[static_cast<std::size_t>(index)];
    BalanceView* sheet = Sheet();
    if (sheet) {
        if (isTaking()) {
            // A delayed change's preview already holds the card's asset entry: the drop sets it.
            if (const int32_t* amount = action->bookItems.find(target))
                sheet->tempItems->insert_or_assign(target, *amount);
        } else
            sheet->tempItems->erase(target);
    }
    _rowsData[static_cast<std::size_t>(index)].setIsDone(true);
    ShowRowBooked(index);
    const bool taking = isTaking();
    if (Player* player = GameManager::CurrentPlayer())
        player->UpdateBalance();
    if (sheet && taking)
        sheet->UpdateUI(target);
    UpdateUI();
}

int32_t BookkeeperView::IndexOfRow(const QWidget* row) const {
    for (std::size_t index = 0; index < rows.size(); ++index)
        if (row && rows[index] == row)
            return static_cast<int32_t>(index);
    return -1;
}

void BookkeeperView::ItemDroppedOutside(QWidget* row, QPoint screenPosition) {
    const int32_t index = IndexOfRow(row);
    const BalanceView* sheet = Sheet();
    bool right = false;
    if (index >= 0 && sheet && isTaking()) {
        const BalanceState target = targets[static_cast<std::size_t>(index)];
        right = sheet->ButtonContains(target, screenPosition) ||
                (sheet->state == target && sheet->SheetContains(screenPosition));
    }
    if (right) {
        Debug::Log("ItemDroppedOutside");
        if (TutorialManager::TutorialEnabled)
            if (TutorialManager* tutorial = TutorialManager::instance())
                if (const int32_t step = tutorial->CurrentTutorialStep;
                    step == 55 || step == 64 || step == 116 || step == 1110)
                    tutorial->handleButtonClicks(-1);
        BookRow(index);
    } else
        Beep();
    UpdateUI();
}

void BookkeeperView::ItemDroppedInside(QWidget* dragged, QPoint screenPosition) {
    const BalanceView* sheet = Sheet();
    const BalanceRow* row = sheet ? sheet->RowOfWidget(dragged) : nullptr;
    const QWidget* window = window_.data();
    const bool inside = window && window->isVisible() && window->rect().contains(window->mapFromGlobal(screenPosition));
    DropOfRemovedRow(row, inside);
}

void BookkeeperView::DropOfRemovedRow(const BalanceRow* row, bool insideWindow) {
    const auto target = row ? std::find(targets.begin(), targets.end(), row->balanceSheet) : targets.end();
    const bool right =
        isRemoving() && row && row->openCard && row->openCard == card() && insideWindow && target != targets.end();
    if (right) {
        BookRow(static_cast<int32_t>(target - targets.begin()));
        return;
    }
    // The sheet is rebuilt, which puts the dragged row back in its place.
    if (Player* player = GameManager::CurrentPlayer())
        player->UpdateBalance();
    Beep();
}

void BookkeeperView::OnDragBegin(QWidget* row) {
    const int32_t index = IndexOfRow(row);
    if (index >= 0)
        RowDragBegin(targets[static_cast<std::size_t>(index)]);
}

Draggable* BookkeeperView::rowHandle(int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= rowHandles_.size())
        return nullptr;
    return rowHandles_[static_cast<std::size_t>(index)];
}

QWidget* BookkeeperView::returnElementTransform(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(rows.size())) {
        Debug::LogWarning("BookkeeperView: no booking row " + std::to_string(index));
        return nullptr;
    }
    return rows[static_cast<std::size_t>(index)].data();
}

void BookkeeperView::UpdateUI() {
    const bool allDone =
        std::all_of(_rowsData.begin(), _rowsData.end(), [](const TitleAndValueRow& row) { return row.isDone(); });
    // Reported once per booking, while the window is on: a later refresh is not another booking.
    if (allDone && !allBookedReported_ && isOn() && TutorialManager::TutorialEnabled)
        if (TutorialManager* tutorial = TutorialManager::instance()) {
            allBookedReported_ = true;
            tutorial->handleButtonClicks(-1);
        }
    doneInteractable = allDone;
    const SettingsManager* settings = SettingsManager::instance();
    wizardShown = settings && settings->autoBalance && !TutorialManager::TutorialEnabled;
    ShowTexts();
}

void BookkeeperView::EndBooking() {
    const SeatId seat = std::exchange(bookedSeat_, SeatId());
    const std::shared_ptr<Card> card = std::move(bookedCard_);
    bookedCard_.reset();
    Player* player = GameManager::PlayerInSeat(seat);
    // A booking left open when its party ended belongs to a player who is gone.
    if (seat && !player)
        Debug::Log("BookkeeperView: the booked card's player has left the party");
    if (player && card) {
        player->cardsUnderBooking.erase(card.get());
        // It counts again from this moment, not only once the window has faded.
        player->UpdateBalance();
    }
}

void BookkeeperView::Done() {
    Player* player = GameManager::CurrentPlayer();
    if (!player) {
        Debug::LogError("BookkeeperView GameManager.instance.currentPlayerScript is null!");
        if (!action)
            return;
        // Nothing is booked, but the booking step must not hold the queue for good.
        ReleaseStep();
        if (isOn())
            Hide();
        ResumeQueue("BookkeeperView");
        return;
    }
    // A second press while the window fades out finds no step: the closing runs once.
    if (!action)
        return;
    HideWindow([this] { Closing(); });
}

void BookkeeperView::ReleaseStep() {
    BalanceView* sheet = Sheet();
    // The preview goes before the step that owns its dictionary.
    if (sheet && action && sheet->tempItems == &action->balanceItems)
        sheet->ClearPreview();
    action.reset();
    // The held card was never taken out, so nothing is put back: it simply counts again.
    EndBooking();
    // The rows stop being drop targets or draggable at once, not after the fade; a tab lit by a
    // wrong drop would otherwise stay lit until it is next shown, turns later.
    if (sheet) {
        sheet->PutOutFlashes();
        sheet->UpdateUI(BalanceState::Undefined);
    }
}

void BookkeeperView::HideWindow(std::function<void()> closing) {
    ReleaseStep();
    // A window that never opened (nothing to book) or was closed meanwhile still closes the step.
    if (!isOn()) {
        closing();
        return;
    }
    Hide(std::move(closing));
    // The service buttons come back with the click that ends the booking, not after the fade: a
    // click on the bank meanwhile would be lost.
    if (UIManager* ui = UIManager::instance())
        ui->UpdateState();
}

void BookkeeperView::Closing() {
    if (Player* player = GameManager::CurrentPlayer())
        player->UpdateBalance();
    if (UIManager* ui = UIManager::instance())
        ui->UpdateState();
    ResumeQueue("BookkeeperView");
    if (TutorialManager::TutorialEnabled)
        if (TutorialManager* tutorial = TutorialManager::instance())
            tutorial->handleButtonClicks(-1);
}

std::string BookkeeperView::GetDebugInfo() const {
    const char* type = action ? QueueItemTypeName(action->type) : "?";
    if (const auto shown = card())
        return " [Card: " + shown->id() + ", Mode: " + type + "]";
    return std::string(" [Card: None, Mode: ") + type + "]";
}
