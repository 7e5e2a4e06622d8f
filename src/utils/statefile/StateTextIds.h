#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The ids of the texts a writer has written, found by their bytes: a save meets the same few
// hundred texts tens of thousands of times, so the table is flat (open addressing in one block
// that stays in cache) and keeps the texts' bytes in one buffer of its own, so that a text may
// come from a temporary.
class StateTextIds {
public:
    static std::uint64_t Hash(std::string_view text) { return std::hash<std::string_view>{}(text); }

    // The id text was added with; 0 (never an object id) when it was not.
    std::int32_t find(std::string_view text, std::uint64_t hash) const;
    // Adds a text that find does not know.
    void add(std::string_view text, std::uint64_t hash, std::int32_t id);

private:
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
