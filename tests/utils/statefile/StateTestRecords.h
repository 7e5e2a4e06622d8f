/*
 * Defines records as plain data and, for each, a StateRecordTraits specialisation that pairs
 * stored names with pointers to the members. A saved game holds players, and players hold decks
 * and lots whose cards are reached through shared pointers, so one card can be reached along
 * several paths and still be one object. Cards in turn hold options and delayed events, which
 * share their text dictionaries. A field takes part in encoding only through the members tuple of
 * its record's traits, so a field added to a struct needs a StateMember there as well.
 */
#pragma once

// Record classes shaped like the game's saved graphs (a card with options, delayed events and shared
// text dictionaries, a player with lists of cards and lots, a saved game, a profile) and one record
// with every member kind. Shared by the codec's tests, its benchmark and its fuzz target, so it
// builds without Qt.
#include "utils/OrderedMap.h"
#include "utils/statefile/StateDateTime.h"
#include "utils/statefile/StateRecordTraits.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using TestTexts = OrderedMap<std::string, std::string>;
using SharedTestTexts = std::shared_ptr<const TestTexts>;

// As in the game's records, a record starts with the one empty dictionary, which none edits: a
// text is changed by storing a new dictionary.
inline SharedTestTexts EmptyTestTexts() {
    // Built once, on the first call, and one object for the whole program because the function is
    // inline. Each call returns another owner of it, so default records all point to the same
    // dictionary, and a graph of them already contains shared objects.
    static const SharedTestTexts empty = std::make_shared<const TestTexts>();
    return empty;
}

// The values are set by hand and leave gaps, so they serve neither as indexes nor for counting the
// categories.
enum class TestCategory { Dream = 0, Work = 2, Stock = 18, Other = 21 };

struct TestDelayedEvent {
    std::int32_t delay = 0;
    float chance = 0;
    std::int32_t income = 0;
    std::string give;
    // Not null by default, so the dictionary can be read without a check until somebody stores a
    // null pointer.
    SharedTestTexts notification = EmptyTestTexts();
};

struct TestCardOption {
    SharedTestTexts title = EmptyTestTexts();
    std::int32_t price = 0;
    // An option owns its events by value: copying the option copies the events, though their
    // dictionaries stay shared.
    std::vector<TestDelayedEvent> delayed;
};

class TestCard {
public:
    // Makes the class polymorphic, so that a TestBasketCard can be destroyed through a TestCard
    // pointer and its real type can be told at run time.
    virtual ~TestCard() = default;

    // Returns a reference into the card: it is valid no longer than the card and shows a later
    // setId.
    const std::string& id() const { return id_; }
    void setId(std::string id) { id_ = std::move(id); }

    TestCategory category = TestCategory::Dream;
    // No image and an empty image text are two different states, and a round trip has to keep them
    // apart.
    std::optional<std::string> image;
    SharedTestTexts title = EmptyTestTexts();
    SharedTestTexts description = EmptyTestTexts();
    std::int32_t price = 0;
    std::int32_t income = 0;
    std::int32_t time = 0;
    float bonusBasket = 0;
    float bonusSalary = 0;
    std::int32_t duration = -1;
    float chance = 1;
    bool forAllPlayers = false;
    bool holy = false;
    bool canBeSaled = false;
    bool book = true;
    std::vector<TestCardOption> options;
    bool reject = false;
    std::optional<std::string> rejectGive;
    bool reuse = false;
    std::string give;
    std::string need;
    std::string shield;
    std::string remove;
    std::vector<TestDelayedEvent> delayed;
    float botRate = 0;
    std::int32_t loanSumMin = 0;
    std::int32_t loanSumMax = 0;
    std::int32_t loanYearsMin = 1;
    std::int32_t loanYearsMax = 3;
    // As a float, 0.2 is not exact and differs from the double 0.2, so compare this member with
    // 0.2f.
    float loanPercent = 0.2f;
    std::string targets;
    bool shortPosition = false;
    std::vector<std::int32_t> stockHistory;
    std::int32_t stockCount = 0;
    // No value is not the same as a cost of 0.
    std::optional<std::int32_t> costInPoints;
    std::optional<std::string> name;

private:
    // Lets the traits form a pointer to the private id_. The specialisation itself is defined
    // further down, after the class is complete.
    friend struct StateRecordTraits<TestCard>;
    std::string id_ = "id0";
};

// The consumer basket's kind of card: a subclass with nothing of its own.
class TestBasketCard : public TestCard {};

