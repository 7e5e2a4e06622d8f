// Damaged and hostile streams, each built record by record, must read as a failure with a line that
// says what is wrong, and must do so before the reader allocates for a count it was given.
#include "engine/Debug.h"
#include "utils/statefile/NrbfEncoder.h"
#include "utils/statefile/StateFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace {

// Holds a number, a link to another Probe, a text, a boolean and a date, so one record type can
// carry most of the faults below. The shared pointer lets a stream build chains and cycles.
struct Probe {
    std::int32_t value = 0;
    std::shared_ptr<Probe> next;
    std::string label;
    bool flag = false;
    StateDateTime at;
};

// Holds its two probes by value, so a stream that points both members at one object cannot be
// represented and has to be refused.
struct ProbePair {
    Probe first;
    Probe second;
};

// Lists of a number and of an enumeration, which the file names alike.
enum class Shade { Light, Dark };

struct NumbersAndShades {
    std::vector<std::int32_t> numbers;
    std::vector<Shade> shades;
    std::vector<Shade> moreShades;
};

}  // namespace

template <>
struct StateRecordTraits<Probe> {
    static constexpr const char* name = "Probe";
    // The order here is the order in which ProbeRecord writes the values, and Retyped picks out
    // label by its place, index 2. Reordering these members means changing both.
    static constexpr auto members = std::make_tuple(
        StateMember("value", &Probe::value), StateMember("next", &Probe::next), StateMember("label", &Probe::label),
        StateMember("flag", &Probe::flag), StateMember("at", &Probe::at));
};

template <>
struct StateRecordTraits<ProbePair> {
    static constexpr const char* name = "ProbePair";
    static constexpr auto members =
        std::make_tuple(StateMember("first", &ProbePair::first), StateMember("second", &ProbePair::second));
};

template <>
struct StateRecordTraits<NumbersAndShades> {
    static constexpr const char* name = "NumbersAndShades";
    static constexpr auto members = std::make_tuple(StateMember("numbers", &NumbersAndShades::numbers),
                                                    StateMember("shades", &NumbersAndShades::shades),
                                                    StateMember("moreShades", &NumbersAndShades::moreShades));
};

namespace {

using Ints = std::vector<std::int32_t>;
using Texts = std::vector<std::string>;
using Counts = OrderedMap<std::string, std::int32_t>;
using Records = std::function<void(Nrbf::Encoder&)>;
using Member = std::function<void(Nrbf::Encoder&)>;

// The label of probe 1 also takes the number 2, so the readable streams below rely on library ids
// and object ids not clashing.
constexpr std::int32_t kLibrary = 2;

// Takes ints so that a byte above 127 can be listed as a plain number: 255 becomes the single byte
// 0xFF.
std::string Raw(std::initializer_list<int> bytes) {
    std::string text;
    for (int byte : bytes)
        text.push_back(static_cast<char>(byte));
    return text;
}

// Writes the header, the library, the given records and then the tail, which by default is the
// message end record. A case damages the end of a stream by passing another tail: an empty one
// drops the end record, and a longer one puts extra bytes after the records. The root id and the
// library name can be made wrong in the same way, while the records stay well formed.
std::string Stream(const Records& records, std::string tail = Raw({11}), std::int32_t rootId = 1,
                   const char* library = Nrbf::kLibraryName) {
    Nrbf::Encoder encoder;
    encoder.header(rootId);
    encoder.library(kLibrary, library);
    records(encoder);
    return std::string(encoder.bytes()) + tail;
}

// The default for a probe's next member, which ends a chain.
Member Null() {
    return [](Nrbf::Encoder& e) { e.objectNull(); };
}

Member Reference(std::int32_t id) {
    return [id](Nrbf::Encoder& e) { e.memberReference(id); };
}

// A Probe record, its label object the next id: with its metadata when metadataId is 0, else by
// reference to that earlier record.
struct ProbeRecord {
    // The label is written as object id + 1, so probes in one stream need ids at least two apart.
    std::int32_t id = 1;
    std::int32_t metadataId = 0;
    // Writes whatever stands in the place of the next member: a null, a reference, a whole nested
    // record or something that does not belong there.
    Member next = Null();
    std::string label = "a";
    // Raw bits and not a bool, so that a value such as 2 can reach the stream.
    std::uint64_t flagBits = 0;
    std::uint64_t atBits = 0;
    // Not owned: the layout pointed to must still exist when the record is written. It is used
    // only when metadataId is 0, since classWithId writes no layout.
    const Nrbf::ClassLayout* layout = &StateType<Probe>::layout();

