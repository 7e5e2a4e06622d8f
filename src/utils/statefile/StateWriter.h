#pragma once

#include "utils/statefile/NrbfEncoder.h"
#include "utils/statefile/StateAddressIds.h"
#include "utils/statefile/StateFileLimits.h"
#include "utils/statefile/StateGraphCycles.h"
#include "utils/statefile/StateTextIds.h"

#include <algorithm>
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
//
// While it encodes, the writer counts what the reader counts against its limits (the bytes, the
// objects, the values, the longest text and array, the largest dictionary, the texts' bytes, the
// depth) and checks what else the reader refuses (a text that is not UTF-8, a value out of range
// for its type, an object that contains itself, a list of more items than bytes after it), so a
// graph its reader would refuse is never handed on, without reading it back.
class StateWriter {
public:
    using ObjectWriter = void (*)(StateWriter&, std::int32_t id, const void* object);

    enum class Outcome {
        // use was called, and returned true; or false.
        Used,
        NotUsed,
        // A part of the graph cannot be written at all (logged); use was not called.
        Unencodable,
        // Its reader would refuse the stream for its bytes, or past another of its limits (the
        // reason given); use was not called.
        TooManyBytes,
        Refused,
    };

    // Hands the whole stream of the graph whose root writeRoot writes to use, when a reader with
    // those limits takes it; without limits, whatever a reader would make of it. The stream is the
    // writer's own buffer, not a copy.
    static Outcome Write(const void* root, ObjectWriter writeRoot, const StateFileLimits* limits,
                         const std::function<bool(std::string_view)>& use, std::string& refusal);

    Nrbf::Encoder& encoder() { return encoder_; }

    // The id an object gets; it is written by writeObject after the objects queued before it.
    std::int32_t enqueue(const void* object, ObjectWriter writeObject) {
        const std::int32_t id = newId();
        queue({id, object, writeObject, depth_, owner_});
        return id;
    }
    // The same for a shared object, which kind (its pointers' type) tells apart from another at the
    // same address: met again through another shared pointer of its kind, it keeps its first id.
    std::int32_t enqueueShared(const void* object, ObjectWriter writeObject, const void* kind);
    std::int32_t newId() {
        if (nextId_ == std::numeric_limits<std::int32_t>::max()) [[unlikely]]
            return outOfIds();
        return nextId_++;
    }

    // The start of a class record: full metadata the first time a class is written, a reference to
    // that first record afterwards. The layout must live until the stream is written (a static).
    void classHeader(std::int32_t id, const Nrbf::ClassLayout& layout) {
        elements_ += layout.memberTypes.size();
        if (const std::int32_t known = metadataByLayout_.find(&layout, nullptr))
            encoder_.classWithId(id, known);
        else
            firstClassHeader(id, layout);
    }
    // A text member or item.
    void text(std::string_view text) {
        textBytes_ += text.size();
        // Added with the id newId gives next.
        if (const std::int32_t known = textIds_.findOrAdd(text, nextId_))
            encoder_.memberReference(known);
        else
            newText(text);
    }
    // A count the format stores as a 32-bit length.
    std::int32_t length(std::size_t count) {
        if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) [[unlikely]]
            return tooLong(count);
        return static_cast<std::int32_t>(count);
    }
    // The length of an array of count items, each a value to its reader.
    std::int32_t arrayLength(std::size_t count) {
        elements_ += count;
        longestArray_ = std::max(longestArray_, count);
        return length(count);
    }
    // The same for the array of a dictionary's pairs.
    std::int32_t pairsLength(std::size_t count) {
        largestDictionary_ = std::max(largestDictionary_, count);
        return arrayLength(count);
    }
    // A list of count items after an array header written just now, which its reader takes only
    // when the rest of the stream has at least a byte for each.
    void needsAByteAnItem(std::size_t count) { denseLists_.push_back({encoder_.bytes().size(), count}); }

    // Around the writing of each object, as its reader enters it: false (and no leave due) when the
    // objects would nest deeper than the reader takes.
    bool enter() { return depth_ < limits_->maxDepth ? (++depth_, true) : refuseDepth(); }
    void leave() { --depth_; }

    // The graph cannot be written (logged).
    void fail(std::string_view what);
    // Its reader would refuse the stream; the first reason is kept.
    void refuse(std::string what);

private:
    struct Pending {
        std::int32_t id;
        const void* object;
        ObjectWriter writeObject;
        // The objects it lies in, as its reader counts them, and the shared object around it (0 for none).
        int depth;
        std::int32_t owner;
    };
    struct DenseList {
        std::size_t end;
        std::size_t count;
    };
    struct Metadata {
        const Nrbf::ClassLayout* layout;
        std::int32_t id;
    };

    Outcome write(const void* root, ObjectWriter writeRoot, const StateFileLimits* limits,
                  const std::function<bool(std::string_view)>& use, std::string& refusal);
    // The counts against the limits once the stream is whole; false when one is past.
    bool withinLimits();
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
    void newText(std::string_view text);
    bool refuseDepth();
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

    // What the reader will count.
    const StateFileLimits* limits_ = nullptr;
    std::size_t elements_ = 0;
    std::size_t longestArray_ = 0;
    std::size_t largestDictionary_ = 0;
    std::size_t textBytes_ = 0;
    int depth_ = 0;
    // The shared object whose contents are being written, by id; 0 for none.
    std::int32_t owner_ = 0;
    // By object id.
    std::vector<StateGraphEdge> sharedEdges_;
    std::vector<DenseList> denseLists_;
    std::string refusal_;
    // The refusal is for the stream's bytes, not another limit.
    bool pastBytes_ = false;
};
