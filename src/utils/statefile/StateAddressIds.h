#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The ids a writer gave to objects it met at an address, told apart by how they are written (a
// shared object written as itself or as a subclass, a class layout): a save meets thousands of
// them, each looked up again and again, so the table is flat (open addressing in one block).
class StateAddressIds {
public:
    // A power of two: room for half as many pairs before the table first grows.
    explicit StateAddressIds(std::size_t slots) : slots_(slots) {}

    // The id the pair was added with; 0 (never an object id) when it was not.
    std::int32_t find(const void* address, const void* kind) const {
        return slots_[slotOf(Key(address), Key(kind))].id;
    }
    // The same, but a pair find does not know is added with id (never 0), in one lookup.
    std::int32_t findOrAdd(const void* address, const void* kind, std::int32_t id) {
        Slot& slot = slots_[slotOf(Key(address), Key(kind))];
        if (slot.id != 0)
            return slot.id;
        slot = Slot{Key(address), Key(kind), id};
        // At most half full, so that probes stay short and always end at an empty slot.
        if (++count_ * 2 > slots_.size())
            grow();
        return 0;
    }
    // Forgets every pair, keeping the table's room.
    void clear();

private:
    struct Slot {
        std::uintptr_t address = 0;
        std::uintptr_t kind = 0;
        std::int32_t id = 0;
    };

    static std::uintptr_t Key(const void* pointer) { return reinterpret_cast<std::uintptr_t>(pointer); }
    // The slot holding the pair, or the empty slot where it would go; the table is never full.
    std::size_t slotOf(std::uintptr_t address, std::uintptr_t kind) const {
        const std::size_t mask = slots_.size() - 1;
        // Objects lie some dozens of bytes apart: a multiply brings the address's middle bits down.
        std::uint64_t hash = (address ^ (kind * 0x9E3779B97F4A7C15ULL)) * 0xFF51AFD7ED558CCDULL;
        for (std::size_t at = static_cast<std::size_t>(hash >> 32) & mask;; at = (at + 1) & mask) {
            const Slot& slot = slots_[at];
            if (slot.id == 0 || (slot.address == address && slot.kind == kind))
                return at;
        }
    }
    void grow();

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};
