#pragma once

#include "ui/AssetNames.h"

#include <QGraphicsItem>
#include <QPixmap>
#include <QString>

// A player's token on the board: the round badge of its avatar with its name beneath. It follows
// its player's board position, which the board view copies in every frame; how it is drawn is the
// item's, never the Player's.
class TokenItem : public QGraphicsItem {
public:
    static constexpr qreal kBadge = AssetNames::kAvatarMini.width();

    TokenItem();

    // The badge; a token whose avatar has no picture shows a plain disc.
    void setAvatar(const QString& avatarName, const QPixmap& badge);
    void setName(const QString& name);
    // The current player's token is drawn ringed and above the others.
    void setCurrent(bool current);

    const QString& avatarName() const { return avatarName_; }
    const QString& name() const { return name_; }
    bool isCurrent() const { return current_; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QString avatarName_;
    QPixmap badge_;
    QString name_;
    bool current_ = false;
};
