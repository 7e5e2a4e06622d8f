#pragma once

#include "cards/CardCategory.h"
#include "commands/SeatCommand.h"
#include "party/ChoiceType.h"

#include <array>
#include <cstdint>

// A pick among the three options of an education or income choice, by index 0 to 2, and what
// follows it: the education catalogue of the kind picked or the time-management tree; for income
// the choice of a business or realty size, or a drawn stock offered; for a size a drawn card of
// that size offered (the tutorial's step card while the tutorial names one).
class ChooseOption : public SeatCommand {
public:
    // The education choice's kinds, in button order.
    static constexpr std::array<CardCategory, 3> kEducationKinds = {CardCategory::HighEducation, CardCategory::Workshop,
                                                                    CardCategory::TimeManagement};

    ChooseOption(Player* seat, ChoiceType type, int32_t index) : SeatCommand(seat), type_(type), index_(index) {}

    std::optional<CommandRefusal> check() const override;

protected:
    const char* name() const override { return "ChooseOption"; }
    bool apply() override;

private:
    // The card category of a business or realty size.
    CardCategory SizedCategory() const;
    // The tutorial's step card (for a sized choice) or a drawn card of the category, offered.
    bool OfferDrawnCard(CardCategory category, bool tutorialCard) const;

    ChoiceType type_;
    int32_t index_;
};
