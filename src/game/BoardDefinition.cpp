/*
 * Turns the board's JSON text into a list of cells in file order. Load reads the resource and
 * strips its comments before Parse takes the "cells" array, one string for each cell. A fault is
 * logged and gives an empty board, never a partial one.
 */
#include "game/BoardDefinition.h"

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "utils/Helpers.h"
#include "utils/JsonReader.h"

std::vector<BoardCell> BoardDefinition::Parse(std::string_view jsonText) {
    const JsonParseResult parsed = JsonReader::Parse(jsonText);
    const JsonValue* cells = parsed.ok() ? parsed.value->find("cells") : nullptr;
    if (!cells || !cells->isArray()) {
        Debug::LogError("Board definition: no \"cells\" array");
        return {};
    }
    std::vector<BoardCell> board;
    for (const JsonValue& cell : cells->items()) {
        // Skipping a bad entry would move each later cell one place back along the board, so the
        // whole board is refused.
        if (!cell.isString()) {
            Debug::LogError("Board definition: cell " + std::to_string(board.size()) + " does not name its event");
            return {};
        }
        board.push_back(BoardCell{cell.asString()});
    }
    return board;
}

std::vector<BoardCell> BoardDefinition::Load() {
    const std::optional<std::string> text = Resources::LoadText(kResourcePath);
    if (!text) {
        Debug::LogError("Board definition: " + std::string(kResourcePath) + " is missing");
        return {};
    }
    return Parse(Helpers::RemoveComments(*text));
}
