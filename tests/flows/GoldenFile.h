#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Compares a run's output with its golden file in tests/flows/golden/. On a difference the actual
// output is written beside the golden file (".actual"), so the two can be compared and, when the
// change is meant, the actual one copied over. LIFEGAME_UPDATE_GOLDEN=1 writes the golden file.
inline void ExpectGolden(const std::string& name, const std::string& actual) {
    const std::filesystem::path golden = std::filesystem::path(LIFEGAME_SOURCE_DIR) / "tests/flows/golden" / name;
    const std::filesystem::path written = golden.string() + ".actual";
    if (const char* update = std::getenv("LIFEGAME_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        std::filesystem::create_directories(golden.parent_path());
        std::ofstream(golden, std::ios::binary) << actual;
        std::filesystem::remove(written);
        return;
    }
    std::ifstream in(golden, std::ios::binary);
    std::stringstream expected;
    expected << in.rdbuf();
    if (in && expected.str() == actual) {
        std::filesystem::remove(written);
        return;
    }
    std::ofstream(written, std::ios::binary) << actual;
    ADD_FAILURE() << (in ? "the output differs from " : "there is no golden file ") << golden
                  << "; the actual output is in " << written;
}
