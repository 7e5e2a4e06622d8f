#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The kind of a card. Card sets are arrays indexed by this value.
enum class CardCategory : int32_t {
    Dream = 0,
    Habit = 1,
    Work = 2,
    Month = 3,
    Weekend = 4,
    People = 5,
    Routine = 6,
    News = 7,
    Happening = 8,
    BusinessSmall = 9,
    BusinessMedium = 10,
    BusinessBig = 11,
    RealtySmall = 12,
    RealtyMedium = 13,
    RealtyBig = 14,
    HighEducation = 15,
    Workshop = 16,
    TimeManagement = 17,
    Stock = 18,
    Loan = 19,
    Deposit = 20,
    Other = 21,
    Notification = 22,
    MonthAction = 23,
    Family = 24,
};

inline constexpr std::size_t kCardCategoryCount = 25;

inline constexpr std::size_t CategoryIndex(CardCategory category) {
    return static_cast<std::size_t>(category);
}

// The value name ("Work", "BusinessSmall", ...).
std::string_view CardCategoryName(CardCategory category);
// A value name (with case) or a value's number; none for anything else.
std::optional<CardCategory> CardCategoryFromText(std::string_view text);
