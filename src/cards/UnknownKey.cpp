/*
 * Collects member names that are not among a reader's known keys, and words each as a warning with
 * the nearest known key as a hint.
 */
#include "cards/UnknownKey.h"

#include "utils/EditDistance.h"

#include <algorithm>

void UnknownKey::NoteIfUnknown(std::vector<UnknownKey>& unknown, std::string_view key,
                               std::span<const std::string_view> known, const std::function<std::string()>& owner) {
    if (key == "comment" || std::find(known.begin(), known.end(), key) != known.end())
        return;
    // The key stays a view, so the document must outlive the list.
    unknown.push_back({owner(), key, EditDistance::Nearest(key, known)});
}

std::string UnknownKey::Warning() const {
    std::string text = owner + ": unknown key \"" + std::string(key) + "\" is skipped";
    if (nearest)
        text += "; did you mean \"" + std::string(*nearest) + "\"?";
    return text;
}
