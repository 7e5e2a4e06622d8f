/*
 * Checks two static lookups of SettingsManager that need no scene: the colour of a tag and a
 * randomly drawn depth.
 */
#include "config/SettingsManager.h"

#include "engine/Random.h"

#include <gtest/gtest.h>

namespace {

TEST(SettingsManager, HexColorForTagFallsBackToWhite) {
    // The table is process-wide, so it is put back by hand at the end.
    const auto saved = SettingsManager::colorTags;
    SettingsManager::colorTags = {{"g", "00FF00"}};
    EXPECT_EQ(SettingsManager::HexColorForTag("g"), "00FF00");
    EXPECT_EQ(SettingsManager::HexColorForTag("r"), "FFFFFF");
    EXPECT_EQ(SettingsManager::HexColorForTag(""), "FFFFFF");
    SettingsManager::colorTags = saved;
}

TEST(SettingsManager, SharpSmoothDeepIsDrawnAnewWithinItsBand) {
    Random::Seed(7);
    float lowest = 100;
    float highest = -100;
    for (int i = 0; i < 2000; ++i) {
        const float deep = SettingsManager::stockSharpSmoothDeep();
        lowest = std::min(lowest, deep);
        highest = std::max(highest, deep);
    }
    EXPECT_GE(lowest, 2.0f);
    EXPECT_LE(highest, 5.0f);
    // Coming close to both ends rules out a constant or a narrower band.
    EXPECT_LT(lowest, 2.1f);
    EXPECT_GT(highest, 4.9f);
}

}  // namespace
