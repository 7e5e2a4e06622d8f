#include "StateTestSamples.h"

#include "engine/Debug.h"
#include "utils/statefile/NrbfParser.h"
#include "utils/statefile/StateFile.h"

#include <gtest/gtest.h>

namespace {

// A subclass its base's traits do not list.
class UnlistedCard : public TestCard {};

// The class records of a stream's top level by class name, to count how often an object was written.
int CountObjectsOfClass(const std::string& bytes, const std::string& className) {
    StateFileLimits limits;
    Nrbf::Parser parser(bytes, limits);
    std::int32_t rootId = 0;
    EXPECT_TRUE(parser.header(rootId)) << parser.error();
    int count = 0;
    for (;;) {
        Nrbf::ObjectStart start;
        bool end = false;
        if (!parser.nextObject(start, end) || end)
            break;
        std::uint32_t layoutIndex = 0;
        const Nrbf::ClassLayout* layout =
            Nrbf::Parser::IsClassRecord(start.recordType) ? parser.classHeader(start, layoutIndex) : nullptr;
        if (layout && layout->name == className)
            ++count;
        EXPECT_TRUE(layout ? parser.skipMembers(*layout, 0) : parser.skip(start, 0)) << parser.error();
    }
    EXPECT_EQ(parser.error(), "");
    return count;
}

}  // namespace

TEST(StateFileRoundTrip, EveryMemberKindComesBackUnchanged) {
    TestAllKinds written = MakeTestAllKinds();
    std::optional<std::string> bytes = StateFile::EncodeToBytes(written);
    ASSERT_TRUE(bytes);
    std::optional<TestAllKinds> read = StateFile::DecodeFromBytes<TestAllKinds>(*bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, written);
    EXPECT_FALSE(read->nullText.has_value());
    EXPECT_EQ(read->someText, std::optional<std::string>(""));
    EXPECT_TRUE(read->emptyList.empty());
    EXPECT_TRUE(read->emptyMap.empty());
    EXPECT_EQ(read->when.kind(), StateDateTime::Kind::Utc);
    // Writing what was read gives the same bytes: nothing is lost or reordered.
    EXPECT_EQ(StateFile::EncodeToBytes(*read), bytes);
}

TEST(StateFileRoundTrip, SharedObjectsAreWrittenOnceAndReadBackAsOne) {
    std::vector<TestSavedGame> saves = MakeTestSavedGames(1, 2, 6);
    TestPlayer& player = saves[0].players[0];
    ASSERT_EQ(player.lots[0].card, player.decks[0].front());
    std::optional<std::string> bytes = StateFile::EncodeToBytes(saves);
    ASSERT_TRUE(bytes);

    // Two players of six cards and a basket each, a dream and two lots each of which one is a deck
    // card, and the market's twelve stocks: the shared lot card is not written again.
    EXPECT_EQ(CountObjectsOfClass(*bytes, "Card"), 2 * (6 + 1 + 1) + 12);
    EXPECT_EQ(CountObjectsOfClass(*bytes, "BasketCard"), 2);

    std::optional<std::vector<TestSavedGame>> read = StateFile::DecodeFromBytes<std::vector<TestSavedGame>>(*bytes);
    ASSERT_TRUE(read);
    const TestPlayer& readPlayer = (*read)[0].players[0];
    EXPECT_EQ(readPlayer.lots[0].card, readPlayer.decks[0].front());
    EXPECT_NE(readPlayer.lots[1].card, readPlayer.decks[0].front());
    // Card copies share their base card's texts in memory and after reading.
    const TestPlayer& other = (*read)[0].players[1];
    EXPECT_EQ(readPlayer.dream->id(), "card0");
    EXPECT_EQ(*readPlayer.dream->title, TestTexts({{"ru", "Карта 0"}, {"en", "Card 0"}}));
    const TestCard& stock = *(*read)[0].stocks[0];
    EXPECT_EQ(stock.id(), "card0");
    EXPECT_EQ(stock.title, readPlayer.dream->title);
    EXPECT_NE(stock.title, other.dream->title);
    EXPECT_EQ(StateFile::EncodeToBytes(*read), bytes);
}