    void operator()(Nrbf::Encoder& e) const {
        // With an id given, only a reference to the earlier class record is written, so that
        // record must already be in the stream unless the case wants the fault.
        if (metadataId == 0)
            e.classWithMembersAndTypes(id, *layout, kLibrary);
        else
            e.classWithId(id, metadataId);
        e.primitive(Nrbf::PrimitiveType::Int32, 7);
        // When next writes a whole record, that record lands here, between this probe's value and
        // its label.
        next(e);
        e.objectString(id + 1, label);
        e.primitive(Nrbf::PrimitiveType::Boolean, flagBits);
        e.primitive(Nrbf::PrimitiveType::DateTime, atBits);
    }
};

// A root list of texts or integers whose items array follows as object 2... of the given record.
Records RootList(const Nrbf::ClassLayout& layout, std::int32_t size, const Records& items) {
    // The layout is captured by reference and has to outlive the returned function; the items
    // function is copied.
    return [&layout, size, items](Nrbf::Encoder& e) {
        e.classWithMembersAndTypes(1, layout, kLibrary);
        // The list points to object 3, so the items function has to write its array under that id.
        e.memberReference(3);
        // The size is given apart from the array's own length, so the two can disagree: a case can
        // claim 5 items over an array of 1.
        e.primitive(Nrbf::PrimitiveType::Int32, static_cast<std::uint32_t>(size));
        e.primitive(Nrbf::PrimitiveType::Int32, 0);
        items(e);
    };
}

// Takes a vector of pairs and not a map, so that a key can be given twice. The pairs get the ids
// 10, 12, 14 and so on, and their keys 11, 13, 15. For {"k", 1}, {"k", 2} the second pair is
// object 12 with key object 13, and the fault is expected at KeyValuePairs[1].
Records RootCounts(std::vector<std::pair<std::string, std::int32_t>> pairs) {
    return [pairs](Nrbf::Encoder& e) {
        const auto& type = StateType<Counts>::pairLayout();
        e.classWithMembersAndTypes(1, StateType<Counts>::layout(), kLibrary);
        e.primitive(Nrbf::PrimitiveType::Int32, 0);
        e.primitive(Nrbf::PrimitiveType::Int32, static_cast<std::uint32_t>(pairs.size()));
        e.memberReference(3);
        e.arraySingleObject(3, static_cast<std::int32_t>(pairs.size()));
        std::int32_t id = 10;
        for (const auto& [key, count] : pairs) {
            // Only the first pair carries the class; the later ones refer back to object 10.
            if (id == 10)
                e.classWithMembersAndTypes(id, type, kLibrary);
            else
                e.classWithId(id, 10);
            e.objectString(id + 1, key);
            e.primitive(Nrbf::PrimitiveType::Int32, static_cast<std::uint32_t>(count));
            id += 2;
        }
    };
}

// Probes of ids 1, 3, 5 ... (their labels take the even ids), count of them, each inline in the one
// before or each referring to the next.
Records ProbeChain(int count, bool inline_) {
    return [count, inline_](Nrbf::Encoder& e) {
        // With a count of 3 the probes are 1, 3 and 5, so last is 5 and that probe keeps its null
        // next.
        const int last = 2 * count - 1;
        // A std::function, because the lambda has to call itself. It is captured by reference,
        // which holds because the whole chain is written before this function returns.
        std::function<void(Nrbf::Encoder&, int)> probe = [&](Nrbf::Encoder& encoder, int id) {
            ProbeRecord record;
            record.id = id;
            // Probe 1 gives the class for the whole chain, so it must come first in the stream.
            record.metadataId = id == 1 ? 0 : 1;
            if (id < last)
                record.next =
                    inline_ ? Member([&, id](Nrbf::Encoder& inner) { probe(inner, id + 2); }) : Reference(id + 2);
            record(encoder);
            // In the referring form the next probe is written after this one is complete, so the
            // stream itself stays flat and only the object graph is deep. The inline form has
            // already written it through record.next.
            if (!inline_ && id < last)
                probe(encoder, id + 2);
        };
        probe(e, 1);
    };
}

// The decoded type is a template argument, so a table of cases needs a runtime value that Reads
// can turn into one.
enum class Root { Probe, Pair, Ints, Texts, Counts };

bool Reads(Root root, const std::string& bytes, const StateFileLimits& limits) {
    switch (root) {
        case Root::Probe:
            return StateFile::DecodeFromBytes<Probe>(bytes, limits).has_value();
        case Root::Pair:
            return StateFile::DecodeFromBytes<ProbePair>(bytes, limits).has_value();
        case Root::Ints:
            return StateFile::DecodeFromBytes<Ints>(bytes, limits).has_value();
        case Root::Texts:
            return StateFile::DecodeFromBytes<Texts>(bytes, limits).has_value();
        case Root::Counts:
            return StateFile::DecodeFromBytes<Counts>(bytes, limits).has_value();
    }
    // Reached only for a value outside the enumeration.
    return false;
}

// Starts from the default limits and changes what the case is about, so a low limit can be written
// inside the table's initializer.
StateFileLimits With(const std::function<void(StateFileLimits&)>& change) {
    StateFileLimits limits;
    change(limits);
    return limits;
}

struct Case {
    const char* name;
    std::string bytes;
    // The text looked for among the error lines, so a case fails if the stream is refused for a
    // different reason.
    const char* logged;
    Root root = Root::Probe;
    StateFileLimits limits = {};
};

// The text member declared as an object: the same bytes follow, but of another member type.
Nrbf::ClassLayout Retyped() {
    Nrbf::ClassLayout layout = StateType<Probe>::layout();
    // Index 2 is label in the traits' member order. Only the declared type changes; the record
    // still writes a string object there.
    layout.memberTypes[2] = {Nrbf::BinaryType::Object, Nrbf::PrimitiveType::None, {}};
    return layout;
}

std::vector<Case> Cases() {
    static const Nrbf::ClassLayout retyped = Retyped();
    // Object 3 points to itself. It takes its class from record 1, so a case has to write a root
    // before it.
    ProbeRecord cycle;
    cycle.id = 3;
    cycle.metadataId = 1;
    cycle.next = Reference(3);
    ProbeRecord selfRoot;
    // The root is decoded into a plain Probe and not into a shared pointer, so a reference back to
    // object 1 has nothing it could share.
    selfRoot.next = Reference(1);
    ProbeRecord dangling;
    dangling.next = Reference(99);
    ProbeRecord unknownMetadata;
    unknownMetadata.metadataId = 7;
    ProbeRecord badUtf8;
    // An overlong two-byte form of the zero character, which UTF-8 forbids.
    badUtf8.label = "\xC0\x80";
    ProbeRecord badFlag;
    badFlag.flagBits = 2;
    ProbeRecord badKind;
    // Sets both of the top two bits, which hold the date's kind, and leaves the rest zero.
    badKind.atBits = std::uint64_t{3} << 62;
    ProbeRecord text;
    text.next = [](Nrbf::Encoder& e) { e.objectString(5, "not a probe"); };
    ProbeRecord primitive;
    primitive.next = [](Nrbf::Encoder& e) { e.memberPrimitiveTyped(Nrbf::PrimitiveType::Int32, 5); };
    ProbeRecord nullRun;
    nullRun.next = [](Nrbf::Encoder& e) { e.nullRun(3); };
    ProbeRecord retypedMember;
    retypedMember.layout = &retyped;
    ProbeRecord refersToThree;
    refersToThree.next = Reference(3);
    // A well-formed probe that relies on record 1 for its class. The copies below take its state
    // as it is here.
    ProbeRecord three;
    three.id = 3;
    three.metadataId = 1;
    ProbeRecord threeToFive = three;
    threeToFive.next = Reference(5);
    ProbeRecord fiveToThree = three;
    fiveToThree.id = 5;
    fiveToThree.next = Reference(3);
    // Written ahead of the root, so it has to carry the class itself, and the root then refers to
    // object 3 for both its metadata and its next member.
    ProbeRecord early;
    early.id = 3;
    ProbeRecord afterIt;
    afterIt.metadataId = 3;
    afterIt.next = Reference(3);

    // Stops just before the label, so that the tail of a case can spell out the label's string
    // record byte by byte, with whatever length it needs.
    auto probeHeader = [](Nrbf::Encoder& e) {
        e.classWithMembersAndTypes(1, StateType<Probe>::layout(), kLibrary);
        e.primitive(Nrbf::PrimitiveType::Int32, 7);
        e.objectNull();
    };
    // The list size is fixed at 2, while the items function chooses the array's length and
    // contents.
    auto texts = [](const Records& items) { return RootList(StateType<Texts>::layout(), 2, items); };

    // Stream runs its records at once, so the bytes are finished when the table is built and the
    // lambdas may capture the locals above by reference.
    return {
        {"no header", Raw({5, 1, 0, 0, 0}), "the serialization header is missing"},
        {"another version", Raw({0, 1, 0, 0, 0, 255, 255, 255, 255, 2, 0, 0, 0, 0, 0, 0, 0, 11}),
         "unknown format version 2.0"},
        {"no message end", Stream(ProbeRecord{}, ""), "the file ends before the message end record"},
        {"bytes after the end", Stream(ProbeRecord{}, Raw({11, 0})), "bytes follow the message end record"},
        {"a method call record", Stream(ProbeRecord{}, Raw({21, 11})), "unexpected record type 21"},
        {"no root", Stream(ProbeRecord{}, Raw({11}), 9), "the root object 9 is missing"},
        {"an undeclared library",
         Stream([](Nrbf::Encoder& e) { e.classWithMembersAndTypes(1, StateType<Probe>::layout(), 5); }),
         "the library 5 of member class Probe is not declared"},
        {"another library", Stream(ProbeRecord{}, Raw({11}), 1, "Other"), "the class Probe comes from another library"},
        {"a member count beyond the file",
         Stream([](Nrbf::Encoder&) {}, Raw({5, 1, 0, 0, 0, 1, 'P', 255, 255, 255, 127})),
         "class P declares 2147483647 members"},
        {"a string longer than allowed", Stream(probeHeader, Raw({6, 9, 0, 0, 0, 255, 255, 255, 255, 7})),
         "a string of 2147483647 bytes"},
        {"a string length of six bytes", Stream(probeHeader, Raw({6, 9, 0, 0, 0, 255, 255, 255, 255, 15})),
         "a malformed string length"},
        {"a string past the end", Stream(probeHeader, Raw({6, 9, 0, 0, 0, 100, 'a'})), "the file ends inside a record"},
        {"not UTF-8", Stream(badUtf8), "a string is not valid UTF-8"},
        {"a boolean of 2", Stream(badFlag), "a boolean is neither 0 nor 1"},
        {"a date of no kind", Stream(badKind), "a value out of range for its type (at at)"},
        {"an object that contains itself", Stream([&](Nrbf::Encoder& e) {
             refersToThree(e);
             cycle(e);
         }),
         "the object 3 contains itself (at next.next)"},
        {"two objects that contain each other", Stream([&](Nrbf::Encoder& e) {
             refersToThree(e);
             // Together with the next record this closes a loop of two: 1 refers to 3, 3 to 5, and
             // 5 back to 3.
             threeToFive(e);
             fiveToThree(e);
         }),
         "the object 3 contains itself (at next)"},
        {"an object before the member that holds it", Stream([&](Nrbf::Encoder& e) {
             // The order is the point here: object 3 is complete before the root that refers to it
             // begins.
             early(e);
             afterIt(e);
         }),
         "the object 3 precedes the member that holds it (at next)"},
        {"a record held by value and shared", Stream(selfRoot), "the object 1 is held by value and shared (at next)"},
        {"a missing object", Stream(dangling), "a reference to the missing object 99 (at next)"},
        {"metadata used before it is given", Stream(unknownMetadata), "class metadata 7 does not precede its use"},
        {"an id beyond the file's size", Stream([](Nrbf::Encoder& e) { e.objectString(1000000, "far"); }),
         "an object id of 1000000"},
        {"an id used twice", Stream([&](Nrbf::Encoder& e) {
             refersToThree(e);
             three(e);
             three(e);
         }),
         "the object id 3 is used twice"},
        {"a member of another type", Stream(retypedMember), "has the member label of another type"},
        {"a text where a record is expected", Stream(text), "a text where a Probe is expected"},
        {"a primitive where a record is expected", Stream(primitive), "a primitive value where an object is expected"},
        {"a null run outside an array", Stream(nullRun), "a null run outside an array"},
        {"records nested deeper than allowed", Stream(ProbeChain(70, true)), "objects are nested deeper than 64"},
        {"references nested deeper than allowed", Stream(ProbeChain(70, false)), "objects are nested deeper than 64"},
        {"one object held by two members", Stream([&](Nrbf::Encoder& e) {
             e.classWithMembersAndTypes(1, StateType<ProbePair>::layout(), kLibrary);
             e.memberReference(3);
             e.memberReference(3);
             // The root is a ProbePair, so record 1 does not describe a Probe and this record must
             // give its own class. It changes the shared local, which works because the entries of
             // a braced list are evaluated in order and the case that needs metadata 1 comes
             // earlier. A later case using three would find it changed.
             three.metadataId = 0;
             three(e);
         }),
         "the object 3 is held by two members", Root::Pair},
        {"a record where a list is expected", Stream(ProbeRecord{}), "a Probe where a System.Collections.Generic.List",
         Root::Ints},
        {"a list longer than its array",
         Stream(RootList(StateType<Ints>::layout(), 5,
                         [](Nrbf::Encoder& e) {
                             e.arraySinglePrimitive(3, 1, Nrbf::PrimitiveType::Int32);
                             e.primitive(Nrbf::PrimitiveType::Int32, 1);
                         })),
         "a list of 5 items in an array of 1", Root::Ints},
        {"a list's items written inside the list", Stream([](Nrbf::Encoder& e) {
             e.classWithMembersAndTypes(1, StateType<Ints>::layout(), kLibrary);
             // Stands where the reference to the array belongs. The item follows it, then the
             // list's size of 1 and its last member, 0.
             e.arraySinglePrimitive(3, 1, Nrbf::PrimitiveType::Int32);
             e.primitive(Nrbf::PrimitiveType::Int32, 1);
             e.primitive(Nrbf::PrimitiveType::Int32, 1);
             e.primitive(Nrbf::PrimitiveType::Int32, 0);
         }),
         "a list's items are written inside the list (at _items)", Root::Ints},
        {"a list of more nulls than the file could make room for",
         Stream(RootList(StateType<Texts>::layout(), 1000000,
                         [](Nrbf::Encoder& e) {
                             e.arraySingleString(3, 1000000);
                             // One short record stands for a million items, so the size of the
                             // file alone puts no bound on what the list would take up in memory.
                             e.nullRun(1000000);
                         })),
         "a list of 1000000 items in the last", Root::Texts},
        {"an array longer than allowed",
         Stream(RootList(StateType<Ints>::layout(), 0,
                         [](Nrbf::Encoder& e) { e.arraySinglePrimitive(3, 2147483647, Nrbf::PrimitiveType::Int32); })),
         "an array of 2147483647 items", Root::Ints},
        {"an array longer than the file",
         Stream(RootList(StateType<Ints>::layout(), 0,
                         [](Nrbf::Encoder& e) { e.arraySinglePrimitive(3, 1000, Nrbf::PrimitiveType::Int32); })),
         "the file ends inside a record", Root::Ints},
        {"an array of another item type",
         Stream(RootList(StateType<Ints>::layout(), 0,
                         [](Nrbf::Encoder& e) { e.arraySinglePrimitive(3, 0, Nrbf::PrimitiveType::Int64); })),
         "a primitive array of another item type (at _items)", Root::Ints},
        {"a null run past its array", Stream(texts([](Nrbf::Encoder& e) {
             e.arraySingleString(3, 2);
             e.nullRun(5);
         })),
         "a null run passes the end of its array", Root::Texts},
        {"more values than allowed", Stream(texts([](Nrbf::Encoder& e) {
             e.arraySingleString(3, 1000);
             // A thousand nulls against a limit of 10: nulls from a run have to count as values
             // too.
             e.nullRun(1000);
         })),
         "more than 10 values", Root::Texts, With([](StateFileLimits& l) { l.maxElements = 10; })},
        {"more objects than allowed", Stream(ProbeRecord{}), "more than 1 objects", Root::Probe,
         With([](StateFileLimits& l) { l.maxObjects = 1; })},
        {"more text than allowed", Stream(texts([](Nrbf::Encoder& e) {
             e.arraySingleString(3, 2);
             e.objectString(4, std::string(60, 'x'));
             // The text is 60 bytes and is written once but held twice. That makes 120 against the
             // limit of 100, so the second holding has to count although it adds no text to the
             // file.
             e.memberReference(4);
         })),
         "texts add up to more than 100 bytes", Root::Texts, With([](StateFileLimits& l) { l.maxTextBytes = 100; })},
        {"a file larger than allowed", Stream(ProbeRecord{}), "the file is larger than 10 bytes", Root::Probe,
         With([](StateFileLimits& l) { l.maxFileBytes = 10; })},
        {"a key given twice", Stream(RootCounts({{"k", 1}, {"k", 2}})), "a key given twice (at KeyValuePairs[1])",
         Root::Counts},
        {"more pairs than allowed", Stream(RootCounts({{"a", 1}, {"b", 2}})), "a dictionary of 2 pairs", Root::Counts,
         With([](StateFileLimits& l) { l.maxDictionaryEntries = 1; })},
    };
}

}  // namespace

