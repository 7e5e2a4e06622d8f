// Player: the variables and their operations.
#include "player/Player.h"

#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "utils/Helpers.h"
#include "utils/NumberText.h"
#include "utils/UnicodeText.h"

#include <algorithm>

// Takes 64 bits so that callers can add two int32_t values first and have the sum limited here
// without overflow.
int32_t Player::ClampVariable(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, SettingsManager::variableValueMin, SettingsManager::variableValueMax));
}

// A variable that is not stored reads as 0, which is why writers can erase a variable instead of
// storing 0. Names are matched in lower case, the form in which the writers store them.
int32_t Player::VariableValueForKey(std::string_view name) const {
    const int32_t* value = variables.find(UnicodeText::ToLower(name));
    return value ? *value : 0;
}

// Three mood keys are kept in members of the player, not in variables, and are caught before the
// general case. The two coefficients cannot go below 0, and the mood itself is left alone while
// the depression variable exists.
void Player::SetValueToVariableForKey(int32_t value, std::string_view name) {
    const std::string key = UnicodeText::ToLower(name);
    if (key == SettingsManager::kMoodCoeff) {
        MoodCoeff = std::max(value, 0);
        Debug::Log("Зазадим значение moodCoeff у игрока " + title + ". moodCoeff= " + std::to_string(MoodCoeff));
    } else if (key == SettingsManager::kBaseMood) {
        BaseMood = std::max(value, 0);
        Debug::Log("Зададим значение baseMood у игрока " + title + " baseMood= " + std::to_string(BaseMood));
    } else if (key == SettingsManager::kMood) {
        if (variables.contains(kDepression))
            Debug::Log("У персонажа депрессия, игнорирование mood");
        else
            setMood(value);
    } else if (value == 0) {
        variables.erase(key);
    } else {
        // A value clamped to 0 is stored and keeps the variable.
        variables[key] = ClampVariable(value);
    }
}

void Player::AddValueToVariableForKey(int32_t value, std::string_view name) {
    const std::string key = UnicodeText::ToLower(name);
    const auto addTo = [&](int32_t& target, const char* what, const char* field) {
        // The log shows the sum before it is raised to 0: 30 plus -50 is logged as -20 and stored
        // as 0.
        const int32_t sum = Helpers::SafeIntAddition(target, value);
        Debug::Log(std::string(what) + title + field + std::to_string(target) + "+" + std::to_string(value) + "=" +
                   std::to_string(sum));
        target = std::max(sum, 0);
    };
    if (key == SettingsManager::kMoodCoeff) {
        addTo(MoodCoeff, "Меняем moodCoeff у игрока ", " moodCoeff= ");
    } else if (key == SettingsManager::kBaseMood) {
        addTo(BaseMood, "Меняем baseMood у игрока ", " baseMood= ");
    } else if (key == SettingsManager::kMood) {
        ChangeMoodVariable(value);
    } else {
        const int32_t* stored = variables.find(key);
        // Unlike in SetValueToVariableForKey, the test for 0 comes after clamping, so any result
        // of 0 removes the variable: 3 plus -3 leaves nothing stored.
        const int32_t changed = ClampVariable(int64_t{stored ? *stored : 0} + value);
        if (changed == 0)
            variables.erase(key);
        else
            variables[key] = changed;
    }
}

// Adds to the variables and does not set them: the item "gold = 5" raises gold by 5. Items without
// "=" are skipped, and a value that is not a number counts as 0.
void Player::ReadCustomVariables(const std::string& give) {
    for (const std::string& item : Helpers::SeparateString(give)) {
        const std::size_t equals = item.find('=');
        if (equals == std::string::npos)
            continue;
        AddValueToVariableForKey(NumberText::ParseInt(std::string_view(item).substr(equals + 1)).value_or(0),
                                 UnicodeText::Trim(std::string_view(item).substr(0, equals)));
    }
}

// The first item with this name wins, compared in exact case. An empty result means the name is
// not there; a name whose value cannot be read gives 0.
std::optional<int32_t> Player::GetCardVarsValue(const std::string& give, std::string_view name) {
    for (const std::string& item : Helpers::SeparateString(give)) {
        const std::size_t equals = item.find('=');
        if (equals != std::string::npos && UnicodeText::Trim(std::string_view(item).substr(0, equals)) == name)
            return NumberText::ParseInt(std::string_view(item).substr(equals + 1)).value_or(0);
    }
    return std::nullopt;
}

void Player::RemoveVars(const std::string& remove) {
    for (const std::string& name : Helpers::SeparateString(remove)) {
        // OwnVarsTimes is tried only when variables held no such name, so one mention removes an
        // entry from one store at most.
        if (variables.erase(name))
            Debug::Log("Удаление из vars " + name);
        else if (OwnVarsTimes.erase(name))
            Debug::Log("Удаление из OwnVarsTimes " + name);
    }
}
