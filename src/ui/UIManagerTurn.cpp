/*
 * Passes turn requests on to the views and answers which of them are on screen. The views are used
 * without a null check, so they must exist before these calls. Balance takes two steps: one call
 * picks the seat, another redraws.
 */
#include "ui/UIManager.h"

#include "player/Player.h"
#include "ui/BalanceView.h"
#include "ui/BookkeeperView.h"
#include "ui/turn/CardView.h"
#include "ui/turn/ChoiceView.h"
#include "ui/turn/EducationView.h"
#include "ui/turn/EventView.h"
#include "ui/turn/FailView.h"
#include "ui/turn/MarketView.h"
#include "ui/turn/StockView.h"
#include "ui/turn/TimeView.h"

void UIManager::ShowCard(const std::shared_ptr<Card>& card) {
    cardView->Show(card);
}

void UIManager::ShowEducation(const std::shared_ptr<Card>& card) {
    educationView->ShowWithCategory(card->category);
    educationView->UpdateForEducation(card);
}

void UIManager::SetupFail() {
    failView->Setup();
}

void UIManager::ShowFail() {
    failView->UpdateUI();
    failView->Show();
}

bool UIManager::FailIsShowed() const {
    return failView->isOn();
}

bool UIManager::StockIsShowed() const {
    return stockView->isOn();
}

bool UIManager::MarketIsShowed() const {
    return marketView->isOn();
}

bool UIManager::BookkeeperIsShowed() const {
    return bookKeeper->isOn();
}

// The event view is asked first, so its card wins if both views are on; with neither on, the
// result is null.
std::shared_ptr<Card> UIManager::ShownCellEventCard() const {
    if (eventView->isOn())
        return eventView->card;
    if (educationView->isOn())
        return educationView->card;
    return nullptr;
}

void UIManager::UpdateMarket() {
    marketView->Setup(false);
}

void UIManager::SetBalancePlayer(const Player* player) {
    // No player resets the seat to a default `SeatId`; nothing is redrawn until `UpdateBalance`.
    balanceView->seat = player ? player->seat() : SeatId();
}

void UIManager::UpdateBalance() {
    balanceView->UpdateUI(BalanceState::Undefined);
}
