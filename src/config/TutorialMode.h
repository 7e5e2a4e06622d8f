#pragma once

// The process-wide switch of tutorial mode, which the rules below the tutorial read too. The
// tutorial turns it on and off.
struct TutorialMode {
    // True while tutorial mode is on (offered at the next new game, or running).
    static inline bool TutorialEnabled = false;
};
