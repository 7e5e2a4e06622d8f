#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>

// The damaged data files of tests/fixtures/damaged/, which the load tests put in place of the
// packaged ones.
inline std::string DamagedFixture(const std::string& name) {
    std::ifstream file(std::string(LIFEGAME_TEST_FIXTURES_DIR) + "/damaged/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A table case's test name from its fixture's file name, letters and digits only.
template <typename Case>
std::string FixtureCaseName(const testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char c : std::string(info.param.fixture)) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    }
    return name;
}
