/*
 * Reads the board's looks from JSON. Load fetches the packaged text and marks it as holding
 * comments; Parse turns each entry of "Boards" into a look through ReadBoard, which reads its
 * colours with ReadColor. A fault costs as little as possible: a bad cell colour loses that
 * colour, a missing id that look, and only a missing file or array leaves no looks at all.
 */
#include "game/BoardsData.h"

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "utils/JsonReader.h"

#include <QColor>

#include <optional>

namespace {

// Empty for a missing value, a value that is no string and text QColor does not know, so the
// caller chooses the default.
std::optional<Color> ReadColor(const JsonValue* value) {
    if (!value || !value->isString())
        return std::nullopt;
    // QColor takes colour names and hex forms; with eight digits the alpha comes first, so
    // "#80FF0000" is half-transparent red.
    const QColor colour(QString::fromUtf8(value->asString()));
    if (!colour.isValid())
        return std::nullopt;
    return Color::fromQColor(colour);
}

std::optional<BoardData> ReadBoard(const JsonValue& value) {
    const JsonValue* id = value.find("Id");
    // The id is the one required field, since the user's choice is matched against it; the others
    // have defaults or stay empty.
    if (!id || !id->isString() || id->asString().empty())
        return std::nullopt;
    BoardData board;
    board.Id = id->asString();
    if (const JsonValue* key = value.find("NameKey"); key && key->isString())
        board.NameKey = key->asString();
    if (const JsonValue* key = value.find("DescriptionKey"); key && key->isString())
        board.DescriptionKey = key->asString();
    const JsonValue* preview = value.find("Preview");
    // Only an absent or non-string Preview gets the default path; an empty string is kept as it
    // is.
    board.Preview =
        preview && preview->isString() ? std::string(preview->asString()) : "Sprites/BoardPreviews/" + board.Id;
    // Opaque black when the background is missing or unreadable, without a log line.
    board.Background = ReadColor(value.find("Background")).value_or(Color{0, 0, 0, 1});
    if (const JsonValue* cells = value.find("Cells"); cells && cells->isObject()) {
        for (const auto& [kind, colour] : cells->members()) {
            const std::optional<Color> read = ReadColor(&colour);
            if (!read) {
                Debug::LogWarning("Board looks: look '" + board.Id + "' gives no colour for " + std::string(kind));
                // The kind stays out of the map, and BoardsManager then draws it white.
                continue;
            }
            board.CellColors.emplace(kind, *read);
        }
    }
    return board;
}

}  // namespace

BoardsData BoardsData::Parse(std::string_view jsonText) {
    return Parse(SourceText::AsWritten(std::string(kResourcePath), std::string(jsonText)));
}

BoardsData BoardsData::Parse(const SourceText& source) {
    const JsonParseResult parsed = JsonReader::Parse(source);
    const JsonValue* boards = parsed.ok() ? parsed.value->find("Boards") : nullptr;
    if (!boards || !boards->isArray()) {
        Debug::LogError("Board looks: no \"Boards\" array");
        return {};
    }
    BoardsData looks;
    for (const JsonValue& value : boards->items()) {
        if (std::optional<BoardData> look = ReadBoard(value))
            looks.Boards.push_back(std::move(*look));
        else
            Debug::LogError("Board looks: look " + std::to_string(looks.Boards.size()) + " has no id and is skipped");
    }
    return looks;
}

BoardsData BoardsData::Load() {
    std::optional<Resources::TextAsset> file = Resources::LoadTextAsset(kResourcePath);
    if (!file) {
        Debug::LogError("Board looks: " + std::string(kResourcePath) + " is missing");
        return {};
    }
    return Parse(SourceText::WithoutComments(std::move(file->name), std::move(file->text)));
}
