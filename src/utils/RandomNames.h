#pragma once

#include "utils/SourceText.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The names drawn for named cards: one list for the Russian interface, one for every other
// language. The last name of each list is never drawn.
struct RandomNames {
    static constexpr const char* kResource = "Database/randomChildNames";

    std::vector<std::string> namesRu;
    std::vector<std::string> namesEn;

    // The packaged lists; none when the resource is missing or is not a JSON object.
    static std::optional<RandomNames> Load();
    // The lists of a JSON text (entries that are not texts are left out); none when it is not a
    // JSON object.
    static std::optional<RandomNames> Parse(std::string_view jsonText);
    // The same for a file, whose errors then name it and the line and column.
    static std::optional<RandomNames> Parse(const SourceText& source);
    // A name of the list that is not among the excluded ones, drawn again until it is not (every
    // entry may be drawn); none when every name is excluded, so a draw always ends.
    static std::optional<std::string> DrawNotIn(const std::vector<std::string>& list,
                                                const std::vector<std::string>& excluded);
    // The list of the display language.
    const std::vector<std::string>& ForLanguage(const std::string& language) const {
        return language == "ru" ? namesRu : namesEn;
    }
};
