// Player: the condition language evaluated on the player's state.
#include "player/Player.h"

#include "cards/ConditionText.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "player/ConditionComparison.h"
#include "utils/Helpers.h"

#include <optional>

namespace {

// The player's money values a comparison may name instead of a variable.
std::optional<int64_t> MoneyValue(const Player& player, const std::string& name) {
    if (name == SettingsManager::kMoney)
        return player.money();
    if (name == SettingsManager::kIncome)
        return player.income;
    if (name == SettingsManager::kExpense)
        return player.expense;
    if (name == SettingsManager::kCashflow)
        return player.cashflow();
    if (name == SettingsManager::kHourPrice)
        return player.hourPrice();
    // Nothing is returned instead of 0, so the caller can tell an unknown name from an empty purse
    // and try the next source.
    return std::nullopt;
}

// The player values a comparison may name instead of a variable; the names match exactly, so a
// lower-cased card condition never reaches "hourPrice".
std::optional<int64_t> PlayerValue(const Player& player, const std::string& name, Player::ConditionMoney money) {
    // Only money amounts pass through ShownMoney; hours, mood, age and the rest are compared as
    // stored.
    if (const std::optional<int64_t> amount = MoneyValue(player, name))
        return money == Player::ConditionMoney::Shown ? Localization::units::ShownMoney(*amount) : *amount;
    if (name == SettingsManager::kSuccess)
        return player.success();
    if (name == SettingsManager::kTime)
        return player.time;
    if (name == SettingsManager::kCellIndex)
        return player.cellIndex;
    if (name == SettingsManager::kYearsPassed)
        return player.yearsPassed();
    if (name == SettingsManager::kMood)
        return player.moodWithBonus();
    if (name == SettingsManager::kBaseMood)
        return player.BaseMood;
    if (name == SettingsManager::kMoodCoeff)
        return player.MoodCoeff;
    if (name == SettingsManager::kAge)
        return player.Age;
    return std::nullopt;
}

}  // namespace

// The part before the first dot is the card id, the part up to a second dot is the comparison:
// "course.owntime>3" asks hasCardValue for "owntime>3" on "course". Anything after a second dot is
// dropped. Neither the readiness flag nor the money mode affects such card terms.
bool Player::ConditionStringToBool(std::string_view text, bool checkForReadiness, ConditionMoney money) const {
    return ConditionText::Evaluate(text, [&](const std::string& term) {
        const std::size_t dot = term.find('.');
        if (dot == std::string::npos)
            return hasVar(term, checkForReadiness, money);
        const std::size_t secondDot = term.find('.', dot + 1);
        return hasCardValue(
            term.substr(dot + 1, secondDot == std::string::npos ? std::string::npos : secondDot - dot - 1),
            term.substr(0, dot));
    });
}

// The sources are tried in a fixed order: the month name, a comparison, the depression variable,
// and last the give cache. Flags therefore depend on the latest RebuildGiveCache, which stores
// them in lower case.
bool Player::hasVar(const std::string& term, bool checkForReadiness, ConditionMoney money) const {
    if (const std::optional<std::string_view> month = CurrentMonthName(); month && term == *month)
        return true;
    if (const std::optional<ConditionComparison> comparison = ConditionComparison::Parse(term)) {
        const std::optional<int64_t> value = PlayerValue(*this, comparison->left, money);
        // A player value wins over a variable of the same name; the variable is read only when
        // PlayerValue knows nothing.
        return comparison->HoldsFor(value ? *value : VariableValueForKey(comparison->left));
    }
    if (term == kDepression)
        return variables.contains(kDepression);
    // For a course in process the cache holds "!degree": the term "degree" is then true without
    // the readiness check and false with it.
    return giveCache.count(term) > 0 || (!checkForReadiness && giveCache.count("!" + term) > 0);
}

// Compares how long a card or own variable has been held. A value without a comparison sign is
// logged and counts as false.
bool Player::hasCardValue(const std::string& value, const std::string& id) const {
    if (value.empty())
        return false;
    const std::optional<ConditionComparison> comparison = ConditionComparison::Parse(value);
    if (!comparison) {
        Debug::LogError("Не найден знак сравнения у карты: " + id + " в условии " + value);
        return false;
    }
    const bool ownTime = comparison->left == "owntime";
    const std::shared_ptr<Card> card = FindCard(id);
    // Own time goes on without a card, because the id may then stand for a variable.
    if (!card && !ownTime)
        return false;
    // Stays 0 when no time is found, so "owntime<3" holds for something that was never owned.
    int64_t held = 0;
    if (card && ownTime) {
        // The card's own months take precedence; its variable's time is used only when the card
        // does not count for itself.
        if (card->hasOwnCard)
            held = card->ownCardInMonths;
        else if (card->hasOwnVar && !card->hasOwnVar->empty() && OwnVarsTimes.contains(*card->hasOwnVar))
            held = *OwnVarsTimes.find(*card->hasOwnVar);
    } else if (ownTime) {
        // Without such a card the id may name an own variable.
        const int32_t* months = OwnVarsTimes.find(id);
        held = months ? *months : 0;
    }
    return comparison->HoldsFor(held);
}

// An empty result makes hasVar skip the month test and treat the term like any other.
std::optional<std::string_view> Player::CurrentMonthName() const {
    const int32_t month = GetCurrentMonth();
    // A cell past the twelve months of 8 cells, or before the board, has no month name.
    if (cellIndex < 0 || month < 0 || month >= static_cast<int32_t>(Helpers::months.size()))
        return std::nullopt;
    return Helpers::months[static_cast<std::size_t>(month)];
}
