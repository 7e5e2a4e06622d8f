#pragma once

#include "utils/statefile/NrbfEncoder.h"
#include "utils/statefile/StateAddressIds.h"
#include "utils/statefile/StateTextIds.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// Writes one object graph as an MS-NRBF stream in the order the format's own serializer uses: the
// header, the library, then the objects breadth-first from the root. A member that holds an object
// is written as a reference to it, and the object follows later in the stream; texts are written
// where they are met, and a text, class metadata or shared object met again is written as a
// reference to its first occurrence. The graph must stay unchanged while it is written: objects are
// queued by address.
class StateWriter {
public:
    using ObjectWriter = void (*)(StateWriter&, std::int32_t id, const void* object);

    // Hands the whole stream of the graph whose root writeRoot writes to use, and returns what use
    // returns; false without a call when a part of the graph cannot be written (logged). The stream
    // is the writer's own buffer, not a copy.
    static bool Write(const void* root, ObjectWriter writeRoot, const std::function<bool(std::string_view)>& use);

    Nrbf::Encoder& encoder() { return encoder_; }

    // The id an object gets; it is written by writeObject after the objects queued before it.
    std::int32_t enqueue(const void* object, ObjectWriter writeObject) {
        const std::int32_t id = newId();
        queue({id, object, writeObject});
        return id;
    }
    // The same, but an object met again through another shared pointer keeps its first id.
    std::int32_t enqueueShared(const void* object, ObjectWriter writeObject);
    std::int32_t newId() {
        if (nextId_ == std::numeric_limits<std::int32_t>::max()) [[unlikely]]
            return outOfIds();
        return nextId_++;
    }

    // The start of a class record: full metadata the first time a class is written, a reference to
    // that first record afterwards. The layout must live until the stream is written (a static).
    void classHeader(std::int32_t id, const Nrbf::ClassLayout& layout) {
        if (const std::int32_t known = metadataByLayout_.find(&layout, nullptr))
            encoder_.classWithId(id, known);
        else
            firstClassHeader(id, layout);
    }
    void text(std::string_view text);
    // A count the format stores as a 32-bit length.
    std::int32_t length(std::size_t count) {
        if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) [[unlikely]]
            return tooLong(count);
        return static_cast<std::int32_t>(count);
    }

    void fail(std::string_view what);

private:
    struct Pending {
        std::int32_t id;
        const void* object;
        ObjectWriter writeObject;
    };
    struct Metadata {
        const Nrbf::ClassLayout* layout;
        std::int32_t id;
    };

    bool write(const void* root, ObjectWriter writeRoot, const std::function<bool(std::string_view)>& use);
    void queue(const Pending& pending) {
        if (pendingCount_ == pending_.size()) [[unlikely]]
            growPending();
        pending_[(firstPending_ + pendingCount_++) & (pending_.size() - 1)] = pending;
    }
    Pending takePending() {
        const Pending next = pending_[firstPending_];
        firstPending_ = (firstPending_ + 1) & (pending_.size() - 1);
        --pendingCount_;
        return next;
    }
    void growPending();
    void firstClassHeader(std::int32_t id, const Nrbf::ClassLayout& layout);
    std::int32_t outOfIds();
    std::int32_t tooLong(std::size_t count);

    Nrbf::Encoder encoder_;
    // A ring of a power of two slots, from firstPending_ on: a breadth-first walk queues thousands
    // of objects, each written once.
    std::vector<Pending> pending_ = std::vector<Pending>(1024);
    std::size_t firstPending_ = 0;
    std::size_t pendingCount_ = 0;
    // By the object's address and its writer; sized for the shared objects of a small save.
    StateAddressIds sharedIds_{1024};
    StateTextIds textIds_;
    std::unordered_map<std::string_view, Metadata> metadataByName_;
    // The metadata id of each layout already written, found without hashing its long name.
    StateAddressIds metadataByLayout_{64};
    std::int32_t nextId_ = 1;
    std::int32_t libraryId_ = 0;
    bool failed_ = false;
};
