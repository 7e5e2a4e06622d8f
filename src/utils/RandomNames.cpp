#include "utils/RandomNames.h"

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "utils/Helpers.h"
#include "utils/JsonReader.h"

namespace {

std::vector<std::string> Strings(const JsonValue& root, std::string_view key) {
    std::vector<std::string> names;
    if (const JsonValue* list = root.find(key); list && list->isArray())
        for (const JsonValue& item : list->items())
            if (item.isString())
                names.push_back(item.asString());
    return names;
}

}  // namespace

std::optional<RandomNames> RandomNames::Load() {
    const std::optional<std::string> text = Resources::LoadText(kResource);
    if (!text)
        return std::nullopt;
    return Parse(Helpers::RemoveComments(*text));
}

std::optional<RandomNames> RandomNames::Parse(std::string_view jsonText) {
    const JsonParseResult parsed = JsonReader::Parse(jsonText);
    if (!parsed.value || !parsed.value->isObject()) {
        Debug::LogError(std::string(kResource) + ": not a JSON object, no names to draw");
        return std::nullopt;
    }
    return RandomNames{Strings(*parsed.value, "namesRu"), Strings(*parsed.value, "namesEn")};
}
