#pragma once

#include <cstddef>

// Bounds on what a state file may make the reader hold. Every count and length in a file is checked
// against these and against the bytes that remain before anything is allocated for it. The game's
// largest file, ten saved games of four players, stays far below each of them.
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
};
