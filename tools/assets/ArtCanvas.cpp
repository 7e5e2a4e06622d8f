/*
 * Paints flat shapes onto an image larger than its shown size. The constructor opens one painter
 * on the image and scales it, so the shape methods all take shown coordinates; take() closes that
 * painter, and drawing must be finished by then. Shapes leave the painter without a pen, which
 * keeps later fills free of outlines.
 */
#include "ArtCanvas.h"

#include "ui/AssetNames.h"

#include <QPainterPath>

ArtCanvas::ArtCanvas(QSize shown) : shown_(shown), image_(shown * AssetNames::kDrawnScale, QImage::Format_ARGB32) {
    // A new QImage holds undefined pixels, so it is cleared before painting.
    image_.fill(Qt::transparent);
    painter_.begin(&image_);
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setPen(Qt::NoPen);
    painter_.scale(AssetNames::kDrawnScale, AssetNames::kDrawnScale);
}

QImage ArtCanvas::take() {
    // The painter lets go of the image before it is returned.
    painter_.end();
    return image_;
}

void ArtCanvas::rect(qreal x, qreal y, qreal w, qreal h, const QColor& colour) {
    painter_.fillRect(QRectF(x, y, w, h), colour);
}

void ArtCanvas::rounded(qreal x, qreal y, qreal w, qreal h, qreal radius, const QColor& colour) {
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(colour);
    painter_.drawRoundedRect(QRectF(x, y, w, h), radius, radius);
}

void ArtCanvas::ellipse(qreal cx, qreal cy, qreal rx, qreal ry, const QColor& colour) {
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(colour);
    painter_.drawEllipse(QPointF(cx, cy), rx, ry);
}

void ArtCanvas::polygon(std::initializer_list<QPointF> points, const QColor& colour) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& point : points) {
        if (first)
            path.moveTo(point);
        else
            path.lineTo(point);
        first = false;
    }
    path.closeSubpath();
    painter_.fillPath(path, colour);
}

void ArtCanvas::line(QPointF from, QPointF to, qreal width, const QColor& colour) {
    painter_.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_.drawLine(from, to);
    // Drops the stroke's pen again, or shapes drawn directly through painter() would get an
    // outline.
    painter_.setPen(Qt::NoPen);
}

ArtRandom::ArtRandom(uint32_t seed, const QString& name) : state_(seed * 2654435761u + 0x9E3779B9u) {
    // FNV-1a over the name's UTF-16 units.
    for (const QChar c : name)
        state_ = (state_ ^ c.unicode()) * 16777619u;
    // Xorshift never leaves zero, so a zero state would give zero for ever.
    if (state_ == 0)
        state_ = 0x1234567u;
}

qreal ArtRandom::unit() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The upper 24 bits divided by their largest value, so exactly 1 can occur.
    return static_cast<qreal>(state_ >> 8) / static_cast<qreal>((1u << 24) - 1);
}

QColor Faded(QRgb rgb, int alpha) {
    QColor colour(rgb);
    colour.setAlpha(alpha);
    return colour;
}

QColor Tint(const QColor& colour, qreal towardsWhite) {
    const auto mix = [towardsWhite](int channel) {
        // Adding 0.5 rounds to the nearest: 100 taken half way gives 177.5, stored as 178.
        return static_cast<int>(channel + (255 - channel) * towardsWhite + 0.5);
    };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()), colour.alpha());
}
