#pragma once

#include "editor/CharacterEditorSettings.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The starting cash values page one offers: from 0 up to the last band's max, each value one cash
// step above the one before.
class EditorCashList {
public:
    EditorCashList() = delete;

    // Empty for rules without bands or with a step that is not above 0 (the rules check refuses those).
    static std::vector<int64_t> Build(const CharacterEditorSettings& rules);
    // The entry nearest to the money; on a tie the later one. 0 for an empty list.
    static std::size_t NearestIndex(const std::vector<int64_t>& values, int64_t money);
};
