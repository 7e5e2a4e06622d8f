/*
 * Fills the caller's objects from a stream of object records in a single forward pass.
 * readStream() queues the root and then takes the records one at a time; the reader function run
 * for a record calls back into held() or shared(), which queue further objects in deferred_ until
 * their own records arrive. The parser keeps one word per object id, and that word leads from the
 * id to its queue entry or shared slot. Shared pointers are filled last, after the checks for
 * missing objects and cycles. Failures found here go through fail(), which keeps the first one and
 * adds a path rebuilt from the queue entries.
 */
#include "utils/statefile/StateReader.h"

#include "engine/Debug.h"

#include <algorithm>

namespace {

// The phrases carry their article because they are put straight into the failure messages. A
// record type not listed falls through to "an object".
const char* KindName(std::uint8_t recordType) {
    switch (static_cast<Nrbf::RecordType>(recordType)) {
        case Nrbf::RecordType::ClassWithId:
        case Nrbf::RecordType::SystemClassWithMembersAndTypes:
        case Nrbf::RecordType::ClassWithMembersAndTypes:
            return "a class";
        case Nrbf::RecordType::BinaryObjectString:
            return "a text";
        case Nrbf::RecordType::ArraySinglePrimitive:
            return "a primitive array";
        case Nrbf::RecordType::ArraySingleObject:
            return "an object array";
        case Nrbf::RecordType::ArraySingleString:
            return "a text array";
        default:
            break;
    }
    return "an object";
}

// The top two bits of an id's use word. kRead and kUnheld have both bits set, giving 0xC0000000,
// so they match neither kWaitingTag nor kSharedTag; kFree gives 0.
constexpr std::uint32_t kTagMask = 0xC0000000;

// A template because Step is a private type of StateReader, which a free function cannot name. The
// steps "units", 4, "name" come out as "units[4].name"; a null member marks an index step.
template <typename Step>
void AppendSteps(std::string& where, const Step* begin, const Step* end) {
    for (const Step* step = begin; step != end; ++step) {
        if (step->member) {
            if (!where.empty())
                where += '.';
            where += step->member;
        } else {
            where += '[' + std::to_string(step->index) + ']';
        }
    }
}

}  // namespace

bool StateReader::read(std::string_view bytes, const StateFileLimits& limits, std::string_view source, void* root,
                       ObjectRead readRoot) {
    parser_.start(bytes, limits);
    // Kept as a pointer, so the limits must outlive the read.
    limits_ = &limits;
    source_ = source;
    deferred_.clear();
    waiting_ = 0;
    savedSteps_.clear();
    slotCount_ = 0;
    waiters_.clear();
    edges_.clear();
    current_ = kNone;
    owner_ = kNone;
    steps_ = 0;
    bound_.clear();
    moreBound_.clear();
    depth_ = 0;
    textBytes_ = 0;
    error_.clear();
    const bool read = readStream(root, readRoot);
    // The objects made are the caller's now, or dropped with a failed read.
    for (std::size_t slot = 0; slot < slotCount_; ++slot)
        slots_[slot].object.reset();
    return read;
}

// path_.size() is the room and steps_ the part in use, so the room goes 0, 16, 48, 112. At keeps
// an index rather than a pointer, which is why its step survives the move.
void StateReader::growPath() {
    path_.resize(path_.size() * 2 + 16);
}

// Inline in the reading of the stream, once for every object of the file.
[[gnu::always_inline]] inline bool StateReader::readDeferred(std::uint32_t index, const Nrbf::ObjectStart& start) {
    // Read out first: the list grows while the object is read.
    Deferred& deferred = deferred_[index];
    void* const out = deferred.out;
    // A null out marks the entry as read; failMissing() looks for the entries that still have one.
    deferred.out = nullptr;
    --waiting_;
    // Brings back the place the object was referred to from. Its depth continues from its
    // holder's, so nesting counts against the limit even though the record is read from the
    // top-level loop, and references inside it are charged to the shared object it lies in.
    current_ = index;
    owner_ = deferred.owner;
    depth_ = deferred.depth;
    steps_ = 0;
    return deferred.read(*this, out, start, deferred.count);
}

