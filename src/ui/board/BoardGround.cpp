#include "ui/board/BoardGround.h"

#include "ui/AssetNames.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

void BoardGround::Set(const QColor& colour, const QPixmap& tile) {
    colour_ = colour;
    tile_ = tile;
    scaled_ = QPixmap();
}

QBrush BoardGround::Brush() const {
    if (tile_.isNull())
        return QBrush(colour_);
    QBrush brush(tile_);
    // The file holds the tile at the drawn scale; the board shows it at its shown size.
    brush.setTransform(QTransform::fromScale(1.0 / AssetNames::kDrawnScale, 1.0 / AssetNames::kDrawnScale));
    return brush;
}

void BoardGround::Paint(QPainter& painter, const QRectF& area) const {
    painter.fillRect(area, colour_);
    if (tile_.isNull())
        return;
    const QTransform world = painter.worldTransform();
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Device pixels per pixel of the file, which holds the tile at the drawn scale.
    const qreal across = world.m11() * ratio / AssetNames::kDrawnScale;
    const qreal down = world.m22() * ratio / AssetNames::kDrawnScale;
    if (across <= 0 || down <= 0)
        return;
    const QSize size(std::max(1, static_cast<int>(std::lround(tile_.width() * across))),
                     std::max(1, static_cast<int>(std::lround(tile_.height() * down))));
    if (scaled_.isNull() || scaled_.size() != size || scaled_.devicePixelRatio() != ratio) {
        scaled_ = tile_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled_.setDevicePixelRatio(ratio);
    }
    // The tiles start at the board's origin, wherever the camera has moved it.
    const QRect target = world.mapRect(area).toAlignedRect();
    const QPointF origin = world.map(QPointF(0, 0));
    painter.save();
    painter.resetTransform();
    painter.drawTiledPixmap(target, scaled_, QPointF(target.left() - origin.x(), target.top() - origin.y()));
    painter.restore();
}
