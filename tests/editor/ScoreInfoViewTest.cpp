/*
 * Checks the badge that shows what a choice does to the budget. The mode picks points or hours,
 * and the two have opposite signs: positive points are a cost, while positive hours are a gain.
 */
#include "editor/ScoreInfoView.h"

#include <gtest/gtest.h>

namespace {

struct BadgeCase {
    CharacterEditorViewMode mode;
    int32_t points;
    int32_t time;
    bool shown;
    std::string text;
    bool gives;
};

class ScoreInfoViewTest : public testing::TestWithParam<BadgeCase> {};

TEST_P(ScoreInfoViewTest, TheBadgeShowsTheModesValueSignedAndColouredByWhetherItCostsOrGives) {
    const BadgeCase& expected = GetParam();
    ScoreInfoView badge;
    badge.SetMode(expected.mode);
    badge.FillData(expected.points, expected.time);
    EXPECT_EQ(badge.shown(), expected.shown);
    // An empty expected text marks a hidden badge whose text and colour are not checked.
    if (!expected.text.empty()) {
        EXPECT_EQ(badge.text(), expected.text);
        EXPECT_EQ(badge.colour(), expected.gives ? ScoreInfoView::kGives : ScoreInfoView::kCosts);
    }
}

// The sign shown is the effect on the budget, so 5 points read "- 5" and -8 read "+ 8". A zero in
// the chosen value hides the badge even if the other is set. In mode None the badge is hidden, yet
// its text still follows the hours.
INSTANTIATE_TEST_SUITE_P(Modes, ScoreInfoViewTest,
                         testing::Values(BadgeCase{CharacterEditorViewMode::Points, 5, 0, true, "- 5", false},
                                         BadgeCase{CharacterEditorViewMode::Points, -8, 0, true, "+ 8", true},
                                         BadgeCase{CharacterEditorViewMode::Points, 0, 10, false, "", false},
                                         BadgeCase{CharacterEditorViewMode::Time, 5, 10, true, "+ 10", true},
                                         BadgeCase{CharacterEditorViewMode::Time, 5, -160, true, "- 160", false},
                                         BadgeCase{CharacterEditorViewMode::Time, 5, 0, false, "", false},
                                         BadgeCase{CharacterEditorViewMode::None, 5, -20, false, "- 20", false}));

}  // namespace
