#pragma once

#include <array>
#include <string_view>

// The pictures of the cards the job ladder makes on the fly: a promotion, a demotion and the
// dismissal. Every other card names its picture in its file, or takes its category's.
namespace WorkEventImages {

inline constexpr std::string_view kBoostUp = "BoostUpWork";
inline constexpr std::string_view kBoostDown = "BoostDownWork";
inline constexpr std::string_view kFired = "FiredFromWork";
inline constexpr std::array<std::string_view, 3> kAll = {kBoostUp, kBoostDown, kFired};

}  // namespace WorkEventImages
