#pragma once

#include <string>

// One row of the text table.
struct LocalizationData {
    std::string Key;
    std::string Ru;
    std::string En;
};
