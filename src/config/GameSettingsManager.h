#pragma once

#include "config/GameSettings.h"

#include <filesystem>
#include <optional>

namespace GameSettings {

// Keeps the profile, GameSettings.dat in the data folder: read on first use, changed in memory
// during play and written in the frame it changes (a win's flags, the tutorial flag, an
// achievement), so that an app that is killed loses nothing; also at quit and at an achievement
// reset.
class GameSettingsManager {
public:
    // The profile, read from the file on first use.
    static GameSettings& Settings();
    // Reads the file: a new profile when it is missing or cannot be read. A file that cannot be
    // decoded is set aside, and one that cannot be opened is kept and never written over in this
    // run, so that the next save does not lose what it may hold (StateFile::Load).
    static void Load();
    // Writes the profile, reading it first when nothing has used it yet, so that a quit before
    // any use keeps the file's progress; false (logged, and told to the player) when it cannot be
    // written.
    static bool Save();
    // Writes the profile when it differs from what the file holds; called every frame. After a
    // failed write it is tried again at the next change (and at quit), not every frame.
    static void SaveIfChanged();
    // Forgets the profile read, so that the next use reads the file again: a fresh process.
    static void Unload() {
        settings_.reset();
        stored_.reset();
        tried_.reset();
    }

    static std::filesystem::path Path();

private:
    static inline std::optional<GameSettings> settings_;
    // The profile as the file holds it: as read, or as the last write that succeeded left it.
    static inline std::optional<GameSettings> stored_;
    // The profile the last write tried to leave, whether it succeeded or not.
    static inline std::optional<GameSettings> tried_;
};

}  // namespace GameSettings
