/*
 * Deep-copies a saved card and clears the copy's picture name if it could lead outside a plain
 * file name, leaving the saved card as it was.
 */
#include "saves/LoadedCard.h"

#include "engine/Debug.h"

#include <algorithm>
#include <string_view>

namespace {

bool IsPlainResourceName(std::string_view name) {
    constexpr std::size_t kLongestName = 128;
    if (name.empty() || name.size() > kLongestName || name.front() == '.')
        return false;
    // The unsigned cast keeps bytes above 0x7F from comparing as negative, so names with non-ASCII
    // letters pass.
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || c == ':' || byte < 0x20 || byte == 0x7F;
    });
}

}  // namespace

std::shared_ptr<Card> LoadedCard::CopyOf(const Card& saved) {
    std::shared_ptr<Card> copy = saved.DeepCopy();
    if (copy->image && !IsPlainResourceName(*copy->image)) {
        Debug::LogWarning("LoadGame: the card " + copy->id() + " names the picture '" + *copy->image +
                          "', which is no picture name; it shows none");
        copy->image.reset();
    }
    return copy;
}
