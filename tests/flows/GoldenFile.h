#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Compares a run's output with its golden file in tests/flows/golden/. On a difference the actual
// output is written to the build folder's golden/ (".actual"), never into the source tree, so the
// two can be compared and, when the change is meant, the actual one copied over.
// LIFEGAME_UPDATE_GOLDEN=1 writes the golden file.
inline void ExpectGolden(const std::string& name, const std::string& actual) {
    const std::filesystem::path golden = std::filesystem::path(LIFEGAME_SOURCE_DIR) / "tests/flows/golden" / name;
    const std::filesystem::path written = std::filesystem::path(LIFEGAME_BUILD_DIR) / "golden" / (name + ".actual");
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
    std::error_code folder;
    std::filesystem::create_directories(written.parent_path(), folder);
    std::ofstream out(written, std::ios::binary);
    out << actual;
    ADD_FAILURE() << (in ? "the output differs from " : "there is no golden file ") << golden
                  << (out ? "; the actual output is in " : "; the actual output could not be written to ") << written;
}
