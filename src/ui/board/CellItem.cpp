#include "ui/board/CellItem.h"

#include "game/BoardGeometry.h"
#include "ui/ArtPalette.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kGap = 3;
constexpr qreal kTile = BoardGeometry::kCellSide - kGap;
constexpr qreal kLabelMargin = 2;
constexpr qreal kLargestFont = 10;
constexpr qreal kSmallestFont = 7;
// A long word is set narrower before it is set smaller: the board is seen zoomed out, and the
// height of its letters is what makes a label readable there.
constexpr int kStretches[] = {QFont::Unstretched, QFont::SemiCondensed, QFont::Condensed};
// The highlight is painted in 8-bit alpha: a change within one step is not worth a repaint.
int AlphaStep(float alpha) {
    return static_cast<int>(std::lround(alpha * 255));
}

QFont LabelFont(qreal size, bool bold, int stretch) {
    QFont font;
    font.setPointSizeF(size);
    font.setBold(bold);
    font.setStretch(stretch);
    return font;
}

// The largest size, and at it the widest setting, at which the text fits the room; the smallest
// and narrowest when none does.
QFont MeasuredFont(const QString& text, bool bold, qreal room) {
    for (qreal size = kLargestFont; size >= kSmallestFont; size -= 0.5)
        for (const int stretch : kStretches) {
            QFont font = LabelFont(size, bold, stretch);
            if (QFontMetricsF(font).horizontalAdvance(text) <= room)
                return font;
        }
    return LabelFont(kSmallestFont, bold, QFont::Condensed);
}

// Measuring loads a font for every size and setting tried; the board repeats few texts.
QFont FittingFont(const QString& text, bool bold, qreal room) {
    static QHash<QString, QFont> fitted;
    const QString key = (bold ? QStringLiteral("b:") : QStringLiteral("r:")) + QString::number(room) + ':' + text;
    const auto found = fitted.constFind(key);
    if (found != fitted.constEnd())
        return *found;
    return *fitted.insert(key, MeasuredFont(text, bold, room));
}

}  // namespace

CellItem::CellItem() {
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}

void CellItem::setColour(const QColor& colour) {
    if (colour == colour_)
        return;
    colour_ = colour;
    update();
}

void CellItem::setLabel(const QString& label, bool isMonth) {
    if (label == label_ && isMonth == isMonth_)
        return;
    label_ = label;
    isMonth_ = isMonth;
    font_.reset();
    update();
}

const QFont& CellItem::labelFont() const {
    if (!font_)
        font_ = FittingFont(label_, isMonth_, LabelRoom());
    return *font_;
}

void CellItem::setHighlight(float alpha) {
    const float clamped = std::clamp(alpha, 0.0f, 1.0f);
    const bool visible = AlphaStep(clamped) != AlphaStep(highlight_);
    highlight_ = clamped;
    if (visible)
        update();
}

qreal CellItem::LabelRoom() {
    return kTile - 2 * kLabelMargin;
}

QRectF CellItem::boundingRect() const {
    return {-kTile / 2 - 2, -kTile / 2 - 2, kTile + 4, kTile + 4};
}

void CellItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF tile(-kTile / 2, -kTile / 2, kTile, kTile);
    painter->setPen(QPen(colour_.darker(140), 1));
    painter->setBrush(colour_);
    painter->drawRoundedRect(tile, 6, 6);
    // A month cell opens its month: a band marks it as the start of a row of eight.
    if (isMonth_) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(colour_.darker(120));
        painter->drawRoundedRect(QRectF(tile.left() + 4, tile.top() + 4, tile.width() - 8, 6), 3, 3);
    }
    if (highlight_ > 0) {
        QColor glow = ArtPalette::Colour(ArtPalette::kWhite);
        glow.setAlphaF(highlight_);
        painter->setPen(QPen(glow, 3));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(tile.adjusted(-0.5, -0.5, 0.5, 0.5), 7, 7);
    }
    painter->setPen(ArtPalette::Colour(colour_.lightness() > 150 ? ArtPalette::kInk : ArtPalette::kPaper));
    painter->setFont(labelFont());
    painter->drawText(tile.adjusted(kLabelMargin, kLabelMargin, -kLabelMargin, -kLabelMargin),
                      Qt::AlignCenter | Qt::TextSingleLine, label_);
}
