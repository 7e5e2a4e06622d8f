/*
 * Checks how achievement records are read from JSON lists and how a record's received flag is kept
 * in Prefs. The list tests feed text to the parsers in AchievementLists and inspect the returned
 * records, while Debug::Capture collects the log lines for faulty input. A last test covers the
 * list comparison that AchievementsManager offers.
 */
#include "achievements/AchievementLists.h"
#include "achievements/AchievementsManager.h"
#include "engine/Debug.h"
#include "engine/Prefs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Achievements;

TEST(AchievementRecords, TheReceivedFlagReadsTrueInAnyLetterCaseAndFalseOtherwise) {
    const struct {
        const char* stored;  // nullptr: no flag stored
        bool received;
    } cases[] = {{"True", true}, {"true", true}, {"TRUE", true},  {"False", false},
                 {"yes", false}, {"", false},    {nullptr, false}};
    for (const auto& c : cases) {
        // Without the delete, the flag stored by the previous case would still be there for the
        // nullptr case, which has to find no key at all.
        Prefs::DeleteKey("7_Recieved");
        if (c.stored)
            Prefs::SetString("7_Recieved", c.stored);
        BaseAchievementData record;
        record.achievementId.internalId = 7;
        EXPECT_EQ(record.Recieved(), c.received) << (c.stored ? c.stored : "none");
        EXPECT_EQ(record._recieved, c.received);
    }
    BaseAchievementData record;
    record.achievementId.internalId = 7;
    record.SetRecieved(true);
    EXPECT_EQ(Prefs::GetString("7_Recieved"), "True");
}

TEST(AchievementRecords, AWinRecordKeepsItsDefaultsAndOnlyTheCyrillicKeySetsTheCharacterRule) {
    // In the second record the bytes D1 81 are the UTF-8 form of the Cyrillic letter that looks
    // like a Latin c. The third spells the key in plain Latin, so its 5 is ignored and
    // characterUid stays 0.
    const std::vector<WinAchievementData> wins =
        AchievementLists::ParseWinAchievements(
            "{\"winAchievements\": ["
            "{\"achievementId\": {\"internalId\": 1}, \"gameDuration\": 10},"
            "{\"achievementId\": {\"internalId\": 2}, \"\xD1\x81haracterUid\": 5},"
            "{\"achievementId\": {\"internalId\": 3}, \"characterUid\": 5, \"unknownKey\": 1}"
            "]}")
            .winAchievements;
    ASSERT_EQ(wins.size(), 3u);
    EXPECT_EQ(wins[0].characterAgeMin, -1);
    EXPECT_EQ(wins[0].characterAgeMax, -1);
    EXPECT_EQ(wins[0].players, -1);
    EXPECT_EQ(wins[0].gameDuration, 10);
    EXPECT_EQ(wins[1].characterUid, 5u);
    EXPECT_EQ(wins[2].characterUid, 0u);
}

TEST(AchievementRecords, ABrokenListIsAnErrorLineAndAWrongKindKeepsTheDefault) {
    Debug::Capture capture;
    EXPECT_TRUE(AchievementLists::ParseAchievements("{\"achievements\": [").achievements.empty());
    EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "Database/achievements"));
    // A value of the wrong kind costs only its own field: count stays 0 while logicType beside it
    // is read. The bare 5 is skipped with a warning, which leaves one record.
    const std::vector<AchievementData> read =
        AchievementLists::ParseAchievements("{\"achievements\": [{\"count\": \"three\", \"logicType\": \"One\"}, 5]}")
            .achievements;
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].count, 0);
    EXPECT_EQ(read[0].logicType, "One");
    EXPECT_TRUE(capture.containsAt(Debug::Level::Warning, "\"count\""));
    EXPECT_TRUE(capture.containsAt(Debug::Level::Warning, "is not an object"));
}

TEST(AchievementRecords, ContainsAllItemsIgnoresOrderAndRepeats) {
    using List = std::vector<std::string>;
    // b is the list looked for in a. Repeats aren't counted, so two "a" cover three, and an empty
    // b is contained even in an empty a.
    const struct {
        List a, b;
        bool contains;
    } cases[] = {
        {{"a", "b", "c"}, {"c", "a"}, true}, {{"a"}, {"a", "b"}, false}, {{"a"}, {}, true}, {{}, {}, true},
        {{"a", "a"}, {"a", "a", "a"}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AchievementsManager::ContainsAllItems(c.a, c.b), c.contains);
}

}  // namespace
