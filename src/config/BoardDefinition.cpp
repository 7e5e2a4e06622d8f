/*
 * Turns the JSON board text into a list of cells, all or nothing: the first cell that ReadCell
 * refuses empties the whole result, so a caller never gets a board with cells missing or shifted.
 * Load and the plain-text Parse both end in the SourceText overload, which walks the "cells" array
 * in order. An array with no cells also gives an empty list, but logs nothing.
 */
#include "config/BoardDefinition.h"

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "utils/JsonReader.h"

#include <cmath>
#include <optional>

namespace {

void LogCellError(std::size_t index, const std::string& what) {
    Debug::LogError("Board definition: cell " + std::to_string(index) + " " + what);
}

// A cell is its event's name, or an object with the "event" and, on a month cell, its "month".
std::optional<BoardCellDefinition> ReadCell(const JsonValue& value, std::size_t index) {
    // The short and the long form read alike: "Income" gives the same cell as {"event": "Income"}.
    const JsonValue* event = value.isString() ? &value : value.find("event");
    if (!event || !event->isString()) {
        LogCellError(index, "does not name its event");
        return std::nullopt;
    }
    BoardCellDefinition cell{std::string(event->asString())};
    // The short form has no place for a month, so a bare "Month" is refused by the check below.
    const JsonValue* month = value.isObject() ? value.find("month") : nullptr;
    const bool monthCell = cell.event == BoardCellDefinition::kMonthEvent;
    if (!month) {
        if (monthCell) {
            LogCellError(index, "is a month cell without its month");
            return std::nullopt;
        }
        return cell;
    }
    const float number = month->asNumber();
    // 2.5 fails the whole-number test, 0 and 13 fail the range. Refusing a month on other cells
    // keeps isMonth(), which looks only at the number, in step with the event's name.
    if (!monthCell || !month->isNumber() || number != std::trunc(number) || number < 1 || number > 12) {
        LogCellError(index, monthCell ? "names no month from 1 to 12" : "gives a month but is no month cell");
        return std::nullopt;
    }
    cell.month = static_cast<int32_t>(number);
    return cell;
}

}  // namespace

std::vector<BoardCellDefinition> BoardDefinition::Parse(std::string_view jsonText) {
    return Parse(SourceText::AsWritten(std::string(kResourcePath), std::string(jsonText)));
}

std::vector<BoardCellDefinition> BoardDefinition::Parse(const SourceText& source) {
    const JsonParseResult parsed = JsonReader::Parse(source);
    const JsonValue* cells = parsed.ok() ? parsed.value->find("cells") : nullptr;
    if (!cells || !cells->isArray()) {
        Debug::LogError("Board definition: no \"cells\" array");
        return {};
    }
    std::vector<BoardCellDefinition> board;
    for (const JsonValue& value : cells->items()) {
        // Each earlier cell was pushed, so the size is the index, from 0, of the cell being read.
        std::optional<BoardCellDefinition> cell = ReadCell(value, board.size());
        if (!cell)
            return {};
        board.push_back(std::move(*cell));
    }
    return board;
}

std::vector<BoardCellDefinition> BoardDefinition::Load() {
    std::optional<Resources::TextAsset> file = Resources::LoadTextAsset(kResourcePath);
    if (!file) {
        Debug::LogError("Board definition: " + std::string(kResourcePath) + " is missing");
        return {};
    }
    return Parse(SourceText::WithoutComments(std::move(file->name), std::move(file->text)));
}
