#include "player/Player.h"

#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "party/Party.h"
#include "utils/Helpers.h"
#include "utils/NumberText.h"
#include "utils/SafeConvert.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The level 1 + index of the last threshold reached, scanning down to firstIndex; 0 when none is.
int32_t LevelReached(const std::vector<int32_t>& thresholds, int64_t value, std::size_t firstIndex) {
    for (std::size_t i = thresholds.size(); i > firstIndex; --i)
        if (value >= thresholds[i - 1])
            return static_cast<int32_t>(i);
    return 0;
}

}  // namespace

void Player::setCellsPassed(int32_t value) {
    const Party* party = Party::instance();
    const int32_t lap = party ? party->cellsInMonth() * 12 : 0;
    // The remainder is taken in single precision.
    if (lap > 0 && std::fmod(static_cast<float>(value), static_cast<float>(lap)) == 0)
        dreamPassedInThisYear = false;
    cellsPassed_ = value;
}

int32_t Player::yearsPassed() const {
    const Party* party = Party::instance();
    const int32_t perMonth = party ? party->cellsInMonth() : 0;
    if (perMonth == 0)
        return 0;
    return SafeConvert::ToInt32(std::floor(static_cast<float>(cellsPassed_) / static_cast<float>(perMonth) / 12.0f));
}

bool Player::isFirst() const {
    const Party* party = Party::instance();
    return party && party->firstPlayer() == this;
}

int32_t Player::success() const {
    const int32_t cashflowLevel = LevelReached(SettingsManager::successCashflow, cashflow(), 0);
    const int32_t moneyLevel =
        LevelReached(SettingsManager::successMoney, money_, static_cast<std::size_t>(cashflowLevel));
    return std::max(cashflowLevel, moneyLevel);
}

int64_t Player::allMoney() const {
    // Summed in 64 bits: many deposits together may exceed the 32-bit range.
    int64_t deposits = 0;
    for (const auto& deposit : deck(CardCategory::Deposit))
        deposits += deposit->price();
    return Helpers::SafeLongAddition(money_, -deposits);
}

bool Player::isWinner() const {
    const bool dreamOwned = dream && HasCard(dream->id());
    if (dreamOwned && allMoney() >= SettingsManager::moneyForWin && time >= SettingsManager::timeFree &&
        int64_t{cashflow()} > -int64_t{expense})
        return true;
    return isWinnerMoney();
}

bool Player::isWinnerMoney() const {
    // Borrowed money is no wealth: the principal still owed is taken off, or a loan taken just
    // below the goal would win the party on the spot.
    int64_t owed = 0;
    for (const auto& loan : deck(CardCategory::Loan))
        owed = Helpers::SafeLongAddition(owed, -int64_t{loan->price()});
    // Cash may sit at the 64-bit bound, where a plain sum with the assets would overflow.
    const int64_t wealth = Helpers::SafeLongAddition(Helpers::SafeLongAddition(money_, active), -owed);
    return wealth >= int64_t{SettingsManager::totalMoneyForWin};
}

bool Player::FailByAge() const {
    return Age >= SettingsManager::ageForRetirement;
}

int32_t Player::hourPrice() const {
    int64_t hours = 0;
    for (const auto& card : cards())
        if (card->income() > 0 && card->time < 0)
            hours -= card->time;
    if (hours == 0)
        return 0;
    return SafeConvert::ToInt32(static_cast<float>(income) / static_cast<float>(hours));
}

int32_t Player::salary() const {
    int64_t sum = 0;
    for (const auto& job : deck(CardCategory::Work))
        sum += job->incomeWithBonus();
    return Helpers::SafeIntAddition(sum, 0);
}

int32_t Player::MonthsIntoYear(int32_t years) const {
    const Party* party = Party::instance();
    const int64_t lap = party ? party->cellCount() : 0;
    const int64_t perMonth = party ? party->cellsInMonth() : 0;
    if (lap <= 0 || perMonth <= 0)
        return 0;
    // The month cells entered since this year began, counted from the cell the player started
    // on: a start between two month cells enters the next one before a whole month of cells.
    const int64_t intoYear = std::max<int64_t>(int64_t{cellsPassed_} - int64_t{years} * lap, 0);
    const int64_t start = ((int64_t{cellIndex} - cellsPassed_) % lap + lap) % lap;
    return SafeConvert::ToInt32((start + intoYear) / perMonth - start / perMonth);
}

