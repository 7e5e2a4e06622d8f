#pragma once

#include <cstdint>

// The kind of offer a choice dialog asks for.
enum class ChoiceType : int32_t { Education = 0, Income = 1, Business = 2, Realty = 3 };
// The kind of opportunity taken on an income cell.
enum class IncomeType : int32_t { Business = 0, Realty = 1, Stock = 2 };
// The size of a business or of realty.
enum class IncomeScale : int32_t { Small = 0, Medium = 1, Big = 2 };
