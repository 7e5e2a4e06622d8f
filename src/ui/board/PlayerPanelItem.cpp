/*
 * Draws the balance panel above a token's badge and hands the pointer's hover and presses to the
 * PlayerInfoView. Nothing is copied from the view but the fade: Sync stores the fader's alpha and
 * asks for a repaint when it differs, and paint then reads the texts straight from the view. The
 * item is a child of the token, so its coordinates have their origin at the badge's centre and it
 * moves with the token.
 */
#include "ui/board/PlayerPanelItem.h"

#include "config/Localization.h"
#include "engine/GameObject.h"
#include "ui/ArtPalette.h"
#include "ui/FadeInOut.h"
#include "ui/PlayerInfoView.h"
#include "ui/board/TokenItem.h"

#include <QFont>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace {

constexpr qreal kWidth = 150;
constexpr qreal kRow = 12;
// The labelled rows beneath the title. The table and the loop in paint and the height in PanelRect
// count kRows + 1 lines, so a new row needs this number raised too.
constexpr int kRows = 7;

QString Key(const char* key) {
    return QString::fromStdString(Localization::StringForKey(key));
}

}  // namespace

PlayerPanelItem::PlayerPanelItem(PlayerInfoView& view, QGraphicsItem* token) : QGraphicsItem(token), view_(view) {
    // Graphics items get no hover events unless they ask for them; without this the panel would
    // answer to presses alone.
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    // Above every token, the current one too.
    setZValue(10);
}

QRectF PlayerPanelItem::PanelRect() const {
    // Eight lines of 12 and 4 of padding at either end make 104. The panel's lower edge stays 6
    // above the badge.
    const qreal height = kRow * (kRows + 1) + 8;
    return {-kWidth / 2, -TokenItem::kBadge / 2 - 6 - height, kWidth, height};
}

QRectF PlayerPanelItem::boundingRect() const {
    // The badge takes the pointer; the panel is drawn above it.
    const QRectF badge(-TokenItem::kBadge / 2, -TokenItem::kBadge / 2, TokenItem::kBadge, TokenItem::kBadge);
    return badge | PanelRect();
}

void PlayerPanelItem::Sync() {
    const FadeInOut* fader = view_.faderInfo;
    // A view without a fader, or with its fader's object switched off, counts as fully hidden.
    const qreal alpha = fader && fader->gameObject()->isActive() ? fader->alpha() : 0;
    if (alpha != alpha_) {
        alpha_ = alpha;
        update();
    }
}

void PlayerPanelItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (alpha_ <= 0)
        return;
    // Set before anything is drawn, so frame and texts fade together.
    painter->setOpacity(alpha_);
    const QRectF panel = PanelRect();
    painter->setPen(QPen(ArtPalette::Colour(ArtPalette::kWhite, 90), 1));
    painter->setBrush(ArtPalette::Colour(ArtPalette::kInk, 225));
    painter->drawRoundedRect(panel, 6, 6);
    const PlayerInfoView::Texts& t = view_.shown;
    const QString rows[kRows + 1][2] = {
        {QString::fromStdString(t.title), {}},
        {Key("playerInfo_money"), QString::fromStdString(t.money)},
        {Key("playerInfo_cashflow"), QString::fromStdString(t.cashflow)},
        {Key("playerInfo_income"), QString::fromStdString(t.income)},
        {Key("playerInfo_expense"), QString::fromStdString(t.expense)},
        {Key("playerInfo_active"), QString::fromStdString(t.active)},
        {Key("playerInfo_passive"), QString::fromStdString(t.passive)},
        {Key("playerInfo_time"), QString::fromStdString(t.time)},
    };
    QFont font;
    font.setPointSizeF(6.5);
    painter->setFont(font);
    for (int row = 0; row <= kRows; ++row) {
        // The title's line starts 4 below the top edge and the last one at 4 + 7 * 12 = 88, ending
        // at 100 of 104.
        const QRectF line(panel.left() + 6, panel.top() + 4 + row * kRow, panel.width() - 12, kRow);
        font.setBold(row == 0);
        // The painter keeps its own copy of the font, so a change of weight has to be set again.
        painter->setFont(font);
        painter->setPen(ArtPalette::Colour(row == 0 ? ArtPalette::kGold : ArtPalette::kSand));
        painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter, rows[row][0]);
        painter->drawText(line, Qt::AlignRight | Qt::AlignVCenter, rows[row][1]);
    }
}

void PlayerPanelItem::hoverEnterEvent(QGraphicsSceneHoverEvent*) {
    view_.Show();
}

void PlayerPanelItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*) {
    view_.Hide();
}

void PlayerPanelItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    // A finger has no hover: its tap opens and shuts the panel. The mouse's click is the debug
    // build's look at this player's balance sheet.
    if (event->source() == Qt::MouseEventSynthesizedBySystem || event->source() == Qt::MouseEventSynthesizedByQt)
        view_.OnTap();
    else
        view_.OnClick();
    // An accepted press stops here and does not go on to the items beneath.
    event->accept();
}
