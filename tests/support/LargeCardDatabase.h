#pragma once

#include "cards/JsonFields.h"
#include "utils/JsonReader.h"
#include "utils/SourceText.h"

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

// A resources folder whose card database is the given one scaled up: every card of every card
// file is written again under new ids ("id-1", "id-2" ...) until the database holds at least
// cardCount cards. The other Database files are copied as they are. Whatever the packaged cards
// are today, the large database has the same kinds of cards and texts, so the speed and the
// load results measured on it follow the real data. Used by the load tests and benchmarks.
class LargeCardDatabase {
public:
    // The number of cards written.
    static std::size_t Write(const std::filesystem::path& data, const std::filesystem::path& target,
                             std::size_t cardCount) {
        const std::filesystem::path database = data / "Database";
        const std::filesystem::path cards = database / "Cards";
        std::filesystem::create_directories(target / "Database" / "Cards");
        for (const auto& entry : std::filesystem::directory_iterator(database)) {
            if (entry.is_regular_file())
                std::filesystem::copy_file(entry.path(), target / "Database" / entry.path().filename(),
                                           std::filesystem::copy_options::overwrite_existing);
        }
        std::size_t baseCount = 0;
        for (const auto& entry : std::filesystem::directory_iterator(cards))
            baseCount += CardsIn(Parse(entry.path()).value.value_or(JsonValue()));
        const std::size_t copies = baseCount == 0 ? 0 : (cardCount + baseCount - 1) / baseCount;
        std::size_t written = 0;
        for (const auto& entry : std::filesystem::directory_iterator(cards)) {
            const JsonParseResult parsed = Parse(entry.path());
            const JsonValue root = parsed.value.value_or(JsonValue());
            std::string text =
                "// " + entry.path().filename().string() + " scaled " + std::to_string(copies) + " times\n{\n";
            for (const auto& [name, members] : root.members()) {
                const std::string category(name);
                if (!members.isObject()) {
                    text += "\"" + category + "\": " + JsonText(members) + ",\n";
                    continue;
                }
                text += "    // the cards of " + category + "\n    \"" + category + "\": {\n";
                for (std::size_t copy = 0; copy < copies; ++copy) {
                    for (const auto& [cardId, card] : members.members()) {
                        const std::string id(cardId);
                        if (id == "comment") {
                            if (copy == 0)
                                text += "        \"comment\": " + JsonText(card) + ",\n";
                            continue;
                        }
                        const std::string newId = copy == 0 ? id : id + "-" + std::to_string(copy);
                        text += "        \"" + newId + "\": " + JsonText(card) + ",\n";
                        ++written;
                    }
                }
                text += "    },\n";
            }
            text += "}\n";
            std::ofstream(target / "Database" / "Cards" / entry.path().filename(), std::ios::binary) << text;
        }
        return written;
    }

    static std::string Read(const std::filesystem::path& file) {
        std::ifstream stream(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }

private:
    static JsonParseResult Parse(const std::filesystem::path& file) {
        return JsonReader::Parse(SourceText::WithoutComments(file.filename().string(), Read(file)));
    }

    static std::size_t CardsIn(const JsonValue& root) {
        std::size_t count = 0;
        for (const auto& [category, members] : root.members()) {
            for (const auto& [id, card] : members.members())
                count += id == "comment" ? 0 : 1;
        }
        return count;
    }
};
