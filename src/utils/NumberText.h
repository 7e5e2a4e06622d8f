#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers written in texts of the packaged data, read and written the same way whatever the
// process locale is (a decimal point, never a comma).
namespace NumberText {

// A whole 32-bit integer with optional surrounding (Unicode) white space and sign; nothing for any
// other text, a number outside the 32-bit range included.
std::optional<int32_t> ParseInt(std::string_view text);
// A decimal number with optional surrounding white space and sign; nothing for any other text.
std::optional<float> ParseFloat(std::string_view text);
// The value with that many decimals ("0.25" for two), for diagnostics lines.
std::string Fixed(float value, int decimals);
// The shortest decimal text that reads back as the same float, without exponent ("0.7", "100000000").
std::string FromFloat(float value);

}  // namespace NumberText
