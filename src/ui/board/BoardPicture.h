#pragma once

#include "game/BoardCellDefinition.h"

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QSize>

#include <vector>

struct BoardData;

// How a board look is painted, shared by the board on screen and the previews of the looks: the
// ground is the look's picture repeated at its shown size (its colour where it has none), the
// cells are the board's own cell items.
class BoardPicture {
public:
    BoardPicture() = delete;

    // The board's rim around the ring of cells, in board units.
    static constexpr float kMargin = 0.75f;

    static QBrush Ground(const QColor& colour, const QPixmap& tile);
    // The board's extent in board units (y up), from its cells' places, with the rim.
    static QRectF Extent(int cellCount);
    // The look's board of those cells without labels or tokens, filling an image of `size`
    // device pixels.
    static QImage Preview(const BoardData& look, const QPixmap& tile, const std::vector<BoardCellDefinition>& cells,
                          QSize size);
};
