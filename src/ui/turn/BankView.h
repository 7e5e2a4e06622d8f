#pragma once

#include "cards/Card.h"
#include "player/MarketLot.h"
#include "ui/BaseView.h"

#include <QSize>

#include "ui/turn/DepositShortView.h"
#include "ui/turn/LoanNewView.h"

#include <QPointer>
#include <QPushButton>
#include <QScrollArea>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class DepositLongView;
class DepositShortView;
class LoanItemView;
class HintBubble;
class LoanNewView;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// The bank: a loan tab and a deposit tab. It never holds the action queue: its actions apply to
// the player at once. Opened from a window that offers a card, the new loan is tied to that card.
class BankView : public BaseView {
public:
    // The face's size where the layer has room for it.
    static constexpr QSize kFaceSize{720, 560};

    void MoveToOrigin() override;
    enum class BankTab : int32_t { Loan = 0, Deposit = 1 };

    // What the new loan is for: the card, and the card window's lot when it came from one.
    struct LoanTarget {
        std::shared_ptr<Card> card;
        std::shared_ptr<MarketLot> lot;
        // False when the rebuild must stop (a lot without a card).
        bool valid = true;
    };

    BankTab tab = BankTab::Loan;
    // The loan or deposit card to bring into view at the next fixed step; none scrolls nowhere.
    std::shared_ptr<Card> scrollToCard;
    // The turn window whose bank button opened the bank; null from the HUD, a balance row or a
    // queue step.
    BaseView* source = nullptr;

    // Brings a loan or deposit card into view, on its tab; any other card changes nothing.
    void SelectCard(const std::shared_ptr<Card>& card);
    void SelectTab(BankTab selected);
    void Show() override;
    // The open bank draws its tab again in the new language.
    void Relabel() override;
    // Rebuilds the selected tab.
    void UpdateUI();
    void PrepareUi();
    void MakeLoanView();
    void PrepareDepositView();
    // Destroys every row of that panel type under the root; the fixed panels stay.
    template <class Row>
    static void RemoveOldContent(QWidget* root);
    std::string GetDebugInfo() const;
    // The card the new loan is for, by the source window while it is on, else by the first turn
    // window that is on.
    LoanTarget TargetOfLoan() const;

    // The rows of each tab as listed, the fixed panels left out.
    std::vector<LoanItemView*> loanRows() const;
    std::vector<DepositLongView*> depositRows() const;

    // The face's parts, for tests; null without a face.
    QPushButton* creditTab() const { return creditTab_; }
    QPushButton* depositTab() const { return depositTab_; }
    QScrollArea* panelLoan() const { return panelLoan_; }
    QScrollArea* panelDeposit() const { return panelDeposit_; }
    QWidget* contentLoan() const { return contentLoan_; }
    QWidget* contentDeposit() const { return contentDeposit_; }
    LoanNewView* loanNewView() const { return loanNewView_; }
    DepositShortView* depositShortView() const { return depositShortView_; }

protected:
    void OnCreate() override;
    void OnFixedStep() override;
    QWidget* MakeWidget(QWidget* canvas) override;

private:
    QScrollArea* MakeTab(QWidget* face, const char* name, QWidget*& content, QVBoxLayout*& list);
    void ScrollTo(const Card& card);
    void Relayout();
    template <class Row>
    static std::vector<Row*> Rows(QWidget* root);
    // The rows' parent must draw a rebuild at once: a layout shows new children only from the
    // event loop.
    static void AddRow(QVBoxLayout* list, QWidget* row);

    QPointer<QPushButton> creditTab_;
    QPointer<QPushButton> depositTab_;
    QPointer<QScrollArea> panelLoan_;
    QPointer<QScrollArea> panelDeposit_;
    QPointer<QWidget> contentLoan_;
    QPointer<QWidget> contentDeposit_;
    QVBoxLayout* loanList_ = nullptr;
    QVBoxLayout* depositList_ = nullptr;
    QPointer<LoanNewView> loanNewView_;
    QPointer<DepositShortView> depositShortView_;
    HintBubble* checkoutHint_ = nullptr;
};