struct TestBalanceHistory {
    // Amounts of money are 64 bits wide here and in TestPlayer, while incomes are 32 bits: an
    // element type has to be taken from its own member, not from its neighbour.
    std::vector<std::int64_t> money;
    std::vector<std::int32_t> income;
    std::int32_t yearsPassed = 0;
};

struct TestMarketLot {
    // Null until set. The card may also lie in a deck, and both pointers then lead to one object,
    // so a change through one shows through the other.
    std::shared_ptr<TestCard> card;
    std::int32_t lifetime = -1;
    std::int32_t price = 0;
    bool onTransit = false;
};

struct TestPlayer {
    std::int32_t saveVersion = 1;
    std::string title;
    std::optional<std::string> avatar;
    bool isBot = false;
    std::vector<std::int32_t> dicesCache;
    std::int64_t money = 0;
    OrderedMap<std::string, std::int32_t> variables;
    // Null in a default player, so it has to be checked before use.
    std::shared_ptr<TestCard> dream;
    // A list of lists of shared pointers, which brings nesting, sharing and possible nulls
    // together in one member.
    std::vector<std::vector<std::shared_ptr<TestCard>>> decks;
    std::vector<TestMarketLot> lots;
    TestBalanceHistory history;
    // Narrower than the other counters: values above 32767 do not fit.
    std::int16_t loanCounter = 0;
    std::vector<std::string> worksCounter;
};

struct TestSession {
    std::vector<std::int32_t> characters;
    std::vector<std::string> playerNames;
    // std::vector<bool> packs its items as bits and gives proxies instead of bool references, so
    // generic code cannot take the address of an item as it can with the other lists.
    std::vector<bool> isBot;
};

// Copying a saved game copies the card pointers, not the cards: editing a card through the copy
// changes the original too.
struct TestSavedGame {
    bool isAuto = false;
    StateDateTime date;
    std::string gameId;
    std::int32_t currentPlayerIndex = 0;
    std::vector<TestPlayer> players;
    // These may be the same cards that the players' decks and lots hold, so identity has to be
    // kept across the whole saved game and not just within one player.
    std::vector<std::shared_ptr<TestCard>> stocks;
    TestSession session;
};

// Has no equality operator, so tests compare chosen members or the encoded bytes.
struct TestProfile {
    bool tutorialEnabled = true;
    OrderedMap<std::string, std::int32_t> achievementCount;
    std::vector<std::string> achievementDreams;
    // Unsigned, so the upper half of the 32-bit range is valid here and must not come back as
    // negative numbers.
    std::vector<std::uint32_t> achievementCharacters;
    std::int32_t rateUsState = 0;
};

struct TestInner {
    std::int32_t number = 0;
    std::string text;
    // TestAllKinds compares this type in a member, a list and a map; without this operator its own
    // defaulted comparison would be deleted.
    bool operator==(const TestInner&) const = default;
};

// Every member kind once, for the round trip.
struct TestAllKinds {
    bool flag = false;
    std::int16_t small = 0;
    std::int32_t medium = 0;
    std::int64_t large = 0;
    std::uint32_t unsignedNumber = 0;
    // Compared exactly, without a tolerance. A NaN here would make a graph unequal even to itself.
    float real = 0;
    TestCategory category = TestCategory::Dream;
    StateDateTime when;
    std::string text;
    std::string emptyText;
    // The optional members come in pairs, one to stay without a value and one to hold one, so that
    // both states pass through one record.
    std::optional<std::string> nullText;
    std::optional<std::string> someText;
    std::optional<std::int32_t> nullNumber;
    std::optional<std::int32_t> someNumber;
    TestInner inner;
    std::vector<std::int32_t> emptyList;
    std::vector<bool> flags;
    std::vector<float> reals;
    std::vector<std::string> texts;
    // Unlike texts, this list can have nulls among its items, and a null item differs from an
    // empty text.
    std::vector<std::optional<std::string>> sparseTexts;
    std::vector<TestInner> inners;
    std::vector<std::vector<std::int64_t>> nested;
    OrderedMap<std::string, std::int32_t> emptyMap;
    OrderedMap<std::string, std::string> map;
    // A dictionary keyed by number with records as values, where the other two have text keys and
    // simple values.
    OrderedMap<std::int32_t, TestInner> innerByNumber;
    // Compares every member, so a field added to the struct is compared at once. If its
    // StateMember is forgotten, it comes back with its default, and a round trip with another
    // value in it fails.
    bool operator==(const TestAllKinds&) const = default;
};

