// The writer counts what its reader counts, without reading the stream back: it refuses exactly
// the graphs its reader would refuse, at and just past each limit, and for the other reasons a
// reader refuses a stream.
#include "StateTestSamples.h"

#include "engine/Debug.h"
#include "utils/statefile/StateFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// A record that may hold itself through another.
struct TestLink {
    std::int32_t number = 0;
    // A shared pointer lets a link point back to itself or to an earlier link. Such a ring keeps
    // its own counts above zero, so whoever builds one has to cut it by hand or it is never freed.
    std::shared_ptr<TestLink> next;
};

// Two pointers of different static types, which can both own one and the same TestBasketCard.
struct TestBaskets {
    std::shared_ptr<TestCard> card;
    std::shared_ptr<TestBasketCard> basket;
};

}  // namespace

// A specialisation cannot be declared inside the unnamed namespace, because the template belongs
// to the global one. That is why the namespace is closed before this block and opened again after
// it.
template <>
struct StateRecordTraits<TestLink> {
    static constexpr const char* name = "Link";
    static constexpr auto members =
        std::make_tuple(StateMember("number", &TestLink::number), StateMember("next", &TestLink::next));
};

template <>
struct StateRecordTraits<TestBaskets> {
    static constexpr const char* name = "Baskets";
    static constexpr auto members =
        std::make_tuple(StateMember("card", &TestBaskets::card), StateMember("basket", &TestBaskets::basket));
};

namespace {

struct Limit {
    const char* name;
    // A setter instead of a pointer to member, because the limits do not share one type: maxDepth
    // is an int and has to be cast.
    std::function<void(StateFileLimits&, std::size_t)> set;
};

const Limit kLimits[] = {
    {"maxFileBytes", [](StateFileLimits& limits, std::size_t value) { limits.maxFileBytes = value; }},
    {"maxDepth", [](StateFileLimits& limits, std::size_t value) { limits.maxDepth = static_cast<int>(value); }},
    {"maxObjects", [](StateFileLimits& limits, std::size_t value) { limits.maxObjects = value; }},
    {"maxStringBytes", [](StateFileLimits& limits, std::size_t value) { limits.maxStringBytes = value; }},
    {"maxArrayLength", [](StateFileLimits& limits, std::size_t value) { limits.maxArrayLength = value; }},
    {"maxElements", [](StateFileLimits& limits, std::size_t value) { limits.maxElements = value; }},
    {"maxDictionaryEntries", [](StateFileLimits& limits, std::size_t value) { limits.maxDictionaryEntries = value; }},
    {"maxTextBytes", [](StateFileLimits& limits, std::size_t value) { limits.maxTextBytes = value; }},
};

// Every other limit keeps its default, so a refusal that comes and goes with the value is due to
// this limit.
StateFileLimits With(const Limit& limit, std::size_t value) {
    StateFileLimits limits;
    limit.set(limits, value);
    return limits;
}

// The lowest value of the limit at which the reader takes the bytes: it takes them at every higher one.
template <typename T>
std::size_t LeastTaken(const std::string& bytes, const Limit& limit) {
    // The search keeps one rule: the reader refuses at refused and takes at taken. The two checks
    // below establish it before the loop starts.
    std::size_t refused = 0;
    // Two to the 30th is meant to be more than any graph here needs, and it still fits the int
    // that maxDepth is cast to.
    std::size_t taken = std::size_t{1} << 30;
    EXPECT_TRUE(StateFile::DecodeFromBytes<T>(bytes, With(limit, taken))) << limit.name;
    // Zero itself may be taken, and then there is no refused value to search from. The caller
    // treats a result of 0 as a limit that does not bind.
    if (StateFile::DecodeFromBytes<T>(bytes, With(limit, 0)))
        return 0;
    // Each round halves the gap, so 30 rounds bring it from two to the 30th down to 1, where taken
    // is the least value accepted. With refused 2 and taken 4, the middle is 3: if the reader
    // takes it, taken becomes 3 and the loop ends; if not, refused becomes 3 and the answer is 4.
    while (taken - refused > 1) {
        // The conditional below yields one of the two variables itself, not its value, and the
        // middle is assigned to that one.
        const std::size_t middle = refused + (taken - refused) / 2;
        (StateFile::DecodeFromBytes<T>(bytes, With(limit, middle)) ? taken : refused) = middle;
    }
    return taken;
}

template <typename T>
void ExpectTheWriterRefusesWhatTheReaderRefuses(const char* graphName, const T& graph) {
    // This encoding applies none of the reader's limits, so it gives the bytes from which each
    // limit's threshold can be measured.
    const std::string bytes = *StateFile::EncodeToBytes(graph);
    Debug::Capture capture;
    for (const Limit& limit : kLimits) {
        const std::size_t least = LeastTaken<T>(bytes, limit);
        // Every graph here holds something of each kind, so that each limit binds.
        ASSERT_GT(least, 0u) << graphName << ", " << limit.name;
        // At the threshold the bytes must equal the unlimited ones: the limits decide whether a
        // graph is written, not how.
        EXPECT_EQ(StateFile::EncodeWithin(graph, With(limit, least)), bytes) << graphName << " at " << limit.name;
        // Drops the messages of the decoding trials and of earlier limits, so that the check below
        // sees just this refusal.
        capture.clear();
        // The assertion above keeps least over 0; otherwise the unsigned subtraction would wrap
        // round to a huge limit.
        EXPECT_FALSE(StateFile::EncodeWithin(graph, With(limit, least - 1))) << graphName << " past " << limit.name;
        EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "its reader")) << graphName << " past " << limit.name;
    }
}