// Builds well-formed streams with the same helpers, so that a refusal in the table can be put down
// to the case's change and not to a broken helper. The chains of 60 lie just under the nesting
// limit of 64, which the chains of 70 in the table exceed.
TEST(StateFileHostileInput, TheStreamsTheCasesChangeAreReadable) {
    ProbeRecord next;
    next.id = 3;
    next.metadataId = 1;
    ProbeRecord first;
    first.next = Reference(3);
    std::optional<Probe> probe = StateFile::DecodeFromBytes<Probe>(Stream([&](Nrbf::Encoder& e) {
        first(e);
        next(e);
    }));
    ASSERT_TRUE(probe);
    ASSERT_TRUE(probe->next);
    EXPECT_EQ(probe->next->label, "a");
    EXPECT_TRUE(StateFile::DecodeFromBytes<Probe>(Stream(ProbeChain(60, true))));
    EXPECT_TRUE(StateFile::DecodeFromBytes<Probe>(Stream(ProbeChain(60, false))));
    EXPECT_EQ(StateFile::DecodeFromBytes<Counts>(Stream(RootCounts({{"a", 1}, {"b", 2}}))),
              (Counts{{"a", 1}, {"b", 2}}));
}

// A thread's first read has a reader of its own with empty tables: a fault's path is built from them.
TEST(StateFileHostileInput, AFaultOnAThreadsFirstReadSaysWhereItIs) {
    ProbeRecord dangling;
    dangling.next = Reference(99);
    const std::string bytes = Stream(dangling);
    std::vector<Debug::Line> lines;
    // A new thread has made no read before this one, whatever tests ran earlier. The lines are
    // copied out before the capture ends, and they are looked at only after the join.
    std::thread([&] {
        Debug::Capture capture;
        EXPECT_FALSE(StateFile::DecodeFromBytes<Probe>(bytes));
        lines = capture.lines();
    }).join();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().text.find("a reference to the missing object 99 (at next)"), std::string::npos)
        << lines.back().text;
}