bool StateReader::readStream(void* root, ObjectRead readRoot) {
    std::int32_t rootId = 0;
    if (!parser_.header(rootId))
        return false;
    // The game's files hold an object for every thirty-odd bytes.
    const std::size_t objects = std::min(parser_.bytes().size() / 24 + 16, limits_->maxObjects);
    // A guess at the number of entries, to spare regrowth: 2400 bytes give 116. The cap keeps a
    // large file from reserving more than the object limit.
    deferred_.reserve(objects);
    // The root becomes entry 0, which failMissing() relies on. It has no holder and no steps, so
    // paths start at its members.
    use(rootId) = kWaitingTag | defer(rootId, root, readRoot, 0);
    for (;;) {
        Nrbf::ObjectStart start;
        bool end = false;
        if (!parser_.nextObject(start, end))
            return false;
        if (end)
            break;
        std::uint32_t& objectUse = use(start.id);
        const std::uint32_t tag = objectUse & kTagMask;
        std::uint32_t deferred = kNone;
        if (objectUse != kFree && tag == kWaitingTag) {
            deferred = objectUse & kIndexMask;
            // Marked before the object is read, so a second member that refers to it, even from
            // inside it, fails in failUse().
            objectUse = kRead;
        } else if (objectUse != kFree && tag == kSharedTag) {
            // The shared tag stays in place, since members further on may still refer to the
            // object and find its slot through it.
            deferred = slots_[objectUse & kIndexMask].deferred;
        } else {
            // Held by no member yet: a member that refers to it later fails.
            objectUse = kUnheld;
            // Objects referred to only by skipped members end here too, as nothing was queued for
            // them. With no holder, their nesting counts from zero.
            if (!parser_.skip(start, 0))
                return false;
            continue;
        }
        if (!readDeferred(deferred, start))
            return false;
    }
    if (waiting_ != 0)
        return failMissing();
    // Must come before the pointers are handed out: shared pointers in a cycle would keep each
    // other alive for good.
    if (!checkCycles())
        return false;
    // The addresses in waiters_ were taken during the read, so the places they point to must not
    // have moved since.
    for (const Waiter& waiter : waiters_)
        waiter.assign(waiter.out, waiter.slot->object);
    return true;
}

// Records the current place along with the target, so both the later read and a failure message
// can return to it. out must not be null, because null means already read, and it must stay valid
// until the record comes.
std::uint32_t StateReader::defer(std::int32_t id, void* out, ObjectRead read, std::int32_t count) {
    const auto index = static_cast<std::uint32_t>(deferred_.size());
    Deferred& deferred = deferred_.emplace_back();
    deferred.out = out;
    deferred.read = read;
    deferred.count = count;
    deferred.id = id;
    deferred.holder = current_;
    deferred.stepsBegin = static_cast<std::uint32_t>(savedSteps_.size());
    deferred.stepsCount = static_cast<std::uint32_t>(steps_);
    deferred.owner = owner_;
    deferred.depth = depth_;
    // With the steps "units", 4, "name", lastStep takes "name", savedSteps_ takes the other two
    // and stepsCount is 3. A single step adds nothing to savedSteps_.
    if (steps_ > 0) {
        deferred.lastStep = path_[steps_ - 1];
        if (steps_ > 1)
            savedSteps_.insert(savedSteps_.end(), path_.begin(),
                               path_.begin() + static_cast<std::ptrdiff_t>(steps_ - 1));
    }
    ++waiting_;
    return index;
}

bool StateReader::heldHere(const Nrbf::Value& value, void* out, ObjectRead read, std::int32_t count) {
    switch (value.kind) {
        case Nrbf::Value::Kind::Inline: {
            std::uint32_t& objectUse = use(value.idOrCount);
            if (objectUse != kFree)
                return failUse(value.idOrCount, objectUse, false);
            // Set before read() runs, which may look up other ids. The object is read within the
            // current path, owner and depth, as it has no queue entry of its own.
            objectUse = kRead;
            return read(*this, out, Nrbf::ObjectStart{value.recordType, value.idOrCount}, count);
        }
        case Nrbf::Value::Kind::Text:
            // A text record where an object is expected: its reader says what it wanted.
            return read(
                *this, out,
                Nrbf::ObjectStart{static_cast<std::uint8_t>(Nrbf::RecordType::BinaryObjectString), value.idOrCount},
                count);
        default:
            break;
    }
    return failHeld(value);
}

