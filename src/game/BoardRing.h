#pragma once

#include <QRectF>
#include <QVector3D>

#include <cstdint>

// Where the cells lie: a ring round a rectangle of kColumns by kRows cells, along the bottom, up
// the right side, back along the top and down the left side, centred on the board's middle, in
// board units.
class BoardRing {
public:
    BoardRing() = delete;

    static constexpr float kCellSpacing = 0.5f;
    static constexpr int32_t kColumns = 28;
    static constexpr int32_t kRows = 22;

    // The board's rim around the ring of cells, in board units.
    static constexpr float kRim = 0.75f;

    static QVector3D Position(int32_t index);
    // The board's extent in board units (y up): its first cells' places, with the rim.
    static QRectF Extent(int32_t cellCount);
};
