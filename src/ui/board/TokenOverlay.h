#pragma once

#include <QGraphicsSimpleTextItem>

#include <map>

class AnimatedSum;
class Player;
class PlayerInfoView;
class PlayerPanelItem;
class QGraphicsItem;

// What a token shows beside its badge: the player panel and the floating money texts, one text
// item per pooled AnimatedSum of the token's animation. The board view makes one per token and
// syncs it every frame; the drawing state stays here, never in Player.
class TokenOverlay {
public:
    TokenOverlay(Player& player, QGraphicsItem* token);

    void Sync();
    PlayerInfoView* view() const { return view_; }
    PlayerPanelItem* panel() const { return panel_; }
    // The text item of a floating money text, or null.
    QGraphicsSimpleTextItem* textOf(const AnimatedSum* sum) const;

private:
    void SyncText(AnimatedSum& sum);

    Player& player_;
    QGraphicsItem* token_;
    PlayerInfoView* view_ = nullptr;
    PlayerPanelItem* panel_ = nullptr;
    std::map<const AnimatedSum*, QGraphicsSimpleTextItem*> texts_;
};
