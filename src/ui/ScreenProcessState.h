#pragma once

#include <cstdint>

// The process-wide state of the screens beside the model's (`ProcessState`).
class ScreenProcessState {
public:
    // Everything, as a fresh process has it: the model's part (`ProcessState::ResetAll`), the
    // recorded input, the character editor's data, the window layer and the hover hints. Tests
    // call it before every case.
    static void ResetAll(uint32_t seed);
};
