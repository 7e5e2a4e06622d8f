/*
 * Loads two name lists from a JSON resource and draws random names from a list while avoiding
 * excluded ones. Load strips the comments and hands the source to the Parse that does the work;
 * the plain-text Parse wraps its input as written and joins the same path.
 */
#include "utils/RandomNames.h"

#include "engine/Debug.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "utils/Helpers.h"
#include "utils/JsonReader.h"

#include <algorithm>

namespace {

std::vector<std::string> Strings(const JsonValue& root, std::string_view key) {
    std::vector<std::string> names;
    // A missing key or a value that is not an array gives an empty list, not a failure.
    if (const JsonValue* list = root.find(key); list && list->isArray())
        for (const JsonValue& item : list->items())
            if (item.isString())
                names.emplace_back(item.asString());
    return names;
}

}  // namespace

std::optional<std::string> RandomNames::DrawNotIn(const std::vector<std::string>& list,
                                                  const std::vector<std::string>& excluded) {
    const auto isExcluded = [&excluded](const std::string& name) {
        return std::find(excluded.begin(), excluded.end(), name) != excluded.end();
    };
    // This check lets the loop below end, and since all_of is true for an empty list, it also
    // keeps the draw from running on an empty range.
    if (std::all_of(list.begin(), list.end(), isExcluded))
        return std::nullopt;
    std::string name;
    do {
        name = list[static_cast<std::size_t>(Random::Range(0, static_cast<int32_t>(list.size())))];
    } while (isExcluded(name));
    return name;
}

std::optional<RandomNames> RandomNames::Load() {
    std::optional<Resources::TextAsset> file = Resources::LoadTextAsset(kResource);
    if (!file)
        return std::nullopt;
    return Parse(SourceText::WithoutComments(std::move(file->name), std::move(file->text)));
}

std::optional<RandomNames> RandomNames::Parse(std::string_view jsonText) {
    // Comment lines are not removed here, unlike in Load.
    return Parse(SourceText::AsWritten(std::string(kResource), std::string(jsonText)));
}

std::optional<RandomNames> RandomNames::Parse(const SourceText& source) {
    const JsonParseResult parsed = JsonReader::Parse(source);
    if (!parsed.value || !parsed.value->isObject()) {
        Debug::LogError(std::string(kResource) + ": not a JSON object, no names to draw");
        return std::nullopt;
    }
    return RandomNames{Strings(*parsed.value, "namesRu"), Strings(*parsed.value, "namesEn")};
}
