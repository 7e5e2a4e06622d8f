#pragma once

#include <cstdint>
#include <string>

// The texts of amounts that template variables hold: money in the display currency, and a count
// with its unit word.
namespace VariableText {

std::string Money(int64_t amount);
// The amount without its sign.
std::string UnsignedMoney(int64_t amount);
// An integer in plain digits, a no-break space and its unit word.
std::string Counted(int64_t count, const std::string& unit);

}  // namespace VariableText
