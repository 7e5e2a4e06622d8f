#pragma once

#include <QPointF>
#include <QVector3D>

// Where the board's units meet the screen. The board is laid out in board units (0.5 between
// neighbouring cells); the board's scene is drawn in reference pixels, the pixels of a view 720
// pixels high, with y pointing down. A taller or shorter view scales the whole scene.
namespace BoardGeometry {

inline constexpr double kReferenceHeight = 720;
inline constexpr double kPixelsPerUnit = 112;
// The side of a cell, as far apart as neighbouring cells are.
inline constexpr double kCellSide = 0.5 * kPixelsPerUnit;

inline QPointF ToScene(const QVector3D& boardLocal) {
    return {boardLocal.x() * kPixelsPerUnit, -boardLocal.y() * kPixelsPerUnit};
}

// A length given in reference pixels, in board units.
inline float ToUnits(double referencePixels) {
    return static_cast<float>(referencePixels / kPixelsPerUnit);
}

}  // namespace BoardGeometry
