#pragma once

// The seed corpus of a state file fuzz target is also the writer's golden output: each file is what
// the writer makes of a sample graph today, and reads back to a graph that writes the same bytes. On
// a difference the new bytes are written beside the file as <name>.actual.
#include "utils/statefile/StateFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

struct StateFileSeed {
    const char* file;
    std::function<std::optional<std::string>()> write;
    std::function<std::optional<std::string>(const std::string&)> rewrite;
};

template <typename T>
StateFileSeed MakeStateFileSeed(const char* file, std::function<T()> sample) {
    return {file, [sample] { return StateFile::EncodeToBytes(sample()); },
            [](const std::string& bytes) -> std::optional<std::string> {
                std::optional<T> read = StateFile::DecodeFromBytes<T>(bytes);
                return read ? StateFile::EncodeToBytes(*read) : std::nullopt;
            }};
}

inline void ExpectStateFileSeeds(const std::filesystem::path& folder, const std::vector<StateFileSeed>& seeds) {
    for (const StateFileSeed& seed : seeds) {
        const std::filesystem::path path = folder / seed.file;
        std::ifstream file(path, std::ios::binary);
        const std::string stored{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        const std::optional<std::string> written = seed.write();
        ASSERT_TRUE(written) << seed.file;
        if (stored != *written) {
            std::ofstream(std::filesystem::path(path) += ".actual", std::ios::binary) << *written;
            ADD_FAILURE() << seed.file << " differs from what the writer makes now";
        }
        EXPECT_EQ(seed.rewrite(stored), stored) << seed.file;
    }
}
