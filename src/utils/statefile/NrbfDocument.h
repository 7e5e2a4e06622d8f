#pragma once

#include "utils/statefile/NrbfFormat.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Nrbf {

// One member value or array item as the file holds it. Objects are always reached through their
// id, also those the file wrote inline.
struct Value {
    enum class Kind : std::uint8_t { Null, NullRun, Primitive, Reference };
    Kind kind = Kind::Null;
    PrimitiveType primitiveType = PrimitiveType::None;
    // The referenced object id, or the number of nulls of a run.
    std::int32_t idOrCount = 0;
    // A primitive's little-endian bytes, widened.
    std::uint64_t bits = 0;
};

enum class ObjectKind : std::uint8_t { Class, String, PrimitiveArray, ObjectArray, StringArray };

struct Object {
    ObjectKind kind = ObjectKind::Class;
    PrimitiveType elementType = PrimitiveType::None;
    std::int32_t id = 0;
    std::int32_t length = 0;
    const ClassLayout* layout = nullptr;
    // A string's UTF-8 bytes, or the raw items of a primitive array; a view into the file's bytes.
    std::string_view bytes;
    // A class's member values in layout order, or the items of an object or string array with
    // null runs kept as runs; held by the document.
    std::span<const Value> values;
};

// The whole object graph of one file, parsed and checked record by record but not yet bound to the
// game's types. Views into the file's bytes, which must outlive it.
struct Document {
    std::int32_t rootId = 0;
    std::deque<ClassLayout> layouts;
    std::vector<Object> objects;
    // For each id, 1 + the index of its object, or 0. Ids are positive and below the file's size.
    std::vector<std::uint32_t> indexById;

    // Room for count values that stays in place while the document lives: a file holds many
    // small objects, which share blocks instead of each allocating its own.
    std::span<Value> allocateValues(std::size_t count) {
        constexpr std::size_t kBlock = 8192;
        if (count > kBlock / 8) {
            valueBlocks_.push_back(std::make_unique<Value[]>(count));
            return {valueBlocks_.back().get(), count};
        }
        if (blockLeft_ < count) {
            valueBlocks_.push_back(std::make_unique<Value[]>(kBlock));
            blockNext_ = valueBlocks_.back().get();
            blockLeft_ = kBlock;
        }
        std::span<Value> values(blockNext_, count);
        blockNext_ += count;
        blockLeft_ -= count;
        return values;
    }

    const Object* find(std::int32_t id) const {
        if (id <= 0 || static_cast<std::size_t>(id) >= indexById.size() || indexById[static_cast<std::size_t>(id)] == 0)
            return nullptr;
        return &objects[indexById[static_cast<std::size_t>(id)] - 1];
    }

private:
    std::vector<std::unique_ptr<Value[]>> valueBlocks_;
    Value* blockNext_ = nullptr;
    std::size_t blockLeft_ = 0;
};

}  // namespace Nrbf
