#pragma once

#include <cstdint>

// The engine's share of the process-wide state: what one run of the game (or one test) leaves
// behind for the next, put back as a fresh process would have it.
class EngineState {
public:
    // Destroys the scene, disconnects every subscriber of the notification hub, forgets what became
    // of the files (FileRecord) and the stored preferences read, gives the wall
    // clock back to the system, the frame rate back to its default and the process locale back to
    // the system's, and seeds the rules' and the presentation generators with the seed.
    static void Reset(uint32_t seed);
};
