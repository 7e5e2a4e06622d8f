#pragma once

#include <string>
#include <string_view>

// The avatars the game has pictures for, "1" to "16": an avatar name becomes a sprite path, so a
// name from a file or a save is taken only when it is one of them.
namespace CharacterAvatars {

inline constexpr int kCount = 16;
inline const std::string kDefault = "1";

bool IsKnown(std::string_view name);

}  // namespace CharacterAvatars
