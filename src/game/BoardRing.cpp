/*
 * Walks the four sides of the ring to turn an index into a column and row, then centres them in
 * board units.
 */
#include "game/BoardRing.h"

// The sides start at 0, 27, 48 and 75, and the last cell is 95. Index 30 is on the right side:
// column 27, row 3, so x is 6.75 and y is -3.75.
QVector3D BoardRing::Position(int32_t index) {
    const int32_t bottom = kColumns - 1;
    const int32_t right = bottom + kRows - 1;
    const int32_t top = right + kColumns - 1;
    int32_t column = 0;
    int32_t row = 0;
    if (index < bottom) {
        column = index;
    } else if (index < right) {
        column = kColumns - 1;
        row = index - bottom;
    } else if (index < top) {
        column = kColumns - 1 - (index - right);
        row = kRows - 1;
    } else {
        row = kRows - 1 - (index - top);
    }
    return {(static_cast<float>(column) - (kColumns - 1) / 2.0f) * kCellSpacing,
            (static_cast<float>(row) - (kRows - 1) / 2.0f) * kCellSpacing, 0};
}

// With no cells only the rim around the origin is left.
QRectF BoardRing::Extent(int32_t cellCount) {
    QRectF extent;
    for (int32_t i = 0; i < cellCount; ++i) {
        const QVector3D position = Position(i);
        extent |= QRectF(position.x() - kCellSpacing / 2, position.y() - kCellSpacing / 2, kCellSpacing, kCellSpacing);
    }
    return extent.adjusted(-kRim, -kRim, kRim, kRim);
}
