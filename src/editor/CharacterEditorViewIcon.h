#pragma once

#include "editor/CharacterEditorViewMode.h"

#include <QPixmap>

#include <vector>

// A display mode of the editor's cost badges with its icon. The icons are drawn here, simply:
// a coin for points, a clock for hours, a struck-out eye for none.
struct CharacterEditorViewIcon {
    CharacterEditorViewMode Mode = CharacterEditorViewMode::None;
    QPixmap Icon;

    // One icon for every mode, None included (every badge asks for the icon of its mode).
    static const std::vector<CharacterEditorViewIcon>& Icons();
};
