/*
 * Checks how the character editor's rules are read from JSON and how a cash step is picked from
 * them. Load() goes through the resource folder, which TemporaryResources replaces for as long as
 * it lives, while Parse() takes the text directly. Faults are told through the log, so the cases
 * about bad input capture it before they read.
 */
#include "config/TemporaryResources.h"
#include "editor/CharacterEditorSettings.h"
#include "engine/Debug.h"

#include <gtest/gtest.h>

namespace {

TEST(CharacterEditorSettingsTest, EveryFieldIsReadByItsName) {
    TemporaryResources resources;
    // The text also holds // comments and a comma after the last entry, so the reader must accept
    // both. Nearly all values differ from each other, so that a field read from a neighbour's key
    // shows up.
    resources.write("Database/customCharacter.json", R"(// rules
{
    "defaultCash": 5000,
    "cashSettings": [ { "min": 0, "max": 100, "step": 10, "points": -1 }, { "min": 100, "max": 500, "step": 50, "points": -2 } ],
    "difficulty_Easy": 100, "difficulty_Medium": 70, "difficulty_High": 40, "difficulty_Special": 7, "difficulty_HardCore": 3,
    "familyCardId": "супруг", "familyPoints": -5,
    "guardianshipCardId": "родители", "guardianshipPoints": 5,
    "childrenOneCardId": "c1", "childrenOnePoints": 1, "childrenOneTime": -10,
    "childrenTwoCardId": "c2", "childrenTwoPoints": 2, "childrenTwoTime": -20,
    "childrenThreeCardId": "c3", "childrenThreePoints": 3, "childrenThreeTime": -30,
    "defaultAge": 25,
    // bands of age
    "ageIntervals": [ { "min": 18, "max": 30, "points": 1 } ],
    "noWorkCardId": "нетработы", "defaultEducation": "школа",
    "economicGive": "эк", "technicalGive": "тех", "humanitarianGive": "гум",
    "managerialGive": "упр", "marketingGive": "мар", "mbaGive": "mba",
    "hiddenCards": ["скрытая"],
    "defaultCards": [ { "name": "g1", "cards": ["a", "b"] }, { "name": "g2", "cards": [] } ],
    "defaultWorkshopCards": ["семинар"],
}
)");
    const std::optional<CharacterEditorSettings> rules = CharacterEditorSettings::Load();
    ASSERT_TRUE(rules);
    EXPECT_EQ(rules->defaultCash, 5000);
    // The size is asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(rules->cashSettings.size(), 2u);
    EXPECT_EQ(rules->cashSettings[1].min, 100);
    EXPECT_EQ(rules->cashSettings[1].max, 500);
    EXPECT_EQ(rules->cashSettings[1].step, 50);
    EXPECT_EQ(rules->cashSettings[1].points, -2);
    EXPECT_EQ(rules->difficulty_Easy, 100);
    EXPECT_EQ(rules->difficulty_Medium, 70);
    EXPECT_EQ(rules->difficulty_High, 40);
    EXPECT_EQ(rules->difficulty_Special, 7);
    EXPECT_EQ(rules->difficulty_HardCore, 3);
    EXPECT_EQ(rules->familyCardId, "супруг");
    EXPECT_EQ(rules->familyPoints, -5);
    EXPECT_EQ(rules->guardianshipCardId, "родители");
    EXPECT_EQ(rules->guardianshipPoints, 5);
    EXPECT_EQ(rules->childrenOneCardId, "c1");
    EXPECT_EQ(rules->childrenTwoPoints, 2);
    EXPECT_EQ(rules->childrenThreeTime, -30);
    EXPECT_EQ(rules->defaultAge, 25);
    ASSERT_EQ(rules->ageIntervals.size(), 1u);
    EXPECT_EQ(rules->ageIntervals[0].max, 30);
    EXPECT_EQ(rules->noWorkCardId, "нетработы");
    EXPECT_EQ(rules->defaultEducation, "школа");
    EXPECT_EQ(rules->economicGive, "эк");
    EXPECT_EQ(rules->technicalGive, "тех");
    EXPECT_EQ(rules->humanitarianGive, "гум");
    EXPECT_EQ(rules->managerialGive, "упр");
    EXPECT_EQ(rules->marketingGive, "мар");
    EXPECT_EQ(rules->mbaGive, "mba");
    EXPECT_EQ(rules->hiddenCards, std::vector<std::string>{"скрытая"});
    ASSERT_EQ(rules->defaultCards.size(), 2u);
    EXPECT_EQ(rules->defaultCards[0].name, "g1");
    EXPECT_EQ(rules->defaultCards[0].cards, (std::vector<std::string>{"a", "b"}));
    // A group without cards is kept as an empty group, not dropped.
    EXPECT_TRUE(rules->defaultCards[1].cards.empty());
    EXPECT_EQ(rules->defaultWorkshopCards, std::vector<std::string>{"семинар"});
}

TEST(CharacterEditorSettingsTest, MissingKeysStayZeroAndWrongKindsKeepTheDefaultWithAWarning) {
    Debug::Capture log;
    // Two wrong kinds are given: text where a number belongs, and the number 5 where a band
    // belongs. The first leaves defaultAge at 0, the second is left out of the list, and the band
    // after it is still read.
    const auto rules =
        CharacterEditorSettings::Parse(R"({ "defaultAge": "old", "cashSettings": [ 5, { "step": 3 } ] })", "rules");
    ASSERT_TRUE(rules);
    EXPECT_EQ(rules->defaultAge, 0);
    EXPECT_EQ(rules->defaultCash, 0);
    EXPECT_TRUE(rules->hiddenCards.empty());
    ASSERT_EQ(rules->cashSettings.size(), 1u);
    EXPECT_EQ(rules->cashSettings[0].step, 3);
    // One line for each wrong kind; the many absent keys add none.
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST(CharacterEditorSettingsTest, AMissingOrBrokenResourceGivesNoRulesAndSaysSo) {
    TemporaryResources resources;
    {
        // The first capture ends with this block, so the one below holds only the lines about the
        // broken file and can't pass on those about the missing one.
        Debug::Capture log;
        EXPECT_FALSE(CharacterEditorSettings::Load());
        EXPECT_FALSE(log.lines().empty());
    }
    // The array is never closed, so this fails as JSON before any key is looked for.
    resources.write("Database/customCharacter.json", "[1, 2");
    Debug::Capture log;
    EXPECT_FALSE(CharacterEditorSettings::Load());
    EXPECT_FALSE(log.lines().empty());
}

TEST(CharacterEditorSettingsTest, CashStepIsTheHoldingBandsElseTheLastBands) {
    CharacterEditorSettings rules;
    rules.cashSettings = {{0, 100, 10, -1}, {100, 500, 50, -2}, {500, 1000, 100, -3}};
    const struct {
        int64_t money;
        int32_t step;
    } cases[] = {{0, 10}, {99, 10}, {100, 50}, {499, 50}, {500, 100}, {1000, 100}, {-1, 100}, {5000000000, 100}};
    // A band holds its min but not its max: 99 gives 10 and 100 already gives 50. Amounts outside
    // the bands, here 1000 and -1, take the last band's 100, so a debt does not get the smallest
    // step. 5000000000 doesn't fit in 32 bits and would pick a wrong band if the amount were
    // narrowed.
    for (const auto& c : cases)
        EXPECT_EQ(rules.GetCashStep(c.money), c.step) << c.money;
}

TEST(CharacterEditorSettingsTest, ThePackagedRulesAreReadWhole) {
    // Tests read the packaged resources unless they give their own.
    const auto rules = CharacterEditorSettings::Load();
    ASSERT_TRUE(rules);
    EXPECT_FALSE(rules->cashSettings.empty());
    EXPECT_FALSE(rules->ageIntervals.empty());
    // Only what the rules need in order to work is checked, not their exact numbers, so the
    // balance can be changed without touching this case.
    for (const CashPointsData& band : rules->cashSettings)
        EXPECT_GT(band.step, 0);
    EXPECT_GT(rules->difficulty_Easy, 0);
    EXPECT_FALSE(rules->noWorkCardId.empty());
    EXPECT_FALSE(rules->defaultCards.empty());
}

}  // namespace
