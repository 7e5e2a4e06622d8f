/*
 * Puts the engine's process-wide state back in a fixed order: the scene, then the shared services,
 * then the random generators.
 */
#include "engine/EngineState.h"

#include "engine/FileRecord.h"
#include "engine/FrameDriver.h"
#include "engine/NotificationHub.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/WallClock.h"

#include <QLocale>

void EngineState::Reset(uint32_t seed) {
    // First, so that nothing torn down writes into state already put back.
    Scene::resetCurrent();
    NotificationHub::Global().Clear();
    FileRecord::Reset();
    Prefs::Unload();
    WallClock::UseSystemClock();
    FrameDriver::SetTargetFrameRate(FrameDriver::DefaultFrameRate);
    FrameDriver::SetRunInBackground(true);
    QLocale::setDefault(QLocale::system());
    // Seeded after the scene is gone, so that a draw made during its teardown cannot shift the new
    // sequence.
    Random::Seed(seed);
    Random::Presentation().Seed(seed);
}
