#pragma once

#include "utils/statefile/NrbfParser.h"
#include "utils/statefile/StateFileLimits.h"
#include "utils/statefile/StateGraphCycles.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Binds a stream to the game's types in one pass, front to back, checking that every object is
// what the member holding it expects. A member refers to its object, whose record follows later in
// the stream (or is written in the member's place): the member leaves where the object goes, and
// the object is read there when its record comes. An object held by value belongs to exactly one
// member; a shared object is made once, when its record comes, and handed to every shared pointer
// that refers to it once the whole stream is read; an object that contains itself is refused. An
// object's record must follow the first member that refers to it, as every writer of the format
// puts it. The first fault stops the read; error() says what it was and where in the graph.
//
// A record class is bound member by member by name, so that saves outlive the game's updates: a
// member the file lacks keeps the record's default, a member this build lacks is skipped (logged
// once per class), and a member of another type is a fault. Lists and dictionaries must match exactly.
class StateReader {
public:
    // Reads the rest of an object record into out; count is what its holder said of it (the item
    // count of a list's array).
    using ObjectRead = bool (*)(StateReader&, void* out, const Nrbf::ObjectStart&, std::int32_t count);
    // Hands a shared object to the shared pointer at out.
    using SharedAssign = void (*)(void* out, const std::shared_ptr<void>& object);

    // Reads a whole stream, its root object into root; source names the file in the log line of a
    // skipped member. A reader may read one stream after another: its tables keep the room they
    // grew to.
    bool read(std::string_view bytes, const StateFileLimits& limits, std::string_view source, void* root,
              ObjectRead readRoot);

    Nrbf::Parser& parser() { return parser_; }
    const StateFileLimits& limits() const { return *limits_; }

    // An object held by value, read into out by read: now when it is written in the value's place,
    // else when its record comes.
    bool held(const Nrbf::Value& value, void* out, ObjectRead read, std::int32_t count = 0) {
        // Nearly always a reference to an object that follows.
        if (value.kind == Nrbf::Value::Kind::Reference) {
            std::uint32_t& objectUse = use(value.idOrCount);
            if (objectUse != kFree)
                return failUse(value.idOrCount, objectUse, false);
            objectUse = kWaitingTag | defer(value.idOrCount, out, read, count);
            return true;
        }
        return heldHere(value, out, read, count);
    }
    // A shared object: tag tells apart the types it may be asked for under; make reads it when its
    // record comes, its out being the object's slot; assign hands it to out once the stream is read.
    bool shared(const Nrbf::Value& value, void* out, SharedAssign assign, const void* tag, ObjectRead make);
    // For make, around the reading of the object made for the slot.
    class Making {
    public:
        Making(StateReader& reader, void* slot, std::shared_ptr<void> object);
        ~Making();
        Making(const Making&) = delete;
        Making& operator=(const Making&) = delete;

    private:
        StateReader& reader_;
        void* slot_;
        std::uint32_t outerOwner_;
    };

    bool primitive(const Nrbf::Value& value, Nrbf::PrimitiveType expected, std::uint64_t& bits) {
        if (value.kind != Nrbf::Value::Kind::Primitive || value.primitiveType != expected)
            return failPrimitive(expected);
        bits = value.bits;
        return true;
    }
    // A text member as a view into the stream; null for a null.
    bool text(const Nrbf::Value& value, std::optional<std::string_view>& out) {
        if (value.kind != Nrbf::Value::Kind::Text) {
            if (value.kind != Nrbf::Value::Kind::Null)
                return failText(value);
            out.reset();
            return true;
        }
        const std::string_view bytes = parser_.text(value);
        textBytes_ += bytes.size();
        if (textBytes_ > limits_->maxTextBytes)
            return failTextBytes();
        out.emplace(bytes);
        return true;
    }

