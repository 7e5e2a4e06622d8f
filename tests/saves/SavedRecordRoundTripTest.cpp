// A saved record, written to a state file, read back and rebuilt, is saved again as the very same
// bytes: no member is lost on the way through the record's table.
#include "SavesFixture.h"
#include "support/SavedRecordChecks.h"

#include "cards/ConsumerBasketCard.h"
#include "saves/SaveStateRecords.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

class SavedPlayerRoundTripTest : public SavesFixture {};

TEST_F(SavedPlayerRoundTripTest, APlayerWrittenReadAndRebuiltIsSavedAsTheSameBytes) {
    Player* original = FullPlayer("Анна");
    original->avatarName = "3";
    original->UID = 8;
    original->isBot = true;
    original->investedInBusiness = true;
    original->investedInRealEstate = true;
    original->ConsumerBasket = ConsumerBasketCard::New();
    original->decks[CategoryIndex(CardCategory::Other)].Add(original->ConsumerBasket);
    const SavedPlayer taken(*original);
    const std::optional<std::string> bytes = StateFile::EncodeToBytes(taken);
    ASSERT_TRUE(bytes);
    // The version is the same in every record.
    ExpectEveryMemberHeld(taken, {"SaveVersion"});

    const std::optional<SavedPlayer> read = StateFile::DecodeFromBytes<SavedPlayer>(*bytes);
    ASSERT_TRUE(read);
    Player* rebuilt = game->GetInstantiatedPlayer();
    read->RebuildInto(*rebuilt);
    // The load seats the character the UID names; the rebuild leaves that to it.
    rebuilt->UID = read->characterUID.value_or(0);
    // Compared as a truth value: a failure would print two long streams.
    EXPECT_TRUE(StateFile::EncodeToBytes(SavedPlayer(*rebuilt)) == bytes);
    ASSERT_EQ(rebuilt->lots.size(), 2u);
    // The asset lot sells the rebuilt player's own card again.
    EXPECT_EQ(rebuilt->lots[0]->card, rebuilt->FindCard("flat"));
    EXPECT_EQ(rebuilt->lots[0]->seller, rebuilt->seat());
}

class SavedGameRoundTripTest : public SavesFixture {};

// The players' own round trip is above; the party setup that takes the rest into play is covered
// by the whole-game load.
TEST_F(SavedGameRoundTripTest, AGameWrittenAndReadIsPlayedFromACopyThatSavesTheSameBytes) {
    Player* anna = FullPlayer("Анна");
    anna->UID = 8;
    Player* bot = AddPlayer("Bot", true);
    bot->ChacaterCardIndx = 2;
    bot->UID = 5;
    bot->dream = std::make_shared<Card>("dream_house");
    game->SeatAsCurrent(bot);
    SavedGame taken = SavedGame::Snapshot();
    taken.isAuto = true;
    ExpectEveryMemberHeld(taken);
    ASSERT_TRUE(taken.gameSession);
    ExpectEveryMemberHeld(*taken.gameSession);
    const std::optional<std::string> bytes = StateFile::EncodeToBytes(taken);
    ASSERT_TRUE(bytes);

    const std::optional<SavedGame> read = StateFile::DecodeFromBytes<SavedGame>(*bytes);
    ASSERT_TRUE(read);
    const SavedGame forPlay = read->ForPlay();
    EXPECT_TRUE(StateFile::EncodeToBytes(forPlay) == bytes);
    // The market plays on cards of its own, so the save loads the same market again.
    ASSERT_EQ(forPlay.stocks.size(), 1u);
    EXPECT_NE(forPlay.stocks[0], read->stocks[0]);
}

}  // namespace
