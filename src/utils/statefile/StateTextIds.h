#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// The ids of the texts a writer has written, found by their bytes: a save meets the same few
// thousand texts tens of thousands of times, so the table is flat (open addressing in one block)
// and keeps the texts' bytes in one buffer of its own, so that a text may come from a temporary.
class StateTextIds {
public:
    StateTextIds();

    // The id text was added with; when it was not, adds it with id (never 0) and returns 0. Inline:
    // the writer looks up every text it writes.
    std::int32_t findOrAdd(std::string_view text, std::int32_t id) {
        const std::uint64_t hash = Hash(text);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = static_cast<std::size_t>(hash) & mask;; at = (at + 1) & mask) {
            Slot& slot = slots_[at];
            if (slot.id == 0) {
                add(slot, text, hash, id);
                return 0;
            }
            if (slot.hash == hash && slot.size == text.size() && Same(bytes_.data() + slot.offset, text))
                return slot.id;
        }
    }
    // Forgets every text, keeping the table's room.
    void clear();

private:
    struct Slot {
        std::uint64_t hash = 0;
        std::size_t offset = 0;
        std::size_t size = 0;
        std::int32_t id = 0;
    };

    // A text is read in 64-bit words, the last one ending with the text and overlapping the one
    // before it; a text shorter than a word, in smaller overlapping pieces. Two texts of one size
    // are equal exactly when their words are, and no word is copied byte by byte.
    static std::uint64_t Word(const char* at) {
        std::uint64_t word = 0;
        std::memcpy(&word, at, 8);
        return word;
    }
    static std::uint64_t ShortWord(const char* at, std::size_t size) {
        if (size >= 4) {
            std::uint32_t first = 0;
            std::uint32_t last = 0;
            std::memcpy(&first, at, 4);
            std::memcpy(&last, at + size - 4, 4);
            return first | (static_cast<std::uint64_t>(last) << 32);
        }
        if (size == 0)
            return 0;
        const auto byte = [at](std::size_t index) {
            return static_cast<std::uint64_t>(static_cast<unsigned char>(at[index]));
        };
        return byte(0) | (byte(size / 2) << 8) | (byte(size - 1) << 16);
    }
    static std::uint64_t Mix(std::uint64_t value) {
        value *= 0x9E3779B97F4A7C15ULL;
        return value ^ (value >> 29);
    }
    static std::uint64_t Hash(std::string_view text) {
        const char* at = text.data();
        const std::size_t size = text.size();
        std::uint64_t hash = Mix(size);
        if (size < 8) {
            hash = Mix(hash ^ ShortWord(at, size));
        } else {
            for (std::size_t offset = 0; offset + 8 < size; offset += 8)
                hash = Mix(hash ^ Word(at + offset));
            hash = Mix(hash ^ Word(at + size - 8));
        }
        // Every bit of the text moves the low bits, which choose the slot.
        hash ^= hash >> 33;
        hash *= 0xC4CEB9FE1A85EC53ULL;
        return hash ^ (hash >> 33);
    }
    static bool Same(const char* stored, std::string_view text) {
        const char* at = text.data();
        const std::size_t size = text.size();
        if (size < 8)
            return ShortWord(stored, size) == ShortWord(at, size);
        for (std::size_t offset = 0; offset + 8 < size; offset += 8)
            if (Word(stored + offset) != Word(at + offset))
                return false;
        return Word(stored + size - 8) == Word(at + size - 8);
    }

    void add(Slot& slot, std::string_view text, std::uint64_t hash, std::int32_t id);
    void grow();

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
    std::string bytes_;
};
