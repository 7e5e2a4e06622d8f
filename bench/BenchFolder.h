#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// The folder a benchmark writes its files in: under LIFEGAME_BENCH_DIR, to compare disks (a tmpfs
// has no flush cost), or under the temporary folder.
inline std::filesystem::path BenchFolder(const std::string& name) {
    const char* chosen = std::getenv("LIFEGAME_BENCH_DIR");
    const std::filesystem::path folder =
        (chosen ? std::filesystem::path(chosen) : std::filesystem::temp_directory_path()) / name;
    std::filesystem::create_directories(folder);
    return folder;
}
