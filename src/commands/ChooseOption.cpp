#include "commands/ChooseOption.h"

#include "cards/CardsDeck.h"
#include "engine/Debug.h"
#include "party/ScreenRequests.h"
#include "player/CardDraws.h"
#include "tutorial/TutorialManager.h"

std::optional<CommandRefusal> ChooseOption::check() const {
    if (index_ < 0 || index_ >= static_cast<int32_t>(kEducationKinds.size()))
        return CommandRefusal::NoSuchOption;
    return std::nullopt;
}

CardCategory ChooseOption::SizedCategory() const {
    const CardCategory base = type_ == ChoiceType::Business ? CardCategory::BusinessSmall : CardCategory::RealtySmall;
    return static_cast<CardCategory>(static_cast<int32_t>(base) + index_);
}

bool ChooseOption::apply() {
    ScreenRequests* screen = ScreenRequests::instance();
    if (!screen) {
        Debug::LogError("ChooseOption: no game screen in the scene, nothing follows the choice");
        return false;
    }
    switch (type_) {
        case ChoiceType::Education: {
            const CardCategory kind = kEducationKinds[static_cast<std::size_t>(index_)];
            if (kind == CardCategory::TimeManagement)
                screen->ShowTime(true, nullptr);
            else
                screen->ShowEducationDialog(kind);
            return true;
        }
        case ChoiceType::Income:
            if (index_ < 2) {
                screen->ShowChoice(index_ == 0 ? ChoiceType::Business : ChoiceType::Realty);
                return true;
            }
            return OfferDrawnCard(CardCategory::Stock, false);
        case ChoiceType::Business:
        case ChoiceType::Realty:
            return OfferDrawnCard(SizedCategory(), true);
    }
    return false;
}

bool ChooseOption::OfferDrawnCard(CardCategory category, bool tutorialCard) const {
    const CardsDeck* deck = CardsDeck::instance();
    if (!deck) {
        Debug::LogError("ChooseOption: no card database, nothing is offered");
        return false;
    }
    std::shared_ptr<Card> offered;
    const TutorialManager* tutorial = TutorialManager::instance();
    if (tutorialCard && TutorialManager::TutorialEnabled && tutorial && !tutorial->returnCardForCurrentStep().empty())
        offered = deck->GetCardByID(tutorial->returnCardForCurrentStep());
    else
        offered = CardDraws(*deck).GetRandomCardInCategory(category, seat_);
    ScreenRequests::instance()->ShowEvent(offered);
    return true;
}
