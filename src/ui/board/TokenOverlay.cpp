/*
 * Ties a player's model objects to the items drawn over its token. The constructor finds or adds
 * the player's PlayerInfoView and makes the panel from it; Sync then refreshes the panel and
 * copies the state of each AnimatedSum into a text item, made when that sum is first seen. Panel
 * and texts are children of the token, which deletes them, so the overlay must not be synced after
 * its token is gone.
 */
#include "ui/board/TokenOverlay.h"

#include "engine/GameObject.h"
#include "player/AnimatedSum.h"
#include "player/Player.h"
#include "player/TokenAnimation.h"
#include "ui/PlayerInfoView.h"
#include "ui/board/PlayerPanelItem.h"
#include "ui/board/TokenItem.h"

#include <QBrush>
#include <QFont>

namespace {

// How far a money text rises over its whole animation, in reference pixels.
constexpr qreal kRise = 46;

}  // namespace

TokenOverlay::TokenOverlay(Player& player, QGraphicsItem* token) : player_(player), token_(token) {
    view_ = player.gameObject()->getComponent<PlayerInfoView>();
    if (!view_)
        view_ = player.gameObject()->addComponent<PlayerInfoView>();
    view_->player = &player;
    panel_ = new PlayerPanelItem(*view_, token);
}

QGraphicsSimpleTextItem* TokenOverlay::textOf(const AnimatedSum* sum) const {
    const auto found = texts_.find(sum);
    return found == texts_.end() ? nullptr : found->second;
}

void TokenOverlay::Sync() {
    panel_->Sync();
    const TokenAnimation& animation = player_.animation();
    // Both lists are walked, so a sum that has moved to the pool still gets its text hidden when
    // its object is inactive.
    for (AnimatedSum* sum : animation.animatedStringsBusy)
        SyncText(*sum);
    for (AnimatedSum* sum : animation.animatedStringsPool)
        SyncText(*sum);
}

void TokenOverlay::SyncText(AnimatedSum& sum) {
    // A sum not seen before gets a null entry, and the reference lets the new item fill it.
    QGraphicsSimpleTextItem*& item = texts_[&sum];
    if (!item) {
        item = new QGraphicsSimpleTextItem(token_);
        QFont font;
        font.setPointSizeF(9);
        font.setBold(true);
        item->setFont(font);
        item->setZValue(11);
    }
    const bool on = sum.gameObject()->isActive();
    item->setVisible(on);
    if (!on)
        return;
    const QString text = QString::fromStdString(sum.text);
    if (item->text() != text)
        item->setText(text);
    item->setBrush(QColor::fromRgbF(sum.color.r, sum.color.g, sum.color.b));
    item->setOpacity(sum.alpha);
    const QRectF bounds = item->boundingRect();
    // Centred over the badge. At rise 0 the text stands on the badge's top edge, and at 0.5 it is
    // 23 higher.
    item->setPos(-bounds.width() / 2, -TokenItem::kBadge / 2 - bounds.height() - sum.rise * kRise);
}
