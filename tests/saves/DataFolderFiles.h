#pragma once

#include "engine/DataFolder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The files of the test's data folder, byte for byte.
namespace DataFolderFiles {

inline std::string Contents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Every entry of the data folder but the named one: where a file moved aside shows.
inline std::vector<std::filesystem::path> OthersThan(const std::filesystem::path& kept) {
    std::vector<std::filesystem::path> others;
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder::Path()))
        if (entry.path() != kept)
            others.push_back(entry.path());
    return others;
}

}  // namespace DataFolderFiles
