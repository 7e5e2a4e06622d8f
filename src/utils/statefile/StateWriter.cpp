#include "utils/statefile/StateWriter.h"

#include "engine/Debug.h"
#include "engine/Utf8.h"
#include "utils/ThreadKept.h"

#include <functional>
#include <utility>

namespace {

constexpr std::size_t kFetchAhead = 8;
// What is fetched of it: a record's members, or the items after it in its list, which the queue
// holds next.
constexpr std::size_t kFetchedBytes = 512;

}  // namespace

StateWriter::Outcome StateWriter::Write(const void* root, ObjectWriter writeRoot, const StateFileLimits* limits,
                                        const std::function<bool(std::string_view)>& use, std::string& refusal) {
    // The same files are written again and again: a thread's writer keeps the room its tables and
    // buffer grew to, which spares the page faults of fresh memory that took longer than the encoding.
    return ThreadKept<StateWriter>::With(
        [&](StateWriter& writer) { return writer.write(root, writeRoot, limits, use, refusal); });
}

StateWriter::Outcome StateWriter::write(const void* root, ObjectWriter writeRoot, const StateFileLimits* limits,
                                        const std::function<bool(std::string_view)>& use, std::string& refusal) {
    encoder_.clear();
    sharedIds_.clear();
    textIds_.clear();
    metadataByName_.clear();
    metadataByLayout_.clear();
    firstPending_ = 0;
    pendingCount_ = 0;
    nextId_ = 1;
    failed_ = false;
    static const StateFileLimits unbounded = StateFileLimits::Unbounded();
    limits_ = limits ? limits : &unbounded;
    elements_ = 0;
    longestArray_ = 0;
    largestDictionary_ = 0;
    textBytes_ = 0;
    sharedEdges_.clear();
    denseLists_.clear();
    refusal_.clear();
    pastBytes_ = false;

    const std::int32_t rootId = newId();
    libraryId_ = newId();
    encoder_.header(rootId);
    encoder_.library(libraryId_, Nrbf::kLibraryName);
    queue({rootId, root, writeRoot, 0, 0});
    while (pendingCount_ != 0 && !failed_) {
        const Pending next = takePending();
        // An object is written long after it was queued, when its memory has left the cache: the
        // start of one some steps ahead is fetched while this one is written.
        if (pendingCount_ > kFetchAhead) {
            const auto* ahead =
                static_cast<const char*>(pending_[(firstPending_ + kFetchAhead) & (pending_.size() - 1)].object);
            for (std::size_t line = 0; line < kFetchedBytes; line += 64)
                __builtin_prefetch(ahead + line);
        }
        depth_ = next.depth;
        owner_ = next.owner;
        next.writeObject(*this, next.id, next.object);
    }
    encoder_.messageEnd();
    if (failed_ || encoder_.failed())
        return Outcome::Unencodable;
    if (limits && !withinLimits()) {
        refusal = refusal_;
        return pastBytes_ ? Outcome::TooManyBytes : Outcome::Refused;
    }
    return use(encoder_.bytes()) ? Outcome::Used : Outcome::NotUsed;
}

bool StateWriter::withinLimits() {
    if (!refusal_.empty())
        return false;
    const std::size_t bytes = encoder_.bytes().size();
    if (bytes > limits_->readableFileBytes()) {
        pastBytes_ = true;
        refusal_ = "it would be " + std::to_string(bytes) + " bytes, more than the " +
                   std::to_string(limits_->readableFileBytes()) + " its reader takes";
        return false;
    }
    // Every id but the library's names an object record.
    const auto objects = static_cast<std::size_t>(nextId_ - 2);
    if (objects > limits_->maxObjects)
        refuse("the file holds more than " + std::to_string(limits_->maxObjects) + " objects");
    else if (elements_ > limits_->maxElements)
        refuse("the file holds more than " + std::to_string(limits_->maxElements) + " values");
    else if (encoder_.longestString() > limits_->maxStringBytes)
        refuse("a string of " + std::to_string(encoder_.longestString()) + " bytes");
    else if (longestArray_ > limits_->maxArrayLength)
        refuse("an array of " + std::to_string(longestArray_) + " items");
    else if (largestDictionary_ > limits_->maxDictionaryEntries)
        refuse("a dictionary of " + std::to_string(largestDictionary_) + " pairs");
    else if (textBytes_ > limits_->maxTextBytes)
        refuse("the file's texts add up to more than " + std::to_string(limits_->maxTextBytes) + " bytes");
    for (const DenseList& list : denseLists_)
        if (list.count > bytes - list.end)
            refuse("a list of " + std::to_string(list.count) + " items in the last " +
                   std::to_string(bytes - list.end) + " bytes");
    if (!sharedEdges_.empty())
        if (const std::optional<std::uint32_t> cyclic =
                StateGraphCycle(static_cast<std::size_t>(nextId_), sharedEdges_))
            refuse("the object " + std::to_string(*cyclic) + " contains itself");
    return refusal_.empty();
}

std::int32_t StateWriter::enqueueShared(const void* object, ObjectWriter writeObject, const void* kind) {
    // Added with the id newId gives next.
    std::int32_t id = sharedIds_.findOrAdd(object, kind, nextId_);
    if (id == 0) {
        id = newId();
        // What it holds lies in it.
        queue({id, object, writeObject, depth_, id});
    }
    if (owner_ != 0)
        sharedEdges_.push_back({static_cast<std::uint32_t>(owner_), static_cast<std::uint32_t>(id)});
    return id;
}

void StateWriter::growPending() {
    std::vector<Pending> grown(pending_.size() * 2);
    for (std::size_t i = 0; i < pendingCount_; ++i)
        grown[i] = pending_[(firstPending_ + i) & (pending_.size() - 1)];
    pending_ = std::move(grown);
    firstPending_ = 0;
}

std::int32_t StateWriter::outOfIds() {
    fail("the graph has more objects than object ids");
    return nextId_;
}

void StateWriter::firstClassHeader(std::int32_t id, const Nrbf::ClassLayout& layout) {
    auto [it, added] = metadataByName_.try_emplace(layout.name, Metadata{&layout, id});
    metadataByLayout_.findOrAdd(&layout, nullptr, it->second.id);
    if (added) {
        encoder_.classWithMembersAndTypes(id, layout, libraryId_);
        return;
    }
    // Two declarations may give the same class; they must then agree on its members.
    if (it->second.layout != &layout && *it->second.layout != layout)
        fail("two record classes are named " + layout.name);
    encoder_.classWithId(id, it->second.id);
}

void StateWriter::newText(std::string_view text) {
    // Checked once: the same text again is a reference to this one.
    if (!Utf8::IsValid(text))
        refuse("a string is not valid UTF-8");
    encoder_.objectString(newId(), text);
}

bool StateWriter::refuseDepth() {
    refuse("objects are nested deeper than " + std::to_string(limits_->maxDepth));
    return false;
}

std::int32_t StateWriter::tooLong(std::size_t count) {
    fail("a list of " + std::to_string(count) + " items is too long to write");
    return 0;
}

void StateWriter::refuse(std::string what) {
    if (refusal_.empty())
        refusal_ = "its reader would refuse it: " + std::move(what);
}

void StateWriter::fail(std::string_view what) {
    if (!failed_)
        Debug::LogError("State file: " + std::string(what));
    failed_ = true;
}
