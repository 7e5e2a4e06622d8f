/*
 * Fetches the tutorial's fixed card from the deck, or null outside a tutorial.
 */
#include "game/TutorialCard.h"

#include "cards/CardsDeck.h"
#include "tutorial/TutorialManager.h"

std::shared_ptr<Card> TutorialCard() {
    if (!TutorialManager::TutorialEnabled)
        return nullptr;
    TutorialManager* tutorial = TutorialManager::instance();
    const CardsDeck* deck = CardsDeck::instance();
    if (!tutorial || !deck)
        return nullptr;
    // Taken only once the deck is known to exist, because taking uses the card up.
    const std::string id = tutorial->TakeLandingCard();
    return id.empty() ? nullptr : deck->GetCardByID(id);
}
