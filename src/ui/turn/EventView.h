#pragma once

#include "cards/Card.h"
#include "engine/Subscription.h"
#include "ui/BaseView.h"
#include "ui/turn/EventViewState.h"

#include <QPointer>

#include <cstdint>
#include <memory>
#include <string>

// The offered-card window: a copy of the card, its options and prices against the current
// player's cash, and the answers. Each answer applies the decision and gives the action queue
// back once; for a human after the window has faded out (a stock purchase at once).
class EventWindow;

class EventView : public BaseView {
public:
    // The window's own copy, with the chosen option applied; readable after the window closed.
    std::shared_ptr<Card> card;
    // For a stock: the market's price of one share at offer time (negative, the cost sign) and the
    // shares chosen.
    int32_t stockPrice = 0;
    int32_t stockCount = 0;
    // The chosen option, -1 for none.
    int32_t optionIndex = -1;

    // The total of the chosen shares, negative. The share slider keeps it within the card's amounts.
    int64_t stockSum() const { return int64_t{stockCount} * stockPrice; }
    // A loan was taken for this card (in the bank while the window is open, or earlier for a card
    // of the same id): the window is locked to acceptance.
    bool loanTaked() const;
    bool CanBeCanceled() const { return state_.cancel.usable(); }
    bool CanBeApplied() const { return state_.ok.interactable; }
    // What the window shows.
    const EventViewState& state() const { return state_; }

    // Offers a copy of the card (none offers the empty card) to the current player; a computer
    // opponent answers at once and sees nothing.
    void ShowWithCard(const std::shared_ptr<const Card>& offered);
    void SetupCard(const std::shared_ptr<const Card>& offered);
    // Applies the chosen option again and recomputes options, rows, buttons and notices.
    void UpdateUI();
    // The open offer's texts in the new language.
    void Relabel() override;
    // An option button.
    void OptionSelected(int32_t index);
    // A uniform pick among the options the player may take; nothing when there is none.
    void SelectRandomOption();
    // The share slider; 0 is put back to 1.
    void StockCountChanged(float value);
    // The market button: opens the resale price panel.
    void OpenMarketPanel();
    // The bank button: the bank, Loan tab, toggled.
    void OnBankButton();

    // The answers (EventViewAnswers.cpp), each the seat command of the current player on the
    // window's card.
    // OK and Cancel: the window fades out, then the answer applies.
    void Ok();
    void Cancel();
    // Accept and decline, for the current player.
    void OnOkBnt(const std::shared_ptr<Card>& answered);
    void OnCancelBtn(const std::shared_ptr<Card>& answered);
    // Buys the chosen shares, long or short, and gives the queue back at once.
    void BuyStock(bool shortPosition);
    // The mark-up field's value changed (game money).
    void SellSumChanged(int64_t value);
    // Puts the offer on the marketplace as an opportunity with the mark-up.
    void ConfirmSell();

    // The issue report's line of the window.
    std::string GetDebugInfo() const;

protected:
    void OnCreate() override;
    void ActivateView() override;
    QWidget* MakeWidget(QWidget* canvas) override;

private:
    void ReportTutorialClick();
    // UpdateUI without drawing; false when there is nothing to draw (no card or no player).
    bool Refresh();
    void SetupStock(const Player& player);
    // The card's title and description, in the current language.
    void TakeCardTexts();
    // StockCountChanged without drawing; false when the card has no share panel.
    bool CountShares(float value);
    void FillRows(Player& player);
    void UpdateButtons(const Player& player);
    bool ChosenOptionValid() const;
    // Draws the widgets from the state; on set-up the list is scrolled back to its top.
    void Redraw(bool setup);

    EventViewState state_;
    bool _btnHandledForTutorial = false;
    Subscription balanceChanged_;
    QPointer<EventWindow> window_;
};
