#include "utils/statefile/StateWriter.h"

#include "engine/Debug.h"
#include "utils/ThreadKept.h"

#include <functional>
#include <utility>

namespace {

constexpr std::size_t kFetchAhead = 8;
// What is fetched of it: a record's members, or the items after it in its list, which the queue
// holds next.
constexpr std::size_t kFetchedBytes = 512;

}  // namespace

bool StateWriter::Write(const void* root, ObjectWriter writeRoot, const std::function<bool(std::string_view)>& use) {
    // The same files are written again and again: a thread's writer keeps the room its tables and
    // buffer grew to, which spares the page faults of fresh memory that took longer than the encoding.
    return ThreadKept<StateWriter>::With([&](StateWriter& writer) { return writer.write(root, writeRoot, use); });
}

bool StateWriter::write(const void* root, ObjectWriter writeRoot, const std::function<bool(std::string_view)>& use) {
    encoder_.clear();
    sharedIds_.clear();
    textIds_.clear();
    metadataByName_.clear();
    metadataByLayout_.clear();
    firstPending_ = 0;
    pendingCount_ = 0;
    nextId_ = 1;
    failed_ = false;

    const std::int32_t rootId = newId();
    libraryId_ = newId();
    encoder_.header(rootId);
    encoder_.library(libraryId_, Nrbf::kLibraryName);
    queue({rootId, root, writeRoot});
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
        next.writeObject(*this, next.id, next.object);
    }
    encoder_.messageEnd();
    if (failed_ || encoder_.failed())
        return false;
    return use(encoder_.bytes());
}

std::int32_t StateWriter::enqueueShared(const void* object, ObjectWriter writeObject) {
    // Added with the id enqueue gives next.
    if (const std::int32_t known = sharedIds_.findOrAdd(object, reinterpret_cast<const void*>(writeObject), nextId_))
        return known;
    return enqueue(object, writeObject);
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

void StateWriter::text(std::string_view text) {
    // Added with the id newId gives next.
    if (const std::int32_t known = textIds_.findOrAdd(text, nextId_))
        encoder_.memberReference(known);
    else
        encoder_.objectString(newId(), text);
}

std::int32_t StateWriter::tooLong(std::size_t count) {
    fail("a list of " + std::to_string(count) + " items is too long to write");
    return 0;
}

void StateWriter::fail(std::string_view what) {
    if (!failed_)
        Debug::LogError("State file: " + std::string(what));
    failed_ = true;
}
