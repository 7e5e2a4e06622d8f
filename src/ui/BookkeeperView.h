#pragma once

#include "cards/Card.h"
#include "game/QueueItem.h"
#include "player/BalanceState.h"
#include "ui/BaseView.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The booking of a card's amounts: one row per balance category, each booked by a right drop
// (onto the sheet for a taken card, from the sheet for a removed one). Done frees the queue.
// While a held card is booked it stays in the holdings but counts nowhere; the sheet shows it
// through its preview.
class BookkeeperView : public BaseView {
public:
    struct Row {
        BalanceState target = BalanceState::Undefined;
        std::string title;
        std::string value;
        bool isDone = false;
    };

    std::string header;
    std::string message;
    std::vector<Row> rows;
    std::vector<BalanceState> targets;
    // The booking step; none while the window is closed.
    std::optional<QueueItem> action;
    // True when the current player did not hold the step's card at set-up: it is gone for good.
    bool finnalyRemoving = false;
    bool doneInteractable = true;
    bool wizardShown = false;
    // Raised when a row starts to be dragged, with its target; the balance sheet flashes that tab.
    std::function<void(BalanceState)> RowDragBegin = [](BalanceState) {};

    std::shared_ptr<Card> card() const { return action ? action->card : nullptr; }
    std::optional<QueueItemType> mode() const { return action ? std::optional(action->type) : std::nullopt; }
    bool isTaking() const { return action && action->type == QueueItemType::BookkeeperTaking; }
    bool isRemoving() const { return action && action->type == QueueItemType::BookkeeperRemoving; }

    // Sets the step up and shows it, unless the step was finished at once.
    void Show(QueueItem step);
    using BaseView::Show;
    void Setup(QueueItem step);
    // Books the row of that position, as a right drop does.
    void BookRow(int32_t index);
    // The done button; the wizard button leads here too.
    void Done();
    void Hint() { Done(); }
    void UpdateUI();
    std::string GetDebugInfo() const;

private:
    void AddRow(BalanceState target, int32_t amount);
    void EndBooking();
    void Closing();
    // The held card left out of the balance while this booking is open.
    std::shared_ptr<Card> bookedCard_;
    Player* bookedPlayer_ = nullptr;
};
