#pragma once

#include "config/BoardCellDefinition.h"

#include <QImage>
#include <QPixmap>
#include <QSize>

#include <vector>

struct BoardData;

// How a board look is painted, shared by the board on screen and the previews of the looks: the
// ground is the look's picture repeated at its shown size (its colour where it has none), the
// cells are the board's own cell items.
class BoardPicture {
public:
    BoardPicture() = delete;

    // The look's board of those cells without labels or tokens, filling an image of `size`
    // device pixels.
    static QImage Preview(const BoardData& look, const QPixmap& tile, const std::vector<BoardCellDefinition>& cells,
                          QSize size);
};
