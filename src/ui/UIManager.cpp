#include "ui/UIManager.h"

#include "cards/CardsDeck.h"

#include <utility>

void UIManager::ResetPositions() {
    // No window is owned yet: the windows, and their origins, come with the screens that build them.
}

void UIManager::ShowEvent(const std::shared_ptr<const Card>& card) {
    // The window works on a copy, so an option chosen there never reaches the database's card.
    offeredCard = card ? card->DeepCopy() : CardsDeck::GetEmptyCard();
}

void UIManager::ShowNameForCards(int32_t fields, NamesCallback onNames) {
    nameRequest = NameRequest{fields, std::move(onNames)};
}

void UIManager::ShowNotification(std::string title, std::string text) {
    notification = Notification{std::move(title), std::move(text)};
}

void UIManager::ShowGameOver(bool win) { gameOver = win; }
