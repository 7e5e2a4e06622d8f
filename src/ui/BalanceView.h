#pragma once

#include "cards/Card.h"
#include "engine/Subscription.h"
#include "party/BalanceState.h"
#include "party/SeatId.h"
#include "ui/BalanceRow.h"
#include "ui/BaseView.h"
#include "ui/PoolObjects.h"
#include "ui/SimpleFlashImage.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BookkeeperView;
class Player;
class QPushButton;
class QScrollArea;

// The balance sheet: one player's finances on seven tabs. It rebuilds the tab shown on every
// change of that player's balance. While a card is booked it shows the card through its preview
// (`tempCard` and `tempItems`): a taken card's tab buttons are where the booking rows are dropped,
// and a removed card's rows are dragged off the sheet into the bookkeeper window.
class BalanceView : public BaseView {
public:
    // The handheld list strip is wider while a removal is booked, so there is room to scroll beside
    // the draggable rows.
    static constexpr int32_t kScrollWidthOffset = 8;
    static constexpr int32_t kScrollWidthOffsetRemoving = 48;

    BalanceView();

    // Docked beside the board at the layer's present size, then faded in.
    void Show() override;
    using BaseView::Show;
    void Relabel() override;

    // The tab shown.
    BalanceState state = BalanceState::Common;
    // The seat of the player shown; none, or a player who has left the party, shows the current
    // player from the next refresh on.
    SeatId seat;
    // The card being booked, shown as a preview; null outside bookkeeping.
    std::shared_ptr<Card> tempCard;
    // The preview amount per tab: the booking step's own dictionary while the bookkeeper window is
    // open (its drops add and take entries), else an empty one of the sheet's. Never null.
    BalanceEntries* tempItems;
    // The rows of the tab shown, in the order they were put out.
    std::vector<BalanceRow> rows;
    // What the handheld layout adds to the list strip's width.
    int32_t scrollWidthOffset = kScrollWidthOffset;

    // Rebuilds the sheet; Undefined keeps the tab shown.
    void UpdateUI(BalanceState newState);
    // A tab button's press, with its tab's number.
    void UpdateUIFromButton(int32_t button);
    // Whether the card has a row on that tab; the bookkeeping asks the same for its entries.
    static bool IsCardForBalanceList(const Card& card, BalanceState state);
    // A booking row of that tab started to be dragged: its tab button lights up, unless that tab
    // is shown (then a drop anywhere on the sheet counts).
    void OnBookkeeperViewRowDragBegin(BalanceState target);
    // The booking is over: no tab is a drop target any more, so none stays lit.
    void PutOutFlashes();
    // The light of the tab button of Income to Time; null for the other tabs.
    SimpleFlashImage* FlashOf(BalanceState tab);
    // The player the sheet shows: the one in `seat`, or the current one.
    Player* shownPlayer() const;
    // Gives the sheet's empty preview back (the step's dictionary emptied and let go).
    void ClearPreview();
    // The tab button of Income to Time, a booking row's drop target; null for the other tabs and
    // while the sheet has no widget.
    QWidget* RectOfButton(BalanceState tab) const;
    // Whether the screen point lies on that tab's button, or anywhere on the sheet.
    bool ButtonContains(BalanceState tab, QPoint screenPosition) const;
    bool SheetContains(QPoint screenPosition) const;
    // The row a row widget of the tab shown puts out; null for any other widget.
    const BalanceRow* RowOfWidget(const QWidget* widget) const;

    // Row output, in the order of the rows.
    std::string TitleForState(BalanceState tab) const;
    void OutputHeaderRow(const std::string& text);
    void OutputCategoryRow(const std::string& text);
    void OutputElementRow(const std::string& title, const std::string& value, bool onlyTitle = false,
                          std::shared_ptr<Card> openCard = nullptr, bool draggable = false);
    void OutputElementRow(const std::string& title, const std::string& value, const std::string& unit,
                          bool onlyTitle = false, std::shared_ptr<Card> openCard = nullptr, bool draggable = false);
    void OutputElementRow(const std::string& title, int64_t value, const std::string& unit, bool onlyTitle = false,
                          std::shared_ptr<Card> openCard = nullptr, bool draggable = false);
    // The row of one card on one tab.
    void AddCardToBalanceList(const std::shared_ptr<Card>& card, BalanceState tab);

    // The three row pools of the sheet, sized for a full sheet; their rows are made for this sheet.
    static PoolSettings RowPools(BalanceView& sheet);
    static constexpr int32_t kListWidth = 340;

protected:
    QWidget* MakeWidget(QWidget* canvas) override;
    void MoveToOrigin() override;
    void OnCreate() override;
    void OnFirstRun() override;
    void OnDestroy() override;

private:
    void SetupBalanceList(BalanceState newState);
    // The player in `seat`; null when there is none.
    Player* seated() const;
    void OutputTextRow(BalanceRow::Kind kind, const std::string& text);
    void SetupMoneyTab(const Player& player, BalanceState tab);
    // The summaries (BalanceViewSummaries.cpp).
    void SetupCommonTab(const Player& shown);
    void SetupTimeTab(const Player& shown);
    void SetupCharacterTab(const Player& shown);
    BookkeeperView* bookkeeper() const;
    QWidget* sheetWidget() const { return root(); }
    // Puts the rows out on the list's widgets; widgets that show a row already are kept.
    void ShowRows();
    // The widget at that place of the list is still out and shows a row of that kind.
    bool StillShows(std::size_t index, BalanceRow::Kind kind) const;
    void Fill(QWidget& widget, const BalanceRow& row);
    // The row's widget, from its pool, at the end of the list.
    void PutOut(const BalanceRow& row);
    void ShowTabLooks();
    // Each tab's caption in the current language.
    void ShowTabTitles();
    // Refresh steps 1 and 2: no rows, the list at its top.
    void ClearRows();
    // Handheld devices widen the list strip by `scrollWidthOffset`.
    void FitToDevice();
    // The held card the open booking concerns: it counts nowhere and shows only as the preview.
    bool IsLeftOut(const Card& card) const;
    // The cards sorted by title in the display language's alphabetical order.
    static void SortByTitle(std::vector<std::shared_ptr<Card>>& cards);
    const int32_t* PreviewAmount(BalanceState tab) const;
    // A figure of the shown player as the sheet counts it: the player's sum for the tab, plus the
    // tab's preview while a booking is open. Every tab, the key figures too, shows it so.
    int64_t WithPreview(BalanceState tab, int64_t sum) const;
    std::string NamedTitle(const Card& card, const std::string& title) const;

    BalanceEntries ownItems_;
    mutable BookkeeperView* _bookkeeperView = nullptr;
    // The tab whose button looks selected.
    BalanceState lookedTab_ = BalanceState::Undefined;
    // The tab buttons of Income to Time and the row widgets beside `rows` (null for a row put out
    // while the sheet has no widget).
    std::array<QPointer<QWidget>, 5> tabButtons_;
    std::vector<QPointer<QWidget>> rowWidgets_;
    // The rows the widgets show.
    std::vector<BalanceRow> shownRows_;
    // The scrolled list that holds the rows, and the strip around it.
    QPointer<QWidget> content_;
    QPointer<QScrollArea> scrollRect_;
    std::array<QPointer<QPushButton>, 7> tabImages_;
    // The lights of the tab buttons of Income to Time.
    std::array<std::unique_ptr<SimpleFlashImage>, 5> flashes_;
    Subscription balanceChanged_;
};
