#pragma once

#include <QBrush>
#include <QColor>
#include <QPixmap>
#include <QRectF>

class QPainter;

// The board's ground: the look's picture repeated from the board's origin at its shown size, or
// its colour where it has none.
class BoardGround {
public:
    void Set(const QColor& colour, const QPixmap& tile);
    const QColor& colour() const { return colour_; }
    const QPixmap& tile() const { return tile_; }

    // The ground as a brush in board pixels, each pixel filtered where it is painted: for a picture
    // drawn once, as the looks' previews are.
    QBrush Brush() const;
    // Paints the ground under `area` with the picture scaled once to the size it is painted at, so
    // that a frame copies pixels instead of filtering every one of them: for the board on screen.
    // `area` is in the painter's current coordinates, scaled and moved but not rotated.
    void Paint(QPainter& painter, const QRectF& area) const;

private:
    QColor colour_;
    QPixmap tile_;
    // The tile at the size and pixel ratio it was last painted at.
    mutable QPixmap scaled_;
};
