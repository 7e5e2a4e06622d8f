// A party played without a screen, as the headless runner plays it, follows a change of language.
#include "config/SettingsManager.h"
#include "config/TemporaryResources.h"
#include "game/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class PlayersFollowLanguageTest : public EngineFixture {};

TEST_F(PlayersFollowLanguageTest, WithoutAScreenASeatTakesItsCharactersNameInTheNewLanguageAndATypedNameStays) {
    TemporaryResources resources;
    resources.write("Database/newLocalization.csv", "Key,Ru,En\n");
    SettingsManager* settings = managers->addComponent<SettingsManager>();
    settings->SetLanguage("ru");
    AddCharacter(5000);
    Player* anna = Seat("");
    anna->SetupFromCharacterCard(deck->characterCards[0], 0);
    Player* typed = Seat("");
    typed->SetupFromCharacterCard(deck->characterCards[0], 0);
    typed->title = "Аня";
    ASSERT_EQ(anna->title, "Анна");
    settings->SetLanguage("en");
    EXPECT_EQ(anna->title, "Anna");
    EXPECT_EQ(typed->title, "Аня");
}

}  // namespace