StateReader::Slot& StateReader::newSlot(std::int32_t id, const void* tag) {
    if (slotCount_ == slots_.size())
        slots_.emplace_back();
    Slot& slot = slots_[slotCount_];
    // Clears what an earlier stream left in a reused slot, its state and deferred index included.
    slot = Slot{};
    slot.tag = tag;
    slot.id = id;
    slot.index = static_cast<std::uint32_t>(slotCount_++);
    return slot;
}

// A null fails here, so a caller that allows one must deal with it before the call.
bool StateReader::shared(const Nrbf::Value& value, void* out, SharedAssign assign, const void* tag, ObjectRead make) {
    if (value.kind == Nrbf::Value::Kind::Text)
        return make(*this, nullptr,
                    Nrbf::ObjectStart{static_cast<std::uint8_t>(Nrbf::RecordType::BinaryObjectString), value.idOrCount},
                    0);
    if (value.kind != Nrbf::Value::Kind::Reference && value.kind != Nrbf::Value::Kind::Inline)
        return failHeld(value);
    std::uint32_t& objectUse = use(value.idOrCount);
    if (objectUse == kFree) {
        Slot& slot = newSlot(value.idOrCount, tag);
        // The id is tagged before make can run, so a reference back to it from inside an object
        // written in place finds the slot.
        objectUse = kSharedTag | slot.index;
        waiters_.push_back({out, assign, &slot});
        // If shared object A holds B by value and B refers to shared C, the edge runs from A to C,
        // because B's entry carries A as its owner.
        if (owner_ != kNone)
            edges_.push_back({owner_, slot.index});
        if (value.kind == Nrbf::Value::Kind::Inline)
            return make(*this, &slot, Nrbf::ObjectStart{value.recordType, value.idOrCount}, 0);
        slot.deferred = defer(value.idOrCount, &slot, make, 0);
        return true;
    }
    // An object already known cannot be written in place a second time, and one held by value
    // cannot also be shared.
    if ((objectUse & kTagMask) != kSharedTag || value.kind == Nrbf::Value::Kind::Inline)
        return failUse(value.idOrCount, objectUse, true);
    Slot& slot = slots_[objectUse & kIndexMask];
    if (slot.tag != tag)
        return fail("the object " + std::to_string(value.idOrCount) + " is shared under two types");
    // Catches a reference met while the object is still being read. If A refers to B and B's
    // record comes later and refers back, A is already Read; the edges A to B and B to A then show
    // it in checkCycles().
    if (slot.state == Slot::State::Reading)
        return fail("the object " + std::to_string(value.idOrCount) + " contains itself");
    waiters_.push_back({out, assign, &slot});
    if (owner_ != kNone)
        edges_.push_back({owner_, slot.index});
    return true;
}

// Makes the slot the owner, so shared references met until the guard goes become edges from it.
// The outer owner is kept because a shared object written in place is read in the middle of
// another.
StateReader::Making::Making(StateReader& reader, void* slot, std::shared_ptr<void> object)
    : reader_(reader), slot_(slot), outerOwner_(reader.owner_) {
    Slot& made = *static_cast<Slot*>(slot_);
    made.object = std::move(object);
    made.state = Slot::State::Reading;
    reader.owner_ = made.index;
}

StateReader::Making::~Making() {
    static_cast<Slot*>(slot_)->state = Slot::State::Read;
    reader_.owner_ = outerOwner_;
}

bool StateReader::failHeld(const Nrbf::Value& value) {
    if (value.kind == Nrbf::Value::Kind::Primitive)
        return fail("a primitive value where an object is expected");
    return fail("a null where an object is required");
}

