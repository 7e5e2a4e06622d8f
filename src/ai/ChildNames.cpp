/*
 * Reads the packaged name resource, strips its comments, parses the rest as JSON and copies out
 * the array for one language. Load fetches the text and the current language and passes both to
 * Parse, which keeps no state between calls.
 */
#include "ai/ChildNames.h"

#include "config/Localization.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "utils/Helpers.h"
#include "utils/JsonReader.h"

std::vector<std::string> ChildNames::Load() {
    const std::optional<std::string> text = Resources::LoadText(kResource);
    if (!text)
        return {};
    return Parse(Helpers::RemoveComments(*text), Localization::currentLanguage());
}

std::vector<std::string> ChildNames::Parse(std::string_view jsonText, const std::string& language) {
    const JsonParseResult parsed = JsonReader::Parse(jsonText);
    // The value is read only once ok() holds, and find is called only on an object. Each failure
    // ends as a null pointer, so the single check below covers them all.
    const JsonValue* names = parsed.ok() && parsed.value->isObject()
                                 ? parsed.value->find(language == "ru" ? "namesRu" : "namesEn")
                                 : nullptr;
    if (!names || !names->isArray()) {
        Debug::LogWarning("ChildNames: no name list for '" + language + "' in " + std::string(kResource));
        return {};
    }
    std::vector<std::string> list;
    for (const JsonValue& name : names->items()) {
        // A name that is not a text is skipped, not guessed at.
        if (name.isString())
            list.push_back(name.asString());
    }
    return list;
}
