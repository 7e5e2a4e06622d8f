#pragma once

#include <utility>

// A writing of the player's files (a save, the stored preferences) that failed, for the player to
// hear of once, when a window can say it: the first failure after a success (or since the start)
// is to be told; while the writing keeps failing, nothing more is; once it succeeds, a later
// failure is told again. A success before the telling leaves nothing to tell: what failed is
// written now.
class FailureToTell {
public:
    void Failed() {
        if (!failing_)
            untold_ = true;
        failing_ = true;
    }
    void Succeeded() {
        failing_ = false;
        untold_ = false;
    }
    // True once for each failure to tell: the caller tells the player.
    bool Take() { return std::exchange(untold_, false); }

private:
    bool failing_ = false;
    bool untold_ = false;
};
