/*
 * Moves a player's token and plays its money texts, both from the fixed step. GlideTo sets a
 * target, and OnFixedStep eases the token towards it until it is close enough to call MoveEnd.
 * Queued texts each wait for a free label, which then moves from the pool to the busy list;
 * animatedStringJustPushed holds back the next start while it is set.
 */
#include "player/TokenAnimation.h"

#include "engine/Color.h"
#include "engine/FrameClock.h"
#include "engine/GameObject.h"
#include "engine/SmoothDamp.h"
#include "engine/Transform.h"
#include "party/ScreenRequests.h"
#include "player/AnimatedSum.h"
#include "player/Player.h"

namespace {

// The token has arrived when it is this close to the cell, in the board's plane.
constexpr float kArrivalDistance = 0.15f;
const Color kGreenSum{0.2f, 0.75f, 0.3f, 1};
const Color kRedSum{0.85f, 0.2f, 0.2f, 1};

}  // namespace

void TokenAnimation::GlideTo(const QVector3D& target) {
    targetPosition = target;
    moving = true;
}

void TokenAnimation::OnFixedStep() {
    const ScreenRequests* ui = ScreenRequests::instance();
    // An open menu holds the token still, but money texts go on starting.
    if (moving && !(ui && ui->InMenuState())) {
        Transform* transform = player_.token();
        transform->localPosition = SmoothDamp(transform->localPosition, targetPosition, velocity,
                                              FrameClock::FixedDeltaTime, speed, FrameClock::FixedDeltaTime);
        if ((transform->localPosition.toVector2D() - targetPosition.toVector2D()).length() < kArrivalDistance)
            player_.MoveEnd();
    }
    StartNextMoneyText();
}

void TokenAnimation::StartNextMoneyText() {
    if (animatedStringJustPushed || animatedStringsQueue.empty() || animatedStringsPool.empty())
        return;
    AnimatedSum* sum = animatedStringsPool.front();
    animatedStringsPool.erase(animatedStringsPool.begin());
    animatedStringsBusy.push_back(sum);
    sum->text = animatedStringsQueue.front();
    animatedStringsQueue.erase(animatedStringsQueue.begin());
    animatedStringJustPushed = true;
    // Searching back from position 0 tests only the first character, so "-50" is red and "50" is
    // green.
    sum->color = sum->text.rfind('-', 0) == 0 ? kRedSum : kGreenSum;
    sum->Play();
}

void TokenAnimation::OnDestroy() {
    for (auto* texts : {&animatedStringsPool, &animatedStringsBusy}) {
        for (AnimatedSum* sum : *texts)
            sum->gameObject()->destroy();
        texts->clear();
    }
}