    // How the members of a class in the file bind to those of expected.
    struct Binding {
        // The file's class is this build's: the values come in the order of its members.
        bool inOrder = false;
        // Otherwise for each member of the file's class, the index of expected's member it fills, or
        // kSkipped when this build lacks it.
        std::vector<std::int32_t> members;
    };
    static constexpr std::int32_t kSkipped = -1;
    // The class of a class record, its header read; expected names the class wanted, for the
    // failure of a record that is no class record.
    struct FoundClass {
        const Nrbf::ClassLayout* layout = nullptr;
        std::uint32_t index = 0;
    };
    bool classHeader(const Nrbf::ObjectStart& start, const Nrbf::ClassLayout& expected, FoundClass& found) {
        if (!Nrbf::Parser::IsClassRecord(start.recordType))
            return failClass(start, expected);
        found.layout = parser_.classHeader(start, found.index);
        return found.layout != nullptr;
    }
    // How the class found binds to expected; nullptr on a fault. A file's class is bound to one
    // class of this build nearly always, and that binding is found at once.
    const Binding* bind(const FoundClass& found, const Nrbf::ClassLayout& expected) {
        if (found.index < bound_.size()) {
            const Bound& first = bound_[found.index];
            if (first.expected == &expected)
                return first.binding.get();
        }
        return bindAgain(found, expected);
    }
    // The same for a system class (list, dictionary, pair), whose layout must be this build's exactly.
    bool checkClass(const Nrbf::ObjectStart& start, const Nrbf::ClassLayout& expected);
    // The rest of an array record's header, which must be of kind (and elementType).
    bool checkArray(const Nrbf::ObjectStart& start, Nrbf::RecordType kind, Nrbf::PrimitiveType elementType,
                    Nrbf::ArrayHeader& array) {
        if (start.recordType != static_cast<std::uint8_t>(kind))
            return failArray(start, kind);
        if (!parser_.arrayHeader(start, array))
            return false;
        return array.elementType == elementType || fail("a primitive array of another item type");
    }
    // Reads and drops a member value this build has no member for, or an item no list holds.
    bool skip(const Nrbf::MemberType& type);
    bool skip(const Nrbf::Value& value) { return parser_.skip(value, depth_); }

    // Around the reading of each object: false (and no leave due) when objects would nest deeper
    // than the limit.
    bool enter() { return depth_ < limits_->maxDepth ? (++depth_, true) : failDepth(); }
    void leave() { --depth_; }

    // Where in the graph the reading is, for the failures and for the objects referred to from
    // there: one step, a member name or an item index, until the guard goes. The step moves on to
    // the next member or item without a guard of its own, which keeps a member's read short.
    class At {
    public:
        [[gnu::always_inline]] explicit At(StateReader& reader) : reader_(reader), step_(reader.pushStep()) {}
        At(StateReader& reader, const char* member) : At(reader) { to(member); }
        ~At() { --reader_.steps_; }
        At(const At&) = delete;
        At& operator=(const At&) = delete;

        void to(const char* member) { reader_.path_[step_] = {member, -1}; }
        void to(std::size_t index) { reader_.path_[step_] = {nullptr, static_cast<std::int64_t>(index)}; }

    private:
        StateReader& reader_;
        std::size_t step_;
    };

