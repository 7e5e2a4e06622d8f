/*
 * Turns card categories into their names and back. Both directions rest on one table, whose order
 * has to match the enum values: Work is 2 and stands third.
 */
#include "cards/CardCategory.h"

#include "utils/EnumText.h"

namespace {

constexpr std::array<std::string_view, kCardCategoryCount> kNames{
    "Dream",     "Habit",         "Work",          "Month",          "Weekend",     "People",      "Routine",
    "News",      "Happening",     "BusinessSmall", "BusinessMedium", "BusinessBig", "RealtySmall", "RealtyMedium",
    "RealtyBig", "HighEducation", "Workshop",      "TimeManagement", "Stock",       "Loan",        "Deposit",
    "Other",     "Notification",  "MonthAction",   "Family",
};

}  // namespace

std::string_view CardCategoryName(CardCategory category) {
    // A value outside the table makes at throw std::out_of_range instead of reading past the end.
    return kNames.at(CategoryIndex(category));
}

std::optional<CardCategory> CardCategoryFromText(std::string_view text) {
    return EnumFromNameOrNumber<CardCategory>(text, kCardCategoryCount, CardCategoryName);
}
