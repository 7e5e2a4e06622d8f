#pragma once

#include "editor/CharacterEditorSettings.h"

#include <string>
#include <vector>

// What the editor needs of its rules before it opens: bands that the cash walk and the cash list
// can go through, and cards the database holds. Rules that fail it open no editor.
class EditorRulesCheck {
public:
    EditorRulesCheck() = delete;

    // The largest money a file number reads back exactly (the reader keeps numbers as floats).
    static constexpr int64_t kExactMoney = int64_t{1} << 24;

    // Every fault found, one text each; empty when the rules are sound. Needs the card database.
    static std::vector<std::string> Problems(const CharacterEditorSettings& rules);
};
