#pragma once

// What every state file fuzz target checks of an input: it reads as a failure, or as a graph that
// writes and reads back to the same bytes, which its writer also takes within the reader's limits. Anything else traps, and libFuzzer keeps the input.
#include "engine/Debug.h"
#include "utils/statefile/StateFile.h"

#include <optional>
#include <string>
#include <string_view>

template <typename T>
void ReadAndRewrite(std::string_view bytes) {
    std::optional<T> read = StateFile::DecodeFromBytes<T>(bytes);
    if (!read)
        return;
    std::optional<std::string> written = StateFile::EncodeToBytes(*read);
    if (!written)
        __builtin_trap();
    std::optional<T> again = StateFile::DecodeFromBytes<T>(*written);
    if (!again || StateFile::EncodeToBytes(*again) != written)
        __builtin_trap();
    // The writer counts what the reader counted: bytes the reader took, it takes too.
    if (StateFile::EncodeWithin(*read, StateFileLimits{}) != written)
        __builtin_trap();
}

// The codec logs every failure it reads; a fuzzer reads millions.
inline int SilenceTheLog() {
    Debug::SetEchoToStderr(false);
    return 0;
}
