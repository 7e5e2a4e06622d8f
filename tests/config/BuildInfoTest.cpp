/*
 * Checks that BuildInfo::Current() gives desktop values until Set replaces them for the whole
 * process and Reset brings them back.
 */
#include "config/BuildInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(BuildInfoTest, TheDesktopAnswersUntilATestSetsItsOwn) {
    const BuildInfo desktop = BuildInfo::Current();
    EXPECT_FALSE(desktop.version.empty());
    EXPECT_FALSE(desktop.package.empty());
    EXPECT_FALSE(desktop.handheld);
    EXPECT_EQ(desktop.deviceModel, "unknown");
#ifdef NDEBUG
    EXPECT_FALSE(desktop.debugBuild);
#else
    EXPECT_TRUE(desktop.debugBuild);
#endif
    BuildInfo phone = desktop;
    phone.handheld = true;
    phone.dpi = 401;
    BuildInfo::Set(phone);
    EXPECT_TRUE(BuildInfo::Current().handheld);
    EXPECT_FLOAT_EQ(BuildInfo::Current().dpi, 401);
    // The replacement is shared state, so it is undone here before other tests read it.
    BuildInfo::Reset();
    EXPECT_FALSE(BuildInfo::Current().handheld);
}

}  // namespace
