/*
 * Checks that text yields an AgeInterval only when its first three comma-separated fields are
 * integers. Surrounding spaces, signs and a further field are accepted.
 */
#include "config/AgeInterval.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(AgeInterval, ReadsTheFirstThreeIntegersOfItsText) {
    const struct {
        std::string text;
        std::optional<AgeInterval> expected;
    } cases[] = {{"30,40,2", AgeInterval(30, 40, 2)},
                 {" 30 , 40 , 2 ", AgeInterval(30, 40, 2)},
                 {"30,40,2,99", AgeInterval(30, 40, 2)},
                 {"-5,+7,-1", AgeInterval(-5, 7, -1)},
                 {"30,40", std::nullopt},
                 {"30,40,", std::nullopt},
                 {"30,forty,2", std::nullopt},
                 {"30.5,40,2", std::nullopt},
                 {"", std::nullopt}};
    // The quotes in the failure message keep empty and space-padded texts visible.
    for (const auto& c : cases)
        EXPECT_EQ(AgeInterval::FromText(c.text), c.expected) << "'" << c.text << "'";
}

}  // namespace
