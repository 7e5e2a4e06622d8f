/*
 * Checks the text flag chosen for each difficulty, where some neighbouring levels share one flag.
 */
#include "utils/Others.h"

#include <gtest/gtest.h>

TEST(Others, NamesTheDifficultyFlag) {
    const std::pair<GameDifficulty, const char*> cases[] = {
        {GameDifficulty::Tutorial, "легкий"},
        {GameDifficulty::Easy, "легкий"},
        {GameDifficulty::Medium, "средний"},
        {GameDifficulty::High, "высокий"},
        {GameDifficulty::Special, "высокий"},
        {GameDifficulty::HardCore, "хардкор"},
        {static_cast<GameDifficulty>(6), "!!!ТипСложности"},
        {static_cast<GameDifficulty>(-1), "!!!ТипСложности"},
    };
    // The values 6 and -1, cast from integers, must give the "!!!" marker text instead of failing.
    for (const auto& [difficulty, flag] : cases) {
        SCOPED_TRACE(static_cast<int>(difficulty));
        EXPECT_EQ(Others::GetVarNameByDifficulty(difficulty), flag);
    }
}