TEST(StateFileRoundTrip, ASubclassHeldThroughItsBaseKeepsItsClass) {
    std::vector<TestSavedGame> saves = MakeTestSavedGames(1, 1, 2);
    std::optional<std::string> bytes = StateFile::EncodeToBytes(saves);
    ASSERT_TRUE(bytes);
    std::optional<std::vector<TestSavedGame>> read = StateFile::DecodeFromBytes<std::vector<TestSavedGame>>(*bytes);
    ASSERT_TRUE(read);
    const std::vector<std::shared_ptr<TestCard>>& other = (*read)[0].players[0].decks[21];
    ASSERT_EQ(other.size(), 1u);
    const auto* basket = dynamic_cast<const TestBasketCard*>(other[0].get());
    ASSERT_NE(basket, nullptr);
    EXPECT_EQ(basket->id(), "@basket");
    EXPECT_FLOAT_EQ(basket->bonusBasket, 0.23f);
    EXPECT_EQ(dynamic_cast<const TestBasketCard*>((*read)[0].players[0].decks[0][0].get()), nullptr);

    saves[0].players[0].decks[3].push_back(std::make_shared<UnlistedCard>());
    Debug::Capture capture;
    EXPECT_FALSE(StateFile::EncodeToBytes(saves));
    EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "a subclass of Card is not listed among its derived classes"));
}

TEST(StateFileRoundTrip, ARootOfAnotherTypeIsAReadFailure) {
    std::optional<std::string> bytes = StateFile::EncodeToBytes(MakeTestProfile());
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(StateFile::DecodeFromBytes<TestProfile>(*bytes));
    Debug::Capture capture;
    EXPECT_FALSE(StateFile::DecodeFromBytes<TestSavedGame>(*bytes));
    EXPECT_FALSE(StateFile::DecodeFromBytes<std::vector<TestSavedGame>>(*bytes));
    EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "a GameSettings.GameSettings where a SavedGame is expected"));
}

TEST(StateFileRoundTrip, AStreamIsTheSameWhateverWasWrittenBeforeOrAroundIt) {
    const TestAllKinds all = MakeTestAllKinds();
    const std::optional<std::string> alone = StateFile::EncodeToBytes(all);
    ASSERT_TRUE(alone);

    // Larger graphs grow the tables the writer keeps (of objects and of texts), and a failed one
    // stops it halfway.
    std::vector<TestSavedGame> saves = MakeTestSavedGames(3, 4, 100);
    ASSERT_TRUE(StateFile::EncodeToBytes(saves));
    std::vector<std::string> texts;
    for (int i = 0; i < 2000; ++i)
        texts.push_back("текст " + std::to_string(i));
    ASSERT_TRUE(StateFile::EncodeToBytes(texts));
    EXPECT_EQ(StateFile::EncodeToBytes(all), alone);
    saves[0].players[0].decks[3].push_back(std::make_shared<UnlistedCard>());
    {
        Debug::Capture capture;
        ASSERT_FALSE(StateFile::EncodeToBytes(saves));
    }
    EXPECT_EQ(StateFile::EncodeToBytes(all), alone);

    // A write from within another's use of its stream leaves that stream as it was.
    saves[0].players[0].decks[3].pop_back();
    const std::optional<std::string> outer = StateFile::EncodeToBytes(saves);
    std::optional<std::string> inner;
    std::optional<std::string> outerAround;
    std::string refusal;
    const auto use = [&](std::string_view stream) {
        inner = StateFile::EncodeToBytes(all);
        outerAround.emplace(stream);
        return true;
    };
    ASSERT_EQ(
        StateWriter::Write(&saves, &StateTypeDetail::WriteObject<std::vector<TestSavedGame>>, nullptr, use, refusal),
        StateWriter::Outcome::Used);
    EXPECT_EQ(inner, alone);
    EXPECT_EQ(outerAround, outer);
}

TEST(StateFileRoundTrip, AReadIsTheSameWhateverWasReadBeforeItAndKeepsNoObjectOfIt) {
    const TestAllKinds all = MakeTestAllKinds();
    const std::optional<std::string> allBytes = StateFile::EncodeToBytes(all);
    const std::optional<std::string> savesBytes = StateFile::EncodeToBytes(MakeTestSavedGames(2, 2, 6));
    ASSERT_TRUE(allBytes && savesBytes);

    // A larger graph grows the tables the reader keeps, and a damaged one stops it halfway.
    std::optional<std::vector<TestSavedGame>> saves =
        StateFile::DecodeFromBytes<std::vector<TestSavedGame>>(*savesBytes);
    ASSERT_TRUE(saves);
    // The shared objects read belong to the graph alone: the deck card is held by its deck and its lot.
    const TestPlayer& player = (*saves)[0].players[0];
    ASSERT_EQ(player.lots[0].card, player.decks[0].front());
    EXPECT_EQ(player.decks[0].front().use_count(), 2);
    {
        Debug::Capture capture;
        ASSERT_FALSE(
            StateFile::DecodeFromBytes<std::vector<TestSavedGame>>(savesBytes->substr(0, savesBytes->size() / 2)));
    }
    EXPECT_EQ(StateFile::DecodeFromBytes<TestAllKinds>(*allBytes), all);
}
