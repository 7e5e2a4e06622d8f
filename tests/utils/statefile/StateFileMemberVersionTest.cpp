// Saves outlive the game's updates: a record is read member by member by name, so a file of an
// older build (a member missing) or a newer one (a member more, or in another place) still reads,
// while a member whose type changed is a read failure.
#include "engine/Debug.h"
#include "utils/statefile/StateFile.h"

#include <gtest/gtest.h>

namespace {

// Three builds of one record class, all named "Versioned" in the file.
struct Older {
    std::int32_t count = 0;
    std::string label;
};

struct Current {
    std::int32_t count = 0;
    std::string label;
    // Added in this build, at the end; its default is what an older file reads as.
    std::vector<std::string> tags = {"default"};
    bool flag = true;
};

// A member this build does not know, and the members in another order.
struct Newer {
    std::string label;
    std::int32_t count = 0;
    bool flag = true;
    std::vector<std::string> tags;
    std::int64_t extra = 0;
};

// The member count was widened to 64 bits.
struct Retyped {
    std::int64_t count = 0;
};

struct Holder {
    std::vector<Current> items;
};

struct OlderHolder {
    std::vector<Older> items;
};

}  // namespace

template <>
struct StateRecordTraits<Older> {
    static constexpr const char* name = "Versioned";
    static constexpr auto members =
        std::make_tuple(StateMember("count", &Older::count), StateMember("label", &Older::label));
};

template <>
struct StateRecordTraits<Current> {
    static constexpr const char* name = "Versioned";
    static constexpr auto members =
        std::make_tuple(StateMember("count", &Current::count), StateMember("label", &Current::label),
                        StateMember("tags", &Current::tags), StateMember("flag", &Current::flag));
};

template <>
struct StateRecordTraits<Newer> {
    static constexpr const char* name = "Versioned";
    static constexpr auto members = std::make_tuple(
        StateMember("label", &Newer::label), StateMember("count", &Newer::count), StateMember("flag", &Newer::flag),
        StateMember("tags", &Newer::tags), StateMember("extra", &Newer::extra));
};

template <>
struct StateRecordTraits<Retyped> {
    static constexpr const char* name = "Versioned";
    static constexpr auto members = std::make_tuple(StateMember("count", &Retyped::count));
};

// The list classes are named after their item's class, so both holders write the same list class.
template <>
struct StateRecordTraits<Holder> {
    static constexpr const char* name = "Holder";
    static constexpr auto members = std::make_tuple(StateMember("items", &Holder::items));
};

template <>
struct StateRecordTraits<OlderHolder> {
    static constexpr const char* name = "Holder";
    static constexpr auto members = std::make_tuple(StateMember("items", &OlderHolder::items));
};

namespace {

TEST(StateFileMemberVersion, AnOlderFileReadsWithTheNewMembersAtTheirDefaults) {
    const std::string bytes = *StateFile::EncodeToBytes(OlderHolder{{{3, "a"}, {4, "b"}}});
    const std::optional<Holder> read = StateFile::DecodeFromBytes<Holder>(bytes);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->items.size(), 2u);
    EXPECT_EQ(read->items[1].count, 4);
    EXPECT_EQ(read->items[1].label, "b");
    EXPECT_EQ(read->items[0].tags, (std::vector<std::string>{"default"}));
    EXPECT_TRUE(read->items[0].flag);
}

TEST(StateFileMemberVersion, ANewerFileReadsByNameAndSkipsWhatThisBuildLacksWithOneLine) {
    Newer first;
    first.label = "x";
    first.count = 9;
    first.flag = false;
    first.tags = {"t"};
    first.extra = 77;
    std::vector<Newer> written = {first, first};
    const std::string bytes = *StateFile::EncodeToBytes(written);
    Debug::Capture capture;
    const std::optional<std::vector<Current>> read = StateFile::DecodeFromBytes<std::vector<Current>>(bytes);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[1].count, 9);
    EXPECT_EQ((*read)[1].label, "x");
    EXPECT_FALSE((*read)[1].flag);
    EXPECT_EQ((*read)[1].tags, (std::vector<std::string>{"t"}));
    // Once for the class, not once for each object of it.
    EXPECT_EQ(capture.count("Versioned.extra is not in this build; skipped"), 1);
}

TEST(StateFileMemberVersion, AMemberOfAnotherTypeIsAReadFailure) {
    const std::string bytes = *StateFile::EncodeToBytes(std::vector<Retyped>{{5}});
    Debug::Capture capture;
    EXPECT_FALSE(StateFile::DecodeFromBytes<std::vector<Current>>(bytes));
    EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "the member count of another type"));
}

TEST(StateFileMemberVersion, AFileReadAndWrittenAgainByThisBuildHasThisBuildsMembers) {
    const std::string bytes = *StateFile::EncodeToBytes(OlderHolder{{{3, "a"}}});
    const std::optional<Holder> read = StateFile::DecodeFromBytes<Holder>(bytes);
    ASSERT_TRUE(read);
    const std::string again = *StateFile::EncodeToBytes(*read);
    EXPECT_EQ(again, *StateFile::EncodeToBytes(Holder{{{3, "a", {"default"}, true}}}));
}

}  // namespace