bool StateReader::failUse(std::int32_t id, std::uint32_t objectUse, bool shared) {
    const std::string object = "the object " + std::to_string(id);
    // Tested first, since an object that came too early would otherwise be reported as held twice
    // or as both held and shared.
    if (objectUse == kUnheld)
        return fail(object + " precedes the member that holds it");
    if (shared || (objectUse & kTagMask) == kSharedTag)
        return fail(object + " is held by value and shared");
    return fail(object + " is held by two members");
}

bool StateReader::failPrimitive(Nrbf::PrimitiveType expected) {
    return fail("a value of another type where primitive type " + std::to_string(static_cast<int>(expected)) +
                " is expected");
}

// The total grows with every text() call that yields a text, so a text referred to by two members
// counts twice.
bool StateReader::failTextBytes() {
    return fail("the file's texts add up to more than " + std::to_string(limits_->maxTextBytes) + " bytes");
}

// Texts are not queued as objects are: text() needs the bytes at once, so a reference to one not
// read yet is a fault.
bool StateReader::failText(const Nrbf::Value& value) {
    switch (value.kind) {
        case Nrbf::Value::Kind::Reference:
            if (parser_.isRead(value.idOrCount))
                return fail("an object where a text is expected");
            return fail("a reference to the text " + std::to_string(value.idOrCount) + ", which does not precede it");
        case Nrbf::Value::Kind::Inline:
            return fail(std::string(KindName(value.recordType)) + " where a text is expected");
        default:
            break;
    }
    return fail("a primitive value where a text is expected");
}

bool StateReader::failClass(const Nrbf::ObjectStart& start, const Nrbf::ClassLayout& expected) {
    return fail(std::string(KindName(start.recordType)) + " where a " + expected.name + " is expected");
}

// Layouts are told apart by address, so an expected layout must stay in one place for the whole
// read. Bindings live on the heap, and the pointers returned stay good while bound_ and moreBound_
// grow.
const StateReader::Binding* StateReader::bindAgain(const FoundClass& found, const Nrbf::ClassLayout& expected) {
    for (const auto& [index, bound] : moreBound_)
        if (index == found.index && bound.expected == &expected)
            return bound.binding.get();
    auto binding = std::make_unique<Binding>();
    if (!compareLayouts(*found.layout, expected, *binding))
        return nullptr;
    // Classes need not be bound in index order; the gaps this leaves have a null expected until
    // their class is bound.
    if (found.index >= bound_.size())
        bound_.resize(found.index + 1);
    Bound& first = bound_[found.index];
    if (!first.expected)
        return (first = Bound{&expected, std::move(binding)}).binding.get();
    return moreBound_.emplace_back(found.index, Bound{&expected, std::move(binding)}).second.binding.get();
}

// The binding itself is dropped, so expected must be a system layout: only for those does success
// mean that the members are in order.
bool StateReader::checkClass(const Nrbf::ObjectStart& start, const Nrbf::ClassLayout& expected) {
    FoundClass found;
    return classHeader(start, expected, found) && bind(found, expected);
}

bool StateReader::compareLayouts(const Nrbf::ClassLayout& found, const Nrbf::ClassLayout& expected, Binding& binding) {
    if (found.name != expected.name)
        return fail("a " + found.name + " where a " + expected.name + " is expected");
    if (found.system != expected.system || found.libraryName != expected.libraryName)
        return fail("the class " + found.name + " comes from another library");
    if (found == expected) {
        binding.inOrder = true;
        return true;
    }
    // The generic list and dictionary classes have no versions of their own.
    if (expected.system)
        return fail("the class " + found.name + " has other members than this build's");
    std::vector<bool> filled(expected.memberNames.size(), false);
    // File members b, x, a against expected a, b give 1, kSkipped, 0. A member left unfilled is no
    // fault and keeps its default.
    binding.members.assign(found.memberNames.size(), kSkipped);
    for (std::size_t j = 0; j < found.memberNames.size(); ++j) {
        for (std::size_t i = 0; i < expected.memberNames.size(); ++i) {
            if (found.memberNames[j] != expected.memberNames[i])
                continue;
            if (filled[i])
                return fail("the class " + found.name + " names the member " + found.memberNames[j] + " twice");
            if (found.memberTypes[j] != expected.memberTypes[i])
                return fail("the class " + found.name + " has the member " + found.memberNames[j] +
                            " of another type than this build's");
            binding.members[j] = static_cast<std::int32_t>(i);
            filled[i] = true;
        }
    }
    // Runs after the matching, so a class that is refused logs nothing.
    for (std::size_t j = 0; j < found.memberNames.size(); ++j)
        if (binding.members[j] == kSkipped)
            Debug::Log("State file " + source_ + ": the member " + found.name + "." + found.memberNames[j] +
                       " is not in this build; skipped");
    return true;
}

