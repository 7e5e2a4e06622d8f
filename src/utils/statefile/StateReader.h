#pragma once

#include "utils/statefile/NrbfDocument.h"
#include "utils/statefile/StateFileLimits.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Binds a parsed stream to the game's types, checking that every object is what the member holding
// it expects. An object held by value belongs to exactly one member; a shared object is made once and
// handed to every shared pointer that refers to it; an object that contains itself is refused. The
// first fault stops the read; error() says what it was and where in the graph.
//
// A record class is bound member by member by name, so that saves outlive the game's updates: a
// member the file lacks keeps the record's default, a member this build lacks is skipped (logged
// once per class), and a member of another type is a fault. Lists and dictionaries must match exactly.
class StateReader {
public:
    // The object made for a shared object, under the type it was first asked for.
    struct SharedSlot {
        std::shared_ptr<void> object;
        const void* type = nullptr;
    };

    // source names the file in the log line of a skipped member.
    StateReader(const Nrbf::Document& document, const StateFileLimits& limits, std::string source = "in memory");

    const Nrbf::Document& document() const { return document_; }
    const StateFileLimits& limits() const { return limits_; }

    // The object a member holding it by value refers to, claimed for that member. Null, a missing
    // object and an object another member holds are failures (nullptr).
    const Nrbf::Object* claim(const Nrbf::Value& value);
    // The slot of the shared object a non-null value refers to: empty when it is met for the first
    // time (the caller makes the object, reads into it and then fills the slot). An object met again
    // before its slot is filled contains itself, which is a failure.
    SharedSlot* shared(const Nrbf::Value& value, const void* type, const Nrbf::Object*& object);

    bool primitive(const Nrbf::Value& value, Nrbf::PrimitiveType expected, std::uint64_t& bits) {
        if (value.kind != Nrbf::Value::Kind::Primitive || value.primitiveType != expected)
            return failPrimitive(expected);
        bits = value.bits;
        return true;
    }
    // A text member; a null one leaves out empty.
    bool text(const Nrbf::Value& value, std::optional<std::string>& out);
    // The same as a view into the file's bytes; null for a null.
    bool text(const Nrbf::Value& value, std::optional<std::string_view>& out);
    // How the members of the object's class in the file bind to those of expected.
    struct Binding {
        // The file's class is this build's: the values come in the order of its members.
        bool inOrder = false;
        // Otherwise for each member of expected, the index of its value in the object, or kAbsent
        // when the file's class lacks it.
        std::vector<std::int32_t> members;
    };
    static constexpr std::int32_t kAbsent = -1;
    // nullptr on a fault.
    const Binding* bindClass(const Nrbf::Object& object, const Nrbf::ClassLayout& expected);
    // The member values of a class object in the file's order, gathered in room of the current
    // depth that stays valid while objects nested deeper are read: for a class bound out of order.
    std::span<const Nrbf::Value> values(const Nrbf::Object& object);
    // A system class (list, dictionary, pair), whose layout must be this build's exactly.
    bool checkClass(const Nrbf::Object& object, const Nrbf::ClassLayout& expected);
    bool checkArray(const Nrbf::Object& object, Nrbf::ObjectKind kind, Nrbf::PrimitiveType elementType);

    // Around the reading of each object: false (and no leave due) when objects would nest deeper
    // than the limit.
    bool enter();
    void leave() { --depth_; }

    bool fail(std::string what);
    // On the way out of a failed read: where it happened, innermost first.
    bool failIn(std::string_view member);
    bool failAt(std::size_t index);
    std::string error() const;

private:
    // The object a reference names; inline for the common case of a present object.
    const Nrbf::Object* referenced(const Nrbf::Value& value, std::string_view expected) {
        if (value.kind == Nrbf::Value::Kind::Reference)
            if (const Nrbf::Object* object = document_.find(value.idOrCount))
                return object;
        return failReference(value, expected);
    }
    const Nrbf::Object* failReference(const Nrbf::Value& value, std::string_view expected);
    bool failPrimitive(Nrbf::PrimitiveType expected);
    std::size_t index(const Nrbf::Object& object) const {
        return static_cast<std::size_t>(&object - document_.objects.data());
    }

    const Nrbf::Document& document_;
    const StateFileLimits& limits_;
    // By object index: kFree, kClaimed, or kShared plus the index of the object's slot in shared_.
    // A file holds few shared objects among many, so only those get a slot.
    static constexpr std::uint32_t kFree = 0;
    static constexpr std::uint32_t kClaimed = 1;
    static constexpr std::uint32_t kShared = 2;
    std::vector<std::uint32_t> uses_;
    // A deque, so that a slot handed out stays in place while the objects inside it are read.
    std::deque<SharedSlot> shared_;
    // By depth, the values of the object bound out of order there.
    std::deque<std::vector<Nrbf::Value>> values_;
    // The file's class layouts already compared with this build's, once per pair.
    struct LayoutPair {
        const Nrbf::ClassLayout* found;
        const Nrbf::ClassLayout* expected;
        bool operator==(const LayoutPair&) const = default;
    };
    struct LayoutPairHash {
        std::size_t operator()(const LayoutPair& pair) const;
    };
    std::unordered_map<LayoutPair, Binding, LayoutPairHash> bound_;
    // The last bindings found, by a small hash of the pair: a file repeats a few classes many times.
    struct RecentBinding {
        LayoutPair pair{nullptr, nullptr};
        const Binding* binding = nullptr;
    };
    std::array<RecentBinding, 32> recent_{};
    bool compareLayouts(const Nrbf::ClassLayout& found, const Nrbf::ClassLayout& expected, Binding& binding);
    std::string source_;
    int depth_ = 0;
    std::size_t textBytes_ = 0;
    std::string error_;
    std::vector<std::string> path_;
};
