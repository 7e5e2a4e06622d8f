#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// The ids of the texts a writer has written, found by their bytes: a save meets the same few
// hundred texts tens of thousands of times, so the table is flat (open addressing in one block
// that stays in cache) and keeps the texts' bytes in one buffer of its own, so that a text may
// come from a temporary.
class StateTextIds {
public:
    // Eight bytes a step, each a multiply: the texts are short, and every one written is hashed.
    static std::uint64_t Hash(std::string_view text) {
        std::uint64_t hash = text.size();
        const char* at = text.data();
        std::size_t left = text.size();
        for (; left >= 8; at += 8, left -= 8)
            hash = Mix(hash ^ Word(at, 8));
        if (left != 0)
            hash = Mix(hash ^ Word(at, left));
        // Every bit of the text moves the low bits, which choose the slot.
        hash ^= hash >> 33;
        hash *= 0xC4CEB9FE1A85EC53ULL;
        return hash ^ (hash >> 33);
    }

    // The id text was added with; 0 (never an object id) when it was not.
    std::int32_t find(std::string_view text, std::uint64_t hash) const;
    // Adds a text that find does not know.
    void add(std::string_view text, std::uint64_t hash, std::int32_t id);

private:
    static std::uint64_t Word(const char* bytes, std::size_t size) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes, size);
        return word;
    }
    static std::uint64_t Mix(std::uint64_t value) {
        value *= 0x9E3779B97F4A7C15ULL;
        return value ^ (value >> 29);
    }

    struct Slot {
        std::uint64_t hash = 0;
        std::size_t offset = 0;
        std::size_t size = 0;
        std::int32_t id = 0;
    };

    std::size_t slotOf(std::string_view text, std::uint64_t hash) const;
    void grow();

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
    std::string bytes_;
};
