#pragma once

#include <cstdint>

// The process-wide state of the game: statics and singletons that outlive a scene or a party.
class ProcessState {
public:
    // The model's part of a fresh process: the engine's part (scene, notification hub, wall clock,
    // frame rate, locale, generators seeded with the seed), the design constants and the screen
    // resolutions of the settings, the text table, the tutorial flag, the shuffle generator (same
    // seed) and the party part below. The screens' reset (`ScreenProcessState`) adds theirs.
    static void ResetAll(uint32_t seed);

    // Only what a new party must not take over from the one before: a camera hold left by an
    // unfinished hand-over, and a notification flag queued but never run. The scene, the user's
    // settings, the tutorial flag (a tutorial party is set up with it on) and the generators' state
    // stay as they are.
    static void ResetForParty();
};