std::string Player::yearsPassedToString() const {
    const int32_t years = yearsPassed();
    const int32_t months = MonthsIntoYear(years);
    const std::string monthsText = std::to_string(months) + "\u00A0" + Localization::units::month();
    if (years == 0)
        return monthsText;
    const std::string yearsText = std::to_string(years) + "\u00A0" + Localization::units::yearForValue(years);
    return months > 0 ? yearsText + "\u00A0" + monthsText : yearsText;
}

void Player::MoneyOpValue(int64_t value) {
    if (value != 0)
        money_ = Helpers::SafeLongAddition(money_, value);
}

void Player::setMood(int32_t value) {
    mood_ = std::clamp(value, 0, SettingsManager::moodMax);
}

int32_t Player::moodWithBonus() const {
    int64_t withBonus = mood_;
    ForEachOwnedCard([&](const Card& card) { withBonus += card.bonusMood; });
    return static_cast<int32_t>(std::clamp<int64_t>(withBonus, 0, SettingsManager::moodMax));
}

void Player::ChangeMoodVariable(int32_t addValue) {
    if (variables.contains(kDepression)) {
        Debug::Log("У персонажа депрессия, игнорирование mood");
        return;
    }
    int64_t changed = mood_;
    if (addValue < 0) {
        const float factor = static_cast<float>(MoodCoeff) / 100.0f;
        // Halves round to even.
        const int32_t loss = SafeConvert::ToInt32(std::nearbyint(factor * static_cast<float>(std::llabs(addValue))));
        changed -= loss;
        Debug::Log("ChangeMoodVariable from " + std::to_string(mood_) + " to " + std::to_string(addValue) + "*" +
                   NumberText::Fixed(factor, 1) + " = " + std::to_string(loss));
    } else {
        changed += addValue;
    }
    setMood(static_cast<int32_t>(std::clamp<int64_t>(changed, 0, SettingsManager::moodMax)));

    ApplyZeroMoodMarker();
    moodChanged = true;

    if (mood_ == 0 && !isBot) {
        variables[kDepression] = 0;
        Debug::Log("Игрок получает депрессию");
    }
}

void Player::ApplyZeroMoodMarker() {
    // A first fall to 0 is forgiven once; only a human keeps the mark of it.
    if (mood_ == 0) {
        if (variables.contains(kFirstZeroMood)) {
            variables.erase(kFirstZeroMood);
        } else {
            setMood(1);
            if (!isBot)
                variables[kFirstZeroMood] = 0;
        }
    } else {
        variables.erase(kFirstZeroMood);
    }
}

void Player::CalculateAgeFine() {
    int64_t fine = 0;
    const std::vector<::AgeInterval>& bands = SettingsManager::AgeIntervals;
    for (std::size_t i = 0; i < bands.size() && Age >= bands[i].MinAge(); ++i) {
        // A band passed entirely counts ten years, whatever its width.
        if (bands[i].MaxAge() < Age) {
            fine += int64_t{10} * bands[i].Fine();
        } else {
            fine += int64_t{bands[i].Fine()} * (int64_t{Age} - bands[i].MinAge());
            AgeInterval = static_cast<int32_t>(i);
        }
    }
    AgePassiveFine = Helpers::SafeIntAddition(fine, 0);
}

void Player::MakeSnapForHistory() {
    // Cash is recorded in single precision: above 2^24 only 24 significant bits are kept.
    const float cash = static_cast<float>(money_);
    // Below 0 as it is: the game-over chart of cash would otherwise draw a month in debt at 0.
    history.money.push_back(SafeConvert::ToInt64(cash));
    history.income.push_back(income);
    history.expense.push_back(expense);
    history.active.push_back(active);
    history.passive.push_back(passive);
    history.time.push_back(std::max(time, 0));
    history.yearsPassed = yearsPassed();
}

int32_t Player::GetCurrentMonth() const {
    return cellIndex / SettingsManager::cellsCountInMonth;
}
