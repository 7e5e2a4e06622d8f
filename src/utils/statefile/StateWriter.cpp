#include "utils/statefile/StateWriter.h"

#include "engine/Debug.h"

#include <functional>
#include <limits>

bool StateWriter::Write(const void* root, ObjectWriter writeRoot, const std::function<bool(std::string_view)>& use) {
    StateWriter writer;
    std::int32_t rootId = writer.newId();
    writer.libraryId_ = writer.newId();
    writer.encoder_.header(rootId);
    writer.encoder_.library(writer.libraryId_, Nrbf::kLibraryName);
    writer.pending_.push_back({rootId, root, writeRoot});
    while (!writer.pending_.empty() && !writer.failed_) {
        Pending next = writer.pending_.front();
        writer.pending_.pop_front();
        next.writeObject(writer, next.id, next.object);
    }
    writer.encoder_.messageEnd();
    if (writer.failed_ || writer.encoder_.failed())
        return false;
    return use(writer.encoder_.bytes());
}

std::int32_t StateWriter::enqueue(const void* object, ObjectWriter writeObject) {
    std::int32_t id = newId();
    pending_.push_back({id, object, writeObject});
    return id;
}

std::int32_t StateWriter::enqueueShared(const void* object, ObjectWriter writeObject) {
    const void* kind = reinterpret_cast<const void*>(writeObject);
    if (const std::int32_t known = sharedIds_.find(object, kind))
        return known;
    const std::int32_t id = enqueue(object, writeObject);
    sharedIds_.add(object, kind, id);
    return id;
}

std::int32_t StateWriter::newId() {
    if (nextId_ == std::numeric_limits<std::int32_t>::max()) {
        fail("the graph has more objects than object ids");
        return nextId_;
    }
    return nextId_++;
}

void StateWriter::classHeader(std::int32_t id, const Nrbf::ClassLayout& layout) {
    if (const std::int32_t known = metadataByLayout_.find(&layout, nullptr)) {
        encoder_.classWithId(id, known);
        return;
    }
    auto [it, added] = metadataByName_.try_emplace(layout.name, Metadata{&layout, id});
    metadataByLayout_.add(&layout, nullptr, it->second.id);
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
    const std::uint64_t hash = StateTextIds::Hash(text);
    if (const std::int32_t known = textIds_.find(text, hash)) {
        encoder_.memberReference(known);
        return;
    }
    std::int32_t id = newId();
    textIds_.add(text, hash, id);
    encoder_.objectString(id, text);
}

std::int32_t StateWriter::length(std::size_t count) {
    if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        fail("a list of " + std::to_string(count) + " items is too long to write");
        return 0;
    }
    return static_cast<std::int32_t>(count);
}

void StateWriter::fail(std::string_view what) {
    if (!failed_)
        Debug::LogError("State file: " + std::string(what));
    failed_ = true;
}
