#pragma once

#include "engine/Component.h"

#include <QVector3D>

#include <string>
#include <vector>

class AnimatedSum;
class Player;

// What a token does on the board between the rules' moves: its glide to the next cell and its
// floating money texts, one at a time. It sits on the token beside its Player and runs on the
// frame clock with or without a screen, so a party headless keeps the frames of one on screen;
// the board's token item and overlay only draw it.
class TokenAnimation : public Component {
public:
    explicit TokenAnimation(Player& player) : player_(player) {}

    // The glide to the next cell, in board units.
    bool moving = false;
    float speed = 3;
    QVector3D targetPosition;
    QVector3D velocity;
    // Money pop-up texts waiting for the token to show them.
    std::vector<std::string> animatedStringsQueue;
    // A text has started and its first moment has not passed yet.
    bool animatedStringJustPushed = false;
    // The token's floating money texts: free ones, and the ones in flight.
    std::vector<AnimatedSum*> animatedStringsPool;
    std::vector<AnimatedSum*> animatedStringsBusy;

    // Starts the glide; the player's MoveEnd runs when the token has arrived.
    void GlideTo(const QVector3D& target);

protected:
    // The glide (held while the menu is open), then the next money text.
    void OnFixedStep() override;
    // The floating texts go with the token.
    void OnDestroy() override;

private:
    void StartNextMoneyText();

    // The Player on the same token, made and destroyed with this component.
    Player& player_;
};