bool StateReader::failArray(const Nrbf::ObjectStart& start, Nrbf::RecordType kind) {
    return fail(std::string(KindName(start.recordType)) + " where " + KindName(static_cast<std::uint8_t>(kind)) +
                " is expected");
}

bool StateReader::skip(const Nrbf::MemberType& type) {
    Nrbf::Value value;
    // The value has to be read even though it is dropped, to bring the stream to the next member.
    return parser_.member(type, value) && parser_.skip(value, depth_);
}

bool StateReader::failDepth() {
    return fail("objects are nested deeper than " + std::to_string(limits_->maxDepth));
}

// Overwrites the current path, so it is for use only once the reading is over. The steps before
// the last come from savedSteps_, the last from the entry itself.
void StateReader::placeAt(std::uint32_t deferred) {
    const Deferred& missing = deferred_[deferred];
    current_ = missing.holder;
    path_.clear();
    if (missing.stepsCount > 0) {
        const auto steps = savedSteps_.begin() + missing.stepsBegin;
        path_.assign(steps, steps + (missing.stepsCount - 1));
        path_.push_back(missing.lastStep);
    }
    steps_ = path_.size();
}

bool StateReader::failMissing() {
    // The root is reported apart from the rest because no member refers to it. Among the others,
    // the one referred to first is named.
    if (deferred_[0].out)
        return fail("the root object " + std::to_string(deferred_[0].id) + " is missing");
    for (std::uint32_t index = 0; index < deferred_.size(); ++index) {
        if (!deferred_[index].out)
            continue;
        placeAt(index);
        return fail("a reference to the missing object " + std::to_string(deferred_[index].id));
    }
    return false;
}

// A shared object made while another is read lies in that one: the edges of the graph in which
// an object that contains itself shows as a cycle.
bool StateReader::checkCycles() {
    const std::optional<std::uint32_t> cyclic = StateGraphCycle(slotCount_, edges_);
    if (!cyclic)
        return true;
    const Slot& slot = slots_[*cyclic];
    if (slot.deferred != kNone)
        placeAt(slot.deferred);
    return fail("the object " + std::to_string(slot.id) + " contains itself");
}

bool StateReader::fail(std::string what) {
    // The first fault is the one kept, so callers further out may fail again on the way back
    // without hiding it. Always returning false lets a caller write "return fail(...)".
    if (!error_.empty() || !parser_.error().empty())
        return false;
    std::string where;
    appendPath(where, current_);
    AppendSteps(where, path_.data(), path_.data() + steps_);
    error_ = where.empty() ? std::move(what) : what + " (at " + where + ")";
    return false;
}

bool StateReader::failOutOfRange() {
    return fail("a value out of range for its type");
}

void StateReader::appendPath(std::string& where, std::uint32_t deferred) const {
    if (deferred == kNone)
        return;
    const Deferred& object = deferred_[deferred];
    // Holders are written first, so the path reads from the root down; the recursion ends at the
    // root, whose holder is kNone.
    appendPath(where, object.holder);
    if (object.stepsCount == 0)
        return;
    const Step* steps = savedSteps_.data() + object.stepsBegin;
    AppendSteps(where, steps, steps + (object.stepsCount - 1));
    AppendSteps(where, &object.lastStep, &object.lastStep + 1);
}

std::string StateReader::error() const {
    return parser_.error().empty() ? error_ : parser_.error();
}
