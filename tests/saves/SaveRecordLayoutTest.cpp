// The records of savedGames.dat and GameSettings.dat are written under their class names with
// their members in order, each with its member type.
#include "config/GameSettings.h"
#include "saves/SaveStateRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Nrbf::BinaryType;
using Nrbf::PrimitiveType;

// A member as the file declares it: a primitive by its primitive type, anything else by its binary type.
struct Declared {
    // Spelled exactly as in the file, since ExpectLayout compares names letter by letter.
    std::string name;
    BinaryType binaryType;
    // Left out for strings, classes and lists. The default is still compared, so a member that is
    // not primitive must carry None in the layout as well.
    PrimitiveType primitiveType = PrimitiveType::None;
};

// Short names keep each expected table to one member per row, so it can be read against the record
// from top to bottom.
constexpr BinaryType P = BinaryType::Primitive;
constexpr BinaryType S = BinaryType::String;
constexpr BinaryType C = BinaryType::Class;
// Stands for lists and dictionaries alike, for example both dicesCache and variables in
// SavedPlayer.
constexpr BinaryType L = BinaryType::SystemClass;

// Compares the layout registered for Record with a table written out by hand, position by
// position. The class name of a member is not compared here, so tests that care about it check
// memberTypes themselves.
template <typename Record>
void ExpectLayout(const std::string& className, const std::vector<Declared>& expected) {
    const Nrbf::ClassLayout& layout = StateType<Record>::layout();
    EXPECT_EQ(layout.name, className);
    // Must be fatal, because the loop indexes the layout by the expected count and would run past
    // the end of a shorter one.
    ASSERT_EQ(layout.memberNames.size(), expected.size()) << className;
    // Order counts as much as content: two swapped members fail at both positions, and each
    // message gives the class and the index.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(layout.memberNames[i], expected[i].name) << className << " member " << i;
        EXPECT_EQ(layout.memberTypes[i].binaryType, expected[i].binaryType) << className << "." << expected[i].name;
        // Tells apart members that share the Primitive binary type, such as an Int32 and an Int64.
        EXPECT_EQ(layout.memberTypes[i].primitiveType, expected[i].primitiveType)
            << className << "." << expected[i].name;
    }
}

TEST(SaveRecordLayout, SavedGameMembersInOrderWithTheirTypes) {
    // The rows follow the order in the file, so a new or moved member has to be changed here in
    // the same position.
    ExpectLayout<SavedGame>("SavedGame", {{"auto", P, PrimitiveType::Boolean},
                                          {"date", P, PrimitiveType::DateTime},
                                          {"gameId", S},
                                          {"currentPlayerIndex", P, PrimitiveType::Int32},
                                          {"players", L},
                                          {"stocks", L},
                                          {"gameSession", C}});
    // Index 6 is gameSession, the last of the seven rows. C says only that it is a class, so the
    // name of that class is checked separately.
    EXPECT_EQ(StateType<SavedGame>::layout().memberTypes[6].className, "SavedGameSession");
}

TEST(SaveRecordLayout, SavedGameSessionMembersAreFiveLists) {
    // All five are L, which fixes them as system classes but says nothing about their element
    // types.
    ExpectLayout<SavedGameSession>(
        "SavedGameSession",
        {{"Characters", L}, {"PlayerNames", L}, {"PlayerDreams", L}, {"IsBot", L}, {"CharacterUIDs", L}});
}

TEST(SaveRecordLayout, SavedPlayerMembersInOrderWithTheirTypes) {
    // Local to the test, because these shorten primitive types while the letters above shorten
    // binary types.
    const PrimitiveType I = PrimitiveType::Int32;
    const PrimitiveType B = PrimitiveType::Boolean;
    // The widths are part of the format: money is Int64 and loanCounter Int16 among many Int32
    // members, and difficulty is stored as a plain Int32, not as a class of its own. The last row,
    // characterUID, is declared as Object and not as String, unlike title and avatar.
    ExpectLayout<SavedPlayer>("SavedPlayer", {{"SaveVersion", P, I},
                                              {"kLastActionWork", P, I},
                                              {"title", S},
                                              {"avatar", S},
                                              {"ageInterval", P, I},
                                              {"age", P, I},
                                              {"birthdayCell", P, I},
                                              {"agePassiveFine", P, I},
                                              {"isBot", P, B},
                                              {"dreamPassedInThisYear", P, B},
                                              {"cellIndex", P, I},
                                              {"characterCardIndex", P, I},
                                              {"turnsPassed", P, I},
                                              {"cellsPassed", P, I},
                                              {"dicesCache", L},
                                              {"money", P, PrimitiveType::Int64},
                                              {"baseMood", P, I},
                                              {"mood", P, I},
                                              {"moodCoeff", P, I},
                                              {"variables", L},
                                              {"dream", C},
                                              {"decks", L},
                                              {"lots", L},
                                              {"history", C},
                                              {"workaholic", P, B},
                                              {"investedInBusiness", P, B},
                                              {"investedInRealEstate", P, B},
                                              {"investedInStocks", P, B},
                                              {"ownVarsTimes", L},
                                              {"difficulty", P, I},
                                              {"loanCounter", P, PrimitiveType::Int16},
                                              {"worksCounter", L},
                                              {"movesCounter", P, I},
                                              // Added later, at the end; null in a save without it.
                                              {"characterUID", BinaryType::Object}});
}

TEST(SaveRecordLayout, SavedMarketLotMembersInOrderWithTheirTypes) {
    // Neither price nor lifetime is wider than Int32, unlike the player's money, so a lot's price
    // has to fit in 32 bits.
    ExpectLayout<SavedMarketLot>("SavedMarketLot", {{"card", C},
                                                    {"lifetime", P, PrimitiveType::Int32},
                                                    {"price", P, PrimitiveType::Int32},
                                                    {"onTransit", P, PrimitiveType::Boolean}});
    // Index 0 is card, the only member here that is a class, and its class must be written as
    // Card.
    EXPECT_EQ(StateType<SavedMarketLot>::layout().memberTypes[0].className, "Card");
}

TEST(SaveRecordLayout, GameSettingsIsNamedWithItsNamespaceAndHasFourteenMembers) {
    const PrimitiveType I = PrimitiveType::Int32;
    const PrimitiveType B = PrimitiveType::Boolean;
    // The expected name joins namespace and class with a dot, not with the C++ double colon.
    // Counting from 0, AchievementCharacters is row 4, which is the index used below. Its row is
    // the same L as the other three lists, so its unsigned elements show only in the class name,
    // where a search for part of the text is enough.
    ExpectLayout<GameSettings::GameSettings>("GameSettings.GameSettings", {{"TutorialEnabled", P, B},
                                                                           {"AchievementCount", L},
                                                                           {"AchievementDreams", L},
                                                                           {"AchievementDifficulty", L},
                                                                           {"AchievementCharacters", L},
                                                                           {"IsEasyDone", P, B},
                                                                           {"IsMediumDone", P, B},
                                                                           {"IsHighDone", P, B},
                                                                           {"IsWasWin", P, B},
                                                                           {"TryCreateCharacter", P, B},
                                                                           {"RateUsState", P, I},
                                                                           {"RateUsHintCounter", P, I},
                                                                           {"LogViewState", P, I},
                                                                           {"CurrencySetuped", P, B}});
    // The character UIDs are unsigned.
    EXPECT_NE(StateType<GameSettings::GameSettings>::layout().memberTypes[4].className.find("System.UInt32"),
              std::string::npos);
}

}  // namespace
