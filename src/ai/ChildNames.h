#pragma once

#include <string>
#include <string_view>
#include <vector>

// The packaged list of children's names (one list per display language) that computer opponents
// name their children from.
class ChildNames {
public:
    static constexpr std::string_view kResource = "Database/randomChildNames";

    // The names of the current language ("namesRu" for Russian, "namesEn" otherwise), read afresh;
    // empty, with a log line, when the resource is missing or unreadable.
    static std::vector<std::string> Load();
    // The same from a JSON text, for the given language.
    static std::vector<std::string> Parse(std::string_view jsonText, const std::string& language);
};
