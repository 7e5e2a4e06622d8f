#pragma once

// What the editor's cost badges show.
enum class CharacterEditorViewMode { None = 0, Points = 1, Time = 2 };
