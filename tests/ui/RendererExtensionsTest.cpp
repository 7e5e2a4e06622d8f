/*
 * Checks the four corner questions of RendererExtensions against each other for one panel placed
 * in an 800 by 600 parent. Each case gives the expected count and the corners left outside; the
 * two yes-or-no answers must follow from the count.
 */
#include "ui/RendererExtensions.h"

#include <gtest/gtest.h>
#include <QWidget>

#include <vector>

namespace {

// Corners are numbered clockwise from the top left: 0 top left, 1 top right, 2 bottom right, 3
// bottom left. A panel from x 700 to 900 leaves 1 and 2 outside.
struct CornerCase {
    const char* name;
    QRect placed;
    int visible;
    std::vector<int> invisible;
};

class RendererExtensionsTest : public testing::TestWithParam<CornerCase> {};

TEST_P(RendererExtensionsTest, CountsTheCornersInsideTheScreen) {
    QWidget screen;
    screen.resize(800, 600);
    QWidget panel(&screen);
    panel.setGeometry(GetParam().placed);
    EXPECT_EQ(RendererExtensions::CountCornersVisibleFrom(panel, screen), GetParam().visible);
    EXPECT_EQ(RendererExtensions::GetInvisibleCornersFrom(panel, screen), GetParam().invisible);
    EXPECT_EQ(RendererExtensions::IsFullyVisibleFrom(panel, screen), GetParam().visible == 4);
    EXPECT_EQ(RendererExtensions::IsVisibleFrom(panel, screen), GetParam().visible > 0);
}

INSTANTIATE_TEST_SUITE_P(Placements, RendererExtensionsTest,
                         testing::Values(CornerCase{"Inside", QRect(100, 100, 200, 100), 4, {}},
                                         CornerCase{"HalfOffTheRightEdge", QRect(700, 100, 200, 100), 2, {1, 2}},
                                         CornerCase{"HalfOffTheTop", QRect(100, -50, 200, 100), 2, {0, 1}},
                                         CornerCase{"BehindTheLeftEdge", QRect(-300, 100, 200, 100), 0, {0, 1, 2, 3}}),
                         [](const testing::TestParamInfo<CornerCase>& info) { return info.param.name; });

}  // namespace
