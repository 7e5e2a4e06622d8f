#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

// Bounds on what a state file may make the reader hold. Every count and length in a file is checked
// against these and against the bytes that remain before anything is allocated for it, and the
// writer counts the same while it encodes, so that it never writes a file its reader refuses. The
// game's largest file, ten saved games of four players, stays far below each of them.
struct StateFileLimits {
    std::size_t maxFileBytes = std::size_t{16} << 20;
    // Objects nested inside one another, counted along the deepest chain of references.
    int maxDepth = 64;
    std::size_t maxObjects = std::size_t{1} << 20;
    std::size_t maxStringBytes = std::size_t{1} << 20;
    std::size_t maxArrayLength = std::size_t{1} << 20;
    // Member values and array items of the whole file; each null of a null run counts.
    std::size_t maxElements = std::size_t{1} << 22;
    // Dictionaries are read into insertion-ordered maps whose insert is linear.
    std::size_t maxDictionaryEntries = 2048;
    // Text copied out of the file, a text referenced many times counted each time.
    std::size_t maxTextBytes = std::size_t{64} << 20;

    // The bytes of a file that is read: positions in a stream are kept in 32 bits.
    std::size_t readableFileBytes() const { return std::min<std::size_t>(maxFileBytes, UINT32_MAX); }
    // None that a graph in memory could reach.
    static StateFileLimits Unbounded();
};

inline StateFileLimits StateFileLimits::Unbounded() {
    constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();
    return {kAll, std::numeric_limits<int>::max(), kAll, kAll, kAll, kAll, kAll, kAll};
}
