#pragma once

#include "cards/Card.h"
#include "party/BalanceState.h"
#include "party/QueueItem.h"
#include "party/SeatId.h"
#include "ui/BaseView.h"
#include "ui/TitleAndValueRow.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BalanceRow;
class Draggable;
class QLabel;
class QPushButton;
class Player;

// The booking of a card's amounts: one row per balance tab, each booked by a right drop (a taken
// card's rows onto the sheet's tabs, a removed card's rows from the sheet into this window). Done
// frees the queue. While a held card is booked it stays in the holdings but counts nowhere; the
// sheet shows it through its preview.
class BookkeeperView : public BaseView {
public:
    std::string header;
    std::string message;
    // The target tab of each booking row, in row order.
    std::vector<BalanceState> targets;
    // The booking rows' widgets, in row order; none while the window has no widget.
    std::vector<QPointer<QWidget>> rows;
    // The booking step; none while the window is closed.
    std::optional<QueueItem> action;
    // True when the current player did not hold the step's card at set-up: it is gone for good.
    bool finnalyRemoving = false;
    // The rows' texts and booked marks, in row order.
    std::vector<TitleAndValueRow> _rowsData;
    bool doneInteractable = true;
    bool wizardShown = false;
    // Raised when a booking row starts to be dragged, with its target; the balance sheet lights
    // that tab.
    std::function<void(BalanceState)> RowDragBegin = [](BalanceState) {};

    std::shared_ptr<Card> card() const { return action ? action->card : nullptr; }
    std::optional<QueueItemType> mode() const { return action ? std::optional(action->type) : std::nullopt; }
    bool isTaking() const { return action && action->type == QueueItemType::BookkeeperTaking; }
    bool isRemoving() const { return action && action->type == QueueItemType::BookkeeperRemoving; }

    // Sets the step up and shows it, unless the step was finished at once.
    void Show(QueueItem step);
    using BaseView::Show;
    void Setup(QueueItem step);
    // The done button; the wizard button leads here too.
    void Done();
    void Hint() { Done(); }
    // The two buttons follow the rows and the auto-booking setting.
    void UpdateUI();
    // The open booking's header, message and rows in the new language, the booked ones kept.
    void Relabel() override;
    // What a right drop books: the row of that position, struck through, and the preview moved.
    void BookRow(int32_t index);
    // The drag-end handler of a taken card's booking rows.
    void ItemDroppedOutside(QWidget* row, QPoint screenPosition);
    // The drag-end handler of the sheet's card rows while a removal is booked.
    void ItemDroppedInside(QWidget* dragged, QPoint screenPosition);
    // The drag-begin handler of the booking rows.
    void OnDragBegin(QWidget* row);
    // The booking row at that index; null, logged, for an index outside the rows.
    QWidget* returnElementTransform(int32_t index) const;
    // The drag handle of the booking row at that index, or null.
    Draggable* rowHandle(int32_t index) const;
    // Ends the booking: the preview emptied, then the window fades out and the closing runs.
    void HideWindow(std::function<void()> closing);
    std::string GetDebugInfo() const;

protected:
    QWidget* MakeWidget(QWidget* canvas) override;

private:
    // How a row of the category reads: its title, the unit of its amount, whether it is signed.
    struct RowLabel {
        std::string title;
        std::string unit;
        bool sign = true;
    };
    static RowLabel LabelOf(BalanceState target);
    // The header and the message of the step, in the current language.
    void ComposeTexts();
    void AddRow(BalanceState target, int32_t amount);
    // The face (BookkeeperViewFace.cpp).
    void ClearRowWidgets();
    void AddRowWidget(TitleAndValueRow& data, bool taking);
    void ShowRowBooked(int32_t index);
    void ShowTexts();
    int32_t IndexOfRow(const QWidget* row) const;
    // The held card left out of the balance while this booking is open counts again.
    void EndBooking();
    // The step and the sheet's preview let go, the held card counting again.
    void ReleaseStep();
    void Closing();
    // A drop of a removed card's sheet row: right when it is the step's card, dropped inside this
    // window, from one of the tabs being booked.
    void DropOfRemovedRow(const BalanceRow* row, bool insideWindow);

    bool allBookedReported_ = false;
    std::shared_ptr<Card> bookedCard_;
    SeatId bookedSeat_;
    QPointer<QWidget> window_;
    QPointer<QWidget> content_;
    QPointer<QLabel> headerText_;
    QPointer<QLabel> messageText_;
    QPointer<QPushButton> doneButton_;
    QPointer<QPushButton> wizardButton_;
    // The drag handles of a taken card's rows, in row order.
    std::vector<Draggable*> rowHandles_;
};
