#pragma once

#include <cstdint>

// The run of a test binary's cases: the packaged resources of the source tree under the offscreen
// platform, and for every case a fresh, empty data folder and the whole process state reset by
// `resetAll` (an empty scene, seeded generators, the settings and texts of a fresh process), so no
// case depends on the ones run before it. `Application` is the Qt application the binary's cases
// need: a Gui one for the model, a Widgets one for the windows.
using ProcessReset = void (*)(uint32_t seed);

void PrepareTestEnvironment();
int RunTestsInFreshState(int argc, char** argv, ProcessReset resetAll);

template <class Application>
int RunTests(int argc, char** argv, ProcessReset resetAll) {
    PrepareTestEnvironment();
    Application app(argc, argv);
    return RunTestsInFreshState(argc, argv, resetAll);
}
