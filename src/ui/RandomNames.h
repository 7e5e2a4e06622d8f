#pragma once

#include <optional>
#include <string>
#include <vector>

// The names drawn for named cards: one list for the Russian interface, one for every other
// language. The last name of each list is never drawn.
struct RandomNames {
    static constexpr const char* kResource = "Database/randomChildNames";

    std::vector<std::string> namesRu;
    std::vector<std::string> namesEn;

    // The packaged lists, read as they are (the file holds no comment lines); none when the
    // resource is missing or is not a JSON object.
    static std::optional<RandomNames> Load();
    // The list of the display language.
    const std::vector<std::string>& ForLanguage(const std::string& language) const {
        return language == "ru" ? namesRu : namesEn;
    }
};
