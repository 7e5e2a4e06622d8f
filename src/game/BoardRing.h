#pragma once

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

    static QVector3D Position(int32_t index);
};
