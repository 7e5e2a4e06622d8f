#pragma once

// The player's files that could not be written, told to the player in a notice: the saved games
// (the autosave, a manual save, a deletion from the list) and the stored preferences. Each failure
// is told once, when a window can show it; while the same writing keeps failing nothing more is
// told, and once it succeeds a later failure is told again (FailureToTell). The log has every one.
class FailedWrites {
public:
    // A notice for each failure yet to be told; nothing without a screen to show it. The game asks
    // every frame in which a window may open.
    static void TellPlayer();
};