template <>
struct StateRecordTraits<TestDelayedEvent> {
    static constexpr const char* name = "DelayedEvent";
    // The string is the stored name and need not match the C++ name: give is stored as "_give".
    // Renaming the C++ member leaves the stored name alone, while changing the string changes the
    // format.
    static constexpr auto members = std::make_tuple(
        StateMember("delay", &TestDelayedEvent::delay), StateMember("chance", &TestDelayedEvent::chance),
        StateMember("income", &TestDelayedEvent::income), StateMember("_give", &TestDelayedEvent::give),
        StateMember("_notification", &TestDelayedEvent::notification));
};

template <>
struct StateRecordTraits<TestCardOption> {
    static constexpr const char* name = "CardOption";
    static constexpr auto members =
        std::make_tuple(StateMember("_title", &TestCardOption::title), StateMember("price", &TestCardOption::price),
                        StateMember("delayed", &TestCardOption::delayed));
};

template <>
struct StateRecordTraits<TestCard> {
    // The Derived list below and the Base alias in the traits of TestBasketCard describe one
    // relation from its two ends, so a new subclass needs both entries.
    static constexpr const char* name = "Card";
    using Derived = std::tuple<TestBasketCard>;
    // Whether a stored name starts with an underscore follows no pattern that could be relied on:
    // loanSumMin has none, while loanSumMax is stored as "_loanSumMax". Take the name from this
    // table and do not derive it from the member.
    static constexpr auto members = std::make_tuple(
        StateMember("category", &TestCard::category), StateMember("_id", &TestCard::id_),
        StateMember("image", &TestCard::image), StateMember("_title", &TestCard::title),
        StateMember("_description", &TestCard::description), StateMember("_price", &TestCard::price),
        StateMember("_income", &TestCard::income), StateMember("time", &TestCard::time),
        StateMember("bonusBasket", &TestCard::bonusBasket), StateMember("bonusSalary", &TestCard::bonusSalary),
        StateMember("duration", &TestCard::duration), StateMember("chance", &TestCard::chance),
        StateMember("forAllPlayers", &TestCard::forAllPlayers), StateMember("holy", &TestCard::holy),
        StateMember("canBeSaled", &TestCard::canBeSaled), StateMember("book", &TestCard::book),
        StateMember("options", &TestCard::options), StateMember("reject", &TestCard::reject),
        StateMember("rejectGive", &TestCard::rejectGive), StateMember("reuse", &TestCard::reuse),
        StateMember("_give", &TestCard::give), StateMember("_need", &TestCard::need),
        StateMember("_shield", &TestCard::shield), StateMember("_remove", &TestCard::remove),
        StateMember("delayed", &TestCard::delayed), StateMember("botRate", &TestCard::botRate),
        StateMember("loanSumMin", &TestCard::loanSumMin), StateMember("_loanSumMax", &TestCard::loanSumMax),
        StateMember("loanYearsMin", &TestCard::loanYearsMin), StateMember("loanYearsMax", &TestCard::loanYearsMax),
        StateMember("loanPercent", &TestCard::loanPercent), StateMember("_targets", &TestCard::targets),
        StateMember("shortPosition", &TestCard::shortPosition), StateMember("stockHistory", &TestCard::stockHistory),
        StateMember("stockCount", &TestCard::stockCount), StateMember("costInPoints", &TestCard::costInPoints),
        StateMember("name", &TestCard::name));
};

template <>
struct StateRecordTraits<TestBasketCard> {
    static constexpr const char* name = "BasketCard";
    using Base = TestCard;
    // Empty because the subclass adds no field. The inherited ones are described by the traits
    // that Base names, and listing them here again would describe them twice.
    static constexpr auto members = std::make_tuple();
};

template <>
struct StateRecordTraits<TestBalanceHistory> {
    static constexpr const char* name = "BalanceHistory";
    static constexpr auto members = std::make_tuple(StateMember("money", &TestBalanceHistory::money),
                                                    StateMember("income", &TestBalanceHistory::income),
                                                    StateMember("yearsPassed", &TestBalanceHistory::yearsPassed));
};

template <>
struct StateRecordTraits<TestMarketLot> {
    // The stored record name differs from the C++ type name here, as it does for several of the
    // records below.
    static constexpr const char* name = "SavedMarketLot";
    static constexpr auto members = std::make_tuple(
        StateMember("card", &TestMarketLot::card), StateMember("lifetime", &TestMarketLot::lifetime),
        StateMember("price", &TestMarketLot::price), StateMember("onTransit", &TestMarketLot::onTransit));
};