    bool fail(std::string what);
    // A primitive value whose bits name no value of its type.
    bool failOutOfRange();
    std::string error() const;

private:
    struct Step {
        const char* member;
        std::int64_t index;
    };
    static constexpr std::uint32_t kNone = UINT32_MAX;
    // An object referred to and not read yet, or being read.
    struct Deferred {
        void* out;
        ObjectRead read;
        std::int32_t count;
        std::int32_t id;
        // The deferred object that referred to it, and the steps from there: the last one here
        // (a member or an item of that object, nearly always the only one), those before it in
        // savedSteps_.
        std::uint32_t holder;
        std::uint32_t stepsBegin;
        std::uint32_t stepsCount;
        // The shared object it lies in, as a slot index, or kNone.
        std::uint32_t owner;
        int depth;
        Step lastStep;
    };
    // A shared object, made when its record comes.
    struct Slot {
        std::shared_ptr<void> object;
        const void* tag = nullptr;
        std::int32_t id = 0;
        std::uint32_t index = 0;
        std::uint32_t deferred = kNone;
        enum class State : std::uint8_t { Waiting, Reading, Read } state = State::Waiting;
    };
    // A shared pointer to fill once the stream is read.
    struct Waiter {
        void* out;
        SharedAssign assign;
        const Slot* slot;
    };
    // What an id has been to the binding, kept by the parser: kFree, kRead, kUnheld, or one of the
    // tags with the index of its deferred object or slot.
    static constexpr std::uint32_t kFree = 0;
    static constexpr std::uint32_t kRead = 0xFFFFFFFF;
    static constexpr std::uint32_t kUnheld = 0xFFFFFFFE;
    static constexpr std::uint32_t kWaitingTag = 0x40000000;
    static constexpr std::uint32_t kSharedTag = 0x80000000;
    static constexpr std::uint32_t kIndexMask = 0x3FFFFFFF;

    std::uint32_t& use(std::int32_t id) { return parser_.binding(id); }
    std::size_t pushStep() {
        if (steps_ == path_.size())
            growPath();
        return steps_++;
    }
    void growPath();
    std::uint32_t defer(std::int32_t id, void* out, ObjectRead read, std::int32_t count);
    bool readDeferred(std::uint32_t index, const Nrbf::ObjectStart& start);
    Slot& newSlot(std::int32_t id, const void* tag);
    // The same for an object written in the value's place, or none.
    bool heldHere(const Nrbf::Value& value, void* out, ObjectRead read, std::int32_t count);
    bool failArray(const Nrbf::ObjectStart& start, Nrbf::RecordType kind);
    bool failClass(const Nrbf::ObjectStart& start, const Nrbf::ClassLayout& expected);
    bool failHeld(const Nrbf::Value& value);
    bool failUse(std::int32_t id, std::uint32_t use, bool shared);
    bool failPrimitive(Nrbf::PrimitiveType expected);
    bool failDepth();
    bool failText(const Nrbf::Value& value);
    bool failTextBytes();
    bool failMissing();
    bool checkCycles();
    // Puts the reading where deferred was referred to, for a failure found after the fact.
    void placeAt(std::uint32_t deferred);
    const Binding* bindAgain(const FoundClass& found, const Nrbf::ClassLayout& expected);
    bool compareLayouts(const Nrbf::ClassLayout& found, const Nrbf::ClassLayout& expected, Binding& binding);
    void appendPath(std::string& where, std::uint32_t deferred) const;

    bool readStream(void* root, ObjectRead readRoot);

    Nrbf::Parser parser_;
    const StateFileLimits* limits_ = nullptr;
    std::string source_;
    std::vector<Deferred> deferred_;
    std::size_t waiting_ = 0;
    std::vector<Step> savedSteps_;
    // A deque: a slot stays in place while more are added. The first slotCount_ are this stream's.
    std::deque<Slot> slots_;
    std::size_t slotCount_ = 0;
    std::vector<Waiter> waiters_;
    // By slot index.
    std::vector<StateGraphEdge> edges_;
    // The deferred object being read, and the shared object around it.
    std::uint32_t current_ = kNone;
    std::uint32_t owner_ = kNone;
    // The steps from the deferred object being read: the first steps_ of path_.
    std::vector<Step> path_;
    std::size_t steps_ = 0;
    // By the index of a file's class layout, the first layout of this build it was bound to: a file
    // repeats a few classes many times. Any further ones, by the same index, in moreBound_.
    struct Bound {
        const Nrbf::ClassLayout* expected = nullptr;
        std::unique_ptr<Binding> binding;
    };
    std::vector<Bound> bound_;
    std::vector<std::pair<std::uint32_t, Bound>> moreBound_;
    int depth_ = 0;
    std::size_t textBytes_ = 0;
    std::string error_;
};
