/*
 * Paints a token around its own origin, which is the badge's centre: shadow, badge, ring for the
 * current player, then the name on a dark plate. The setters only store what they are given and
 * ask for a repaint; paint works from the stored values.
 */
#include "ui/board/TokenItem.h"

#include "ui/ArtPalette.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace {

constexpr qreal kLabelWidth = 84;
constexpr qreal kLabelHeight = 15;
constexpr qreal kLabelGap = 2;

QFont NameFont() {
    QFont font;
    font.setPointSizeF(7.5);
    font.setBold(true);
    return font;
}

}  // namespace

TokenItem::TokenItem() {
    // The drawn token is kept as a pixmap and reused while it moves, so a setter that changes the
    // look must call update() or the old picture stays.
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}

void TokenItem::setAvatar(const QString& avatarName, const QPixmap& badge) {
    avatarName_ = avatarName;
    badge_ = badge;
    update();
}

void TokenItem::setName(const QString& name) {
    if (name == name_)
        return;
    name_ = name;
    update();
}

void TokenItem::setCurrent(bool current) {
    if (current == current_)
        return;
    current_ = current;
    // A token that has not been current yet still has Qt's default of 0, which is below both
    // values.
    setZValue(current ? 2 : 1);
    update();
}

QRectF TokenItem::boundingRect() const {
    // The 3 above the badge hold the ring: it lies 1.5 outside, and half of its pen of 3 adds
    // another 1.5. Below, the label ends 17 under the badge, with 1 to spare.
    return {-kLabelWidth / 2, -kBadge / 2 - 3, kLabelWidth, kBadge + 3 + kLabelGap + kLabelHeight + 1};
}

void TokenItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF badge(-kBadge / 2, -kBadge / 2, kBadge, kBadge);
    // A shadow lifts the token off the tile.
    painter->setPen(Qt::NoPen);
    painter->setBrush(ArtPalette::Colour(ArtPalette::kInk, 70));
    painter->drawEllipse(badge.translated(1.5, 2));
    if (badge_.isNull()) {
        painter->setBrush(ArtPalette::Colour(ArtPalette::kSand));
        painter->setPen(QPen(ArtPalette::Colour(ArtPalette::kWhite), 2));
        painter->drawEllipse(badge);
    } else {
        painter->drawPixmap(badge, badge_, QRectF(badge_.rect()));
    }
    if (current_) {
        painter->setPen(QPen(ArtPalette::Colour(ArtPalette::kGold), 3));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(badge.adjusted(-1.5, -1.5, 1.5, 1.5));
    }
    const QFont font = NameFont();
    const QString shown = QFontMetricsF(font).elidedText(name_, Qt::ElideRight, kLabelWidth - 8);
    // The plate fits the text, up to the full width: a name 40 wide gets a plate of 50, while one
    // cut at 76 would want 86 and gets 84.
    const qreal width = std::min(kLabelWidth, QFontMetricsF(font).horizontalAdvance(shown) + 10);
    const QRectF label(-width / 2, kBadge / 2 + kLabelGap, width, kLabelHeight);
    painter->setPen(Qt::NoPen);
    painter->setBrush(ArtPalette::Colour(ArtPalette::kInk, current_ ? 220 : 170));
    painter->drawRoundedRect(label, 7, 7);
    painter->setPen(ArtPalette::Colour(ArtPalette::kWhite));
    painter->setFont(font);
    painter->drawText(label, Qt::AlignCenter | Qt::TextSingleLine, shown);
}