template <>
struct StateRecordTraits<TestPlayer> {
    static constexpr const char* name = "SavedPlayer";
    // Only the version is stored with a capital first letter; the spelling of each string counts,
    // not a common style.
    static constexpr auto members = std::make_tuple(
        StateMember("SaveVersion", &TestPlayer::saveVersion), StateMember("title", &TestPlayer::title),
        StateMember("avatar", &TestPlayer::avatar), StateMember("isBot", &TestPlayer::isBot),
        StateMember("dicesCache", &TestPlayer::dicesCache), StateMember("money", &TestPlayer::money),
        StateMember("variables", &TestPlayer::variables), StateMember("dream", &TestPlayer::dream),
        StateMember("decks", &TestPlayer::decks), StateMember("lots", &TestPlayer::lots),
        StateMember("history", &TestPlayer::history), StateMember("loanCounter", &TestPlayer::loanCounter),
        StateMember("worksCounter", &TestPlayer::worksCounter));
};

template <>
struct StateRecordTraits<TestSession> {
    static constexpr const char* name = "SavedGameSession";
    // All three names start with a capital, unlike the C++ members they stand for.
    static constexpr auto members = std::make_tuple(StateMember("Characters", &TestSession::characters),
                                                    StateMember("PlayerNames", &TestSession::playerNames),
                                                    StateMember("IsBot", &TestSession::isBot));
};

template <>
struct StateRecordTraits<TestSavedGame> {
    static constexpr const char* name = "SavedGame";
    // isAuto is stored as "auto", a C++ keyword that no member could be called, and session is
    // stored as "gameSession".
    static constexpr auto members =
        std::make_tuple(StateMember("auto", &TestSavedGame::isAuto), StateMember("date", &TestSavedGame::date),
                        StateMember("gameId", &TestSavedGame::gameId),
                        StateMember("currentPlayerIndex", &TestSavedGame::currentPlayerIndex),
                        StateMember("players", &TestSavedGame::players), StateMember("stocks", &TestSavedGame::stocks),
                        StateMember("gameSession", &TestSavedGame::session));
};

template <>
struct StateRecordTraits<TestProfile> {
    // The dot is part of the stored name.
    static constexpr const char* name = "GameSettings.GameSettings";
    static constexpr auto members =
        std::make_tuple(StateMember("TutorialEnabled", &TestProfile::tutorialEnabled),
                        StateMember("AchievementCount", &TestProfile::achievementCount),
                        StateMember("AchievementDreams", &TestProfile::achievementDreams),
                        StateMember("AchievementCharacters", &TestProfile::achievementCharacters),
                        StateMember("RateUsState", &TestProfile::rateUsState));
};

template <>
struct StateRecordTraits<TestInner> {
    static constexpr const char* name = "Inner";
    static constexpr auto members =
        std::make_tuple(StateMember("number", &TestInner::number), StateMember("text", &TestInner::text));
};

template <>
struct StateRecordTraits<TestAllKinds> {
    static constexpr const char* name = "AllKinds";
    // The stored names equal the C++ names in this record, and the entries follow the order of the
    // declarations, which makes a missing one easy to spot.
    static constexpr auto members = std::make_tuple(
        StateMember("flag", &TestAllKinds::flag), StateMember("small", &TestAllKinds::small),
        StateMember("medium", &TestAllKinds::medium), StateMember("large", &TestAllKinds::large),
        StateMember("unsignedNumber", &TestAllKinds::unsignedNumber), StateMember("real", &TestAllKinds::real),
        StateMember("category", &TestAllKinds::category), StateMember("when", &TestAllKinds::when),
        StateMember("text", &TestAllKinds::text), StateMember("emptyText", &TestAllKinds::emptyText),
        StateMember("nullText", &TestAllKinds::nullText), StateMember("someText", &TestAllKinds::someText),
        StateMember("nullNumber", &TestAllKinds::nullNumber), StateMember("someNumber", &TestAllKinds::someNumber),
        StateMember("inner", &TestAllKinds::inner), StateMember("emptyList", &TestAllKinds::emptyList),
        StateMember("flags", &TestAllKinds::flags), StateMember("reals", &TestAllKinds::reals),
        StateMember("texts", &TestAllKinds::texts), StateMember("sparseTexts", &TestAllKinds::sparseTexts),
        StateMember("inners", &TestAllKinds::inners), StateMember("nested", &TestAllKinds::nested),
        StateMember("emptyMap", &TestAllKinds::emptyMap), StateMember("map", &TestAllKinds::map),
        StateMember("innerByNumber", &TestAllKinds::innerByNumber));
};
