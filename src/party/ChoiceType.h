#pragma once

#include <cstdint>

// What a choice dialog asks for: the kind of education, the kind of opportunity, or the size of a
// business or realty.
enum class ChoiceType : int32_t {
    Education = 0,
    Income = 1,
    Business = 2,
    Realty = 3,
};

// The kinds of opportunity of an income cell.
enum class IncomeType : int32_t {
    Business = 0,
    Realty = 1,
    Stock = 2,
};

// The sizes of a business or realty.
enum class IncomeScale : int32_t {
    Small = 0,
    Medium = 1,
    Big = 2,
};
