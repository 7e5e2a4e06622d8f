#include "cards/CardConditionCheck.h"

#include "cards/ConditionText.h"
#include "engine/Debug.h"

#include <vector>

namespace {

template <typename Check>
void CheckEventConditions(const std::vector<DelayedEvent>& events, Check& check) {
    for (const DelayedEvent& event : events) {
        check(event.need());
        check(event.shield());
    }
}

}  // namespace

// Every card is checked as it loads: the conditions are looked at where they are, in the order of
// the card, its options, its upgrades and its events.
int CardConditionCheck::WarnAboutTwoCharacterComparisons(const Card& card) {
    int found = 0;
    const auto check = [&](const std::string& condition) {
        const std::optional<std::string_view> op = ConditionText::FindTwoCharacterOperator(condition);
        if (!op)
            return;
        ++found;
        Debug::LogWarning("Card '" + card.id() + "': condition '" + condition + "' is written with '" +
                          std::string(*op) +
                          "'; conditions compare with '<', '>' or '=' alone, so it does not mean what it says");
    };
    check(card.need());
    check(card.shield());
    for (const CardOption& option : card.options) {
        check(option.need());
        check(option.shield());
        CheckEventConditions(option.delayed, check);
    }
    for (const BusinessUpgrade& upgrade : card.upgrades) {
        check(upgrade.need());
        CheckEventConditions(upgrade.delayed, check);
    }
    CheckEventConditions(card.delayed, check);
    return found;
}