// Another writer may give the class of a list once for the lists of two types this build tells apart.
TEST(StateFileHostileInput, OneClassRecordReadsAsEveryTypeOfThisBuildThatBearsItsName) {
    std::optional<NumbersAndShades> read = StateFile::DecodeFromBytes<NumbersAndShades>(Stream([](Nrbf::Encoder& e) {
        e.classWithMembersAndTypes(1, StateType<NumbersAndShades>::layout(), kLibrary);
        e.memberReference(3);
        e.memberReference(4);
        e.memberReference(5);
        // The items of the three lists in order. Shades travel as their numbers, so {1} reads as
        // Dark and {0, 1} as Light, Dark.
        const std::vector<std::vector<std::uint32_t>> lists = {{7, 8}, {1}, {0, 1}};
        for (std::int32_t list = 0; list < 3; ++list) {
            // Object 3, the list of integers, gives the class in full. Objects 4 and 5 are read as
            // lists of Shade, yet they only refer back to it.
            if (list == 0)
                e.classWithMembersAndTypes(3, StateType<Ints>::layout(), kLibrary);
            else
                e.classWithId(3 + list, 3);
            // The lists 3, 4 and 5 point to the arrays 6, 7 and 8, which are written after all
            // three lists.
            e.memberReference(6 + list);
            e.primitive(Nrbf::PrimitiveType::Int32, static_cast<std::uint32_t>(lists[list].size()));
            e.primitive(Nrbf::PrimitiveType::Int32, 0);
        }
        for (std::int32_t list = 0; list < 3; ++list) {
            e.arraySinglePrimitive(6 + list, static_cast<std::int32_t>(lists[list].size()), Nrbf::PrimitiveType::Int32);
            for (std::uint32_t item : lists[list])
                e.primitive(Nrbf::PrimitiveType::Int32, item);
        }
    }));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->numbers, (std::vector<std::int32_t>{7, 8}));
    EXPECT_EQ(read->shades, std::vector<Shade>{Shade::Dark});
    EXPECT_EQ(read->moreShades, (std::vector<Shade>{Shade::Light, Shade::Dark}));
}

TEST(StateFileHostileInput, EachFaultIsAReadFailureThatSaysWhatIsWrong) {
    for (const Case& test : Cases()) {
        // A new capture for each case, so a line logged by one case cannot satisfy the next. The
        // checks are EXPECT and not ASSERT, so one failing case does not hide those after it.
        Debug::Capture capture;
        EXPECT_FALSE(Reads(test.root, test.bytes, test.limits)) << test.name;
        EXPECT_TRUE(capture.containsAt(Debug::Level::Error, test.logged))
            << test.name << ": " << (capture.lines().empty() ? "nothing logged" : capture.lines().back().text);
    }
}
