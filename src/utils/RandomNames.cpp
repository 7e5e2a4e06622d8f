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
    std::optional<Resources::TextAsset> file = Resources::LoadTextAsset(kResource);
    if (!file)
        return std::nullopt;
    return Parse(SourceText::WithoutComments(std::move(file->name), std::move(file->text)));
}

std::optional<RandomNames> RandomNames::Parse(std::string_view jsonText) {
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
