/*
 * Collects the condition strings of a card, its options, upgrades and delayed events into one
 * list, then scans it for two-character comparison operators. Each hit is logged as a warning and
 * counted; the card itself is not changed.
 */
#include "player/CardConditionCheck.h"

#include "engine/Debug.h"
#include "player/ConditionText.h"

#include <vector>

namespace {

// Stores addresses, not copies, so the event strings must stay alive and in place until the scan
// ends.
void AddEventConditions(const std::vector<DelayedEvent>& events, std::vector<const std::string*>& conditions) {
    for (const DelayedEvent& event : events) {
        conditions.push_back(&event.need());
        conditions.push_back(&event.shield());
    }
}

}  // namespace

int CardConditionCheck::WarnAboutTwoCharacterComparisons(const Card& card) {
    std::vector<const std::string*> conditions{&card.need(), &card.shield()};
    for (const CardOption& option : card.options) {
        conditions.push_back(&option.need());
        conditions.push_back(&option.shield());
        AddEventConditions(option.delayed, conditions);
    }
    for (const BusinessUpgrade& upgrade : card.upgrades) {
        // For an upgrade itself only the need is collected; shields come from its delayed events.
        conditions.push_back(&upgrade.need());
        AddEventConditions(upgrade.delayed, conditions);
    }
    AddEventConditions(card.delayed, conditions);

    int found = 0;
    for (const std::string* condition : conditions) {
        const std::optional<std::string_view> op = ConditionText::FindTwoCharacterOperator(*condition);
        if (!op)
            continue;
        // Counts conditions, not operators: one condition with two such operators adds 1.
        ++found;
        Debug::LogWarning("Card '" + card.id() + "': condition '" + *condition + "' is written with '" + std::string(*op) +
                          "'; conditions compare with '<', '>' or '=' alone, so it does not mean what it says");
    }
    return found;
}
