#pragma once

#include <QGraphicsObject>

class PlayerInfoView;

// The balance panel of a token, drawn over it from its PlayerInfoView: it shows while the pointer
// is over the token or after a tap, fading with the view's fader. The token's hover and presses
// reach the view through this item.
class PlayerPanelItem : public QGraphicsItem {
public:
    explicit PlayerPanelItem(PlayerInfoView& view, QGraphicsItem* token);

    // Follows the view's texts and fade, once a frame.
    void Sync();

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QRectF PanelRect() const;

    PlayerInfoView& view_;
    qreal alpha_ = 0;
};
