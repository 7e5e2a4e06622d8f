#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QSize>
#include <QString>

#include <cstdint>
#include <initializer_list>

// What every picture of the generator is drawn with: an image of twice the shown size whose
// painter works in shown pixels, flat fills without outlines, and a seeded generator of its own
// for the scattered details, so the same seed gives the same pixels.
class ArtCanvas {
public:
    // A transparent image of `shown` times the drawn scale.
    explicit ArtCanvas(QSize shown);

    QPainter& painter() { return painter_; }
    QSize shown() const { return shown_; }
    // Ends the painting and hands the image over.
    QImage take();

    void rect(qreal x, qreal y, qreal w, qreal h, const QColor& colour);
    void rounded(qreal x, qreal y, qreal w, qreal h, qreal radius, const QColor& colour);
    void ellipse(qreal cx, qreal cy, qreal rx, qreal ry, const QColor& colour);
    void polygon(std::initializer_list<QPointF> points, const QColor& colour);
    // A stroke with round ends, for the few line pictures (arrows, crosses).
    void line(QPointF from, QPointF to, qreal width, const QColor& colour);

private:
    QSize shown_;
    QImage image_;
    QPainter painter_;
};

// A small fixed generator: xorshift seeded through a mix of the run's seed and a picture's name,
// so a picture's details do not move when another picture is added.
class ArtRandom {
public:
    ArtRandom(uint32_t seed, const QString& name);
    // 0 to 1, both included.
    qreal unit();
    // from to to, both included.
    qreal between(qreal from, qreal to) { return from + (to - from) * unit(); }

private:
    uint32_t state_;
};

// A colour of the palette with an alpha of 0 to 255.
QColor Faded(QRgb rgb, int alpha);
// `colour` taken `towardsWhite` (0 to 1) of the way to white.
QColor Tint(const QColor& colour, qreal towardsWhite);
