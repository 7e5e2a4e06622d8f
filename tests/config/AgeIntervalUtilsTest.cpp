/*
 * Checks the fine and the band index computed for an age from the bands in
 * SettingsManager::AgeIntervals. That list is static and shared, so each test replaces it and the
 * fixture restores it afterwards.
 */
#include "config/AgeIntervalUtils.h"

#include "config/SettingsManager.h"

#include <gtest/gtest.h>

namespace {

class AgeIntervalUtilsTest : public testing::Test {
protected:
    void SetUp() override { saved_ = SettingsManager::AgeIntervals; }
    void TearDown() override { SettingsManager::AgeIntervals = saved_; }

private:
    std::vector<AgeInterval> saved_;
};

TEST_F(AgeIntervalUtilsTest, FinesEachBandPassed) {
    SettingsManager::AgeIntervals = {AgeInterval(30, 40, 2), AgeInterval(40, 50, 3)};
    const struct {
        int32_t age;
        int32_t fine;
        // 0 is both the index of the first band and the answer when no band holds the age. A band
        // excludes its end, so 40 already gives index 1.
        int32_t interval;
    } cases[] = {
        {45, 2 * 10 + 3 * 5, 1},  // a completed band counts ten years
        {40, 20, 1},
        {39, 18, 0},
        {30, 0, 0},
        {29, 0, 0},  // below the first band
        {-1, 0, 0},
        {50, 20 + 30, 0},  // the last band reached at its end: no band holds the age
        {70, 20 + 30, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AgeIntervalUtils::CalculateAgeFine(c.age), c.fine) << "age " << c.age;
        EXPECT_EQ(AgeIntervalUtils::CalculateAgeInterval(c.age), c.interval) << "age " << c.age;
    }
}

TEST_F(AgeIntervalUtilsTest, NoBandsMeanNoFine) {
    SettingsManager::AgeIntervals.clear();
    EXPECT_EQ(AgeIntervalUtils::CalculateAgeFine(45), 0);
    EXPECT_EQ(AgeIntervalUtils::CalculateAgeInterval(45), 0);
}

TEST_F(AgeIntervalUtilsTest, AbsurdBandsSaturateInsteadOfOverflowing) {
    SettingsManager::AgeIntervals = {AgeInterval(0, 10, 2000000000), AgeInterval(10, 20, 2000000000)};
    // The first band alone gives 10 * 2000000000, far beyond 32 bits, so the sum must stop at the
    // maximum.
    EXPECT_EQ(AgeIntervalUtils::CalculateAgeFine(15), std::numeric_limits<int32_t>::max());
}

}  // namespace
