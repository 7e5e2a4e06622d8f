/*
 * Turns a picked index into the next step of a choice. Education leads to a course list, income to
 * a further size choice or a drawn stock, and a size to a drawn card. The queue is not released
 * here, since each successful path hands over to another offer or choice.
 */
#include "commands/ChooseOption.h"
#include "commands/ChoiceOffer.h"
#include "player/CardOffer.h"

#include "cards/CardsDeck.h"
#include "engine/Debug.h"
#include "player/CardDraws.h"
#include "tutorial/TutorialManager.h"

std::optional<CommandRefusal> ChooseOption::check() const {
    // The education list sets the bound for every choice type, as each offers three options.
    if (index_ < 0 || index_ >= static_cast<int32_t>(kEducationKinds.size()))
        return CommandRefusal::NoSuchOption;
    return std::nullopt;
}

CardCategory ChooseOption::SizedCategory() const {
    const CardCategory base = type_ == ChoiceType::Business ? CardCategory::BusinessSmall : CardCategory::RealtySmall;
    // Counts up from the small size: index 0 stays on it and index 2 lands two values later. The
    // size categories must therefore stay consecutive and ascending in the enum.
    return static_cast<CardCategory>(static_cast<int32_t>(base) + index_);
}

bool ChooseOption::apply() {
    // This must precede the switch, because a follow-up choice can open a new decision for the
    // same seat.
    AnswerDecision();
    switch (type_) {
        case ChoiceType::Education:
            return ChoiceOffer::CoursesToCurrentSeat(kEducationKinds[static_cast<std::size_t>(index_)]);
        case ChoiceType::Income:
            // Indexes 0 and 1 ask for a size next; index 2 goes straight to a stock.
            if (index_ < 2)
                return ChoiceOffer::ToCurrentSeat(index_ == 0 ? ChoiceType::Business : ChoiceType::Realty);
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
    // The tutorial replaces the draw only for sized choices, while it is enabled and its current
    // step names a card.
    if (tutorialCard && TutorialManager::TutorialEnabled && tutorial && !tutorial->returnCardForCurrentStep().empty())
        offered = deck->GetCardByID(tutorial->returnCardForCurrentStep());
    else
        offered = CardDraws(*deck).GetRandomCardInCategory(category, seat_);
    CardOffer::ToCurrentSeat(offered);
    return true;
}