TEST(StateFileWriterLimits, AtEachLimitOfItsReaderTheWriterWritesAndJustPastItRefusesAsTheReaderDoes) {
    TestAllKinds allKinds = MakeTestAllKinds();
    ExpectTheWriterRefusesWhatTheReaderRefuses("every kind of member", allKinds);
    // Saved games share their cards and nest lists in lists.
    std::vector<TestSavedGame> saves = MakeTestSavedGames(2, 2, 6);
    // Makes sure that a dictionary of numbers with at least one pair is among what the saved games
    // hold.
    saves.front().players.front().variables.insert_or_assign("v", 1);
    ExpectTheWriterRefusesWhatTheReaderRefuses("saved games", saves);
    TestProfile profile = MakeTestProfile();
    ExpectTheWriterRefusesWhatTheReaderRefuses("a profile", profile);
}

struct Verdicts {
    bool readerTakes;
    bool writerTakes;
};

template <typename T>
Verdicts VerdictsOn(const T& graph) {
    // Encoding without the reader's limits succeeds even for the graphs that a reader refuses,
    // which is what gives the reader something to judge.
    const std::optional<std::string> bytes = StateFile::EncodeToBytes(graph);
    EXPECT_TRUE(bytes);
    // The && guards the dereference: without bytes the reader's verdict is false, and the
    // expectation above has already failed.
    return {bytes && StateFile::DecodeFromBytes<T>(*bytes),
            StateFile::EncodeWithin(graph, StateFileLimits{}).has_value()};
}

TEST(StateFileWriterLimits, WhatElseTheReaderRefusesOfAGraphTheWriterRefusesToo) {
    struct Case {
        const char* name;
        // The graph is built and judged when the function is called, not when the table is filled,
        // so its messages fall within the capture of its own case.
        std::function<Verdicts()> verdicts;
        const char* logged;
    };
    const Case cases[] = {
        {"a text that is not UTF-8",
         [] {
             TestAllKinds graph = MakeTestAllKinds();
             // The byte 0xFF occurs nowhere in valid UTF-8.
             graph.text = "ok\xFF";
             return VerdictsOn(graph);
         },
         "not valid UTF-8"},
        {"a list of more nulls than bytes after it",
         [] {
             TestAllKinds graph = MakeTestAllKinds();
             graph.sparseTexts.assign(30'000, std::nullopt);
             return VerdictsOn(graph);
         },
         "a list of 30000 items in the last"},
        {"an object that holds itself",
         [] {
             TestLink root;
             root.next = std::make_shared<TestLink>();
             // The object that root holds now owns itself, while root stands outside the ring.
             root.next->next = root.next;
             const Verdicts verdicts = VerdictsOn(root);
             // Cuts the ring once both verdicts are in, so that the object is freed together with
             // root.
             root.next->next.reset();
             return verdicts;
         },
         "contains itself"},
        {"two objects that hold each other",
         [] {
             TestLink root;
             root.next = std::make_shared<TestLink>();
             root.next->next = std::make_shared<TestLink>();
             // The second object points back to the first, a ring of two that a check for direct
             // self-reference alone would not find.
             root.next->next->next = root.next;
             const Verdicts verdicts = VerdictsOn(root);
             // Clearing one pointer of the ring is enough: the first object then goes with root,
             // and the second with the first.
             root.next->next->next.reset();
             return verdicts;
         },
         "contains itself"},
    };
    for (const Case& test : cases) {
        Debug::Capture capture;
        const Verdicts verdicts = test.verdicts();
        EXPECT_FALSE(verdicts.readerTakes) << test.name;
        EXPECT_FALSE(verdicts.writerTakes) << test.name;
        EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "its reader would refuse it: ")) << test.name;
        EXPECT_TRUE(capture.containsAt(Debug::Level::Error, test.logged)) << test.name;
    }
}

// Shared by two types of pointer, an object is written once for each, and so read back: its
// reader refuses one object shared under two types.
TEST(StateFileWriterLimits, AnObjectSharedUnderItsOwnAndItsBaseTypeIsWrittenAsTwoThatReadBack) {
    TestBaskets graph;
    graph.basket = std::make_shared<TestBasketCard>();
    // Both pointers share ownership of one object, the first through its base class. The object is
    // the same, but the pointer types differ.
    graph.card = graph.basket;
    const Verdicts verdicts = VerdictsOn(graph);
    EXPECT_TRUE(verdicts.readerTakes);
    EXPECT_TRUE(verdicts.writerTakes);
}

}  // namespace
