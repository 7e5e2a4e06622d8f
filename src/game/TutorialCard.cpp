#include "game/TutorialCard.h"

#include "cards/CardsDeck.h"
#include "tutorial/TutorialManager.h"

std::shared_ptr<Card> TutorialCard() {
    if (!TutorialManager::TutorialEnabled)
        return nullptr;
    const TutorialManager* tutorial = TutorialManager::instance();
    const CardsDeck* deck = CardsDeck::instance();
    if (!tutorial || !deck || tutorial->returnCardForCurrentStep.empty())
        return nullptr;
    return deck->GetCardByID(tutorial->returnCardForCurrentStep);
}
