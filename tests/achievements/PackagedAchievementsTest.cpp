/*
 * Checks the shipped achievement lists against the shipped card database, so a misspelt flag,
 * dream, character or difficulty in the data fails here. SetUp loads the cards first, then the
 * lists, and gathers the flags the cards can give into one set. The first test looks up what the
 * records refer to in that set and in the deck, and the second compares identifiers across all
 * three lists together.
 */
#include "achievements/AchievementLists.h"
#include "cards/CardsDeck.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "game/GameManager.h"
#include "player/ConditionComparison.h"
#include "utils/GameDifficulty.h"
#include "utils/Helpers.h"
#include "utils/UnicodeText.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace Achievements;

// The shipped lists against the shipped cards and characters: every name they use exists.
class PackagedAchievementsTest : public testing::Test {
protected:
    void SetUp() override {
        qputenv("LIFEGAME_RESOURCES", LIFEGAME_SOURCE_DATA_DIR);
        GameObject* managers = Scene::current().createObject("Managers");
        managers->addComponent<SettingsManager>();
        managers->addComponent<GameManager>();
        deck = Scene::current().createObject("Cards")->addComponent<CardsDeck>();
        deck->LoadDatabase();
        // The capture starts after the cards are loaded, so the lines turned into failures come
        // from reading the achievement lists.
        Debug::Capture capture;
        lists = AchievementLists::Load();
        for (const Debug::Line& line : capture.lines())
            ADD_FAILURE() << line.text;
        // Collects the plain flags in lower case. An item with an equals sign is left out: "a" is
        // kept, "a=1" is not, so an achievement naming the latter fails the lookup.
        for (std::size_t i = 0; i < kCardCategoryCount; ++i)
            for (const auto& card : deck->GetDeck(static_cast<CardCategory>(i)))
                for (const std::string& item : Helpers::SeparateString(UnicodeText::ToLower(card->give())))
                    if (item.find('=') == std::string::npos)
                        given.insert(item);
    }
    void TearDown() override { qunsetenv("LIFEGAME_RESOURCES"); }

    CardsDeck* deck = nullptr;
    AchievementLists lists;
    std::set<std::string> given;
};

TEST_F(PackagedAchievementsTest, EveryNamedGiveDreamCharacterAndStockExists) {
    // Without this check an empty list would pass, since the loop below would have nothing to
    // compare.
    ASSERT_FALSE(lists.achievements.achievements.empty());
    for (const AchievementData& record : lists.achievements.achievements) {
        for (const std::string& give : record.gives)
            EXPECT_TRUE(given.count(UnicodeText::ToLower(give))) << record.achievementId.internalId << ": " << give;
        if (!record.need.empty()) {
            EXPECT_TRUE(ConditionComparison::Parse(record.need)) << record.need;
        }
    }
    // These names are looked up as written, unlike the ones above. The set holds lower case alone,
    // so a capital letter in a special record fails.
    for (const SpecialAchievementData& record : lists.specialAchievements.specialAchievements)
        for (const std::string& give : record.gives)
            EXPECT_TRUE(given.count(give)) << record.achievementId.internalId << ": " << give;
    for (const char* stock : {"золото", "росэнерго", "госбанк", "нанотех"})
        EXPECT_NE(deck->GetCardByID(stock), nullptr) << stock;

    std::set<uint32_t> characters;
    for (const CharacterCard& character : deck->characterCards)
        characters.insert(character.UID);
    for (const WinAchievementData& record : lists.winAchievements.winAchievements) {
        // An empty dream, a character of 0 and an empty difficulty are skipped as conditions the
        // record does not set.
        if (!record.dreamId.empty()) {
            const auto dream = deck->GetCardByID(record.dreamId);
            ASSERT_NE(dream, nullptr) << record.dreamId;
            EXPECT_TRUE(dream->isDream()) << record.dreamId;
        }
        if (record.characterUid != 0) {
            EXPECT_TRUE(characters.count(record.characterUid)) << record.characterUid;
        }
        if (!record.gameDifficulty.empty()) {
            EXPECT_TRUE(GameDifficultyFromText(record.gameDifficulty)) << record.gameDifficulty;
        }
    }
}

TEST_F(PackagedAchievementsTest, ServiceIdsAreUniqueAndTheCharacterKeyIsTheCyrillicOne) {
    std::set<std::string> ids;
    std::set<int32_t> internalIds;
    // The two sets are shared by the three loops below, so an identifier used in one list and
    // again in another fails too: insert() returns false for the repeat.
    const auto check = [&](const BaseAchievementData& record) {
        EXPECT_FALSE(record.achievementId.serviceId.empty()) << record.achievementId.internalId;
        EXPECT_TRUE(ids.insert(record.achievementId.serviceId).second) << record.achievementId.serviceId;
        EXPECT_TRUE(internalIds.insert(record.achievementId.internalId).second) << record.achievementId.internalId;
    };
    for (const auto& record : lists.achievements.achievements)
        check(record);
    for (const auto& record : lists.winAchievements.winAchievements)
        check(record);
    for (const auto& record : lists.specialAchievements.specialAchievements)
        check(record);
    const std::string wins = Resources::LoadText(AchievementLists::kWinAchievementsPath).value_or("");
    // The two keys look alike on screen but differ in their first letter, which is why the next
    // line spells it as UTF-8 bytes. A file that cannot be read gives an empty text, which passes
    // here and fails there.
    EXPECT_EQ(wins.find("\"characterUid\""), std::string::npos) << "the Latin spelling sets nothing";
    EXPECT_NE(wins.find("\"\xD1\x81haracterUid\""), std::string::npos);
}

}  // namespace
