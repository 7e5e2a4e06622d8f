// A player's saved record, written to a state file, read back and rebuilt into a new player, is
// saved again as the very same bytes: no member is lost on the way through the record's table.
#include "SavesFixture.h"

#include "cards/ConsumerBasketCard.h"
#include "saves/SaveStateRecords.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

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

    // Every member holds a value of its own, so that one the rebuild lost would show. The version
    // is the same in every record.
    const SavedPlayer empty;
    ForEachStateMember<SavedPlayer>([&](const auto& member) {
        if (std::string_view(member.name) == "SaveVersion")
            return true;
        SavedPlayer without = taken;
        without.*(member.field) = empty.*(member.field);
        EXPECT_FALSE(StateFile::EncodeToBytes(without) == bytes) << member.name << " holds only its default";
        return true;
    });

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
    EXPECT_EQ(rebuilt->lots[0]->seller, rebuilt);
}

}  // namespace
