/*
 * Runs one money text from start to finish: Play starts the tween and schedules two delayed calls,
 * FirstStep and EndStep. Both look the player up by seat when they fire, so a player gone by then
 * is simply skipped.
 */
#include "player/AnimatedSum.h"

#include "engine/GameObject.h"
#include "party/Party.h"
#include "player/Player.h"
#include "player/TokenAnimation.h"

#include <algorithm>

void AnimatedSum::Play() {
    gameObject()->setActive(true);
    rise = 0;
    alpha = 1;
    // At t = 0.25 the text has risen 0.25 and its opacity is 0.75.
    tween(0.0f, 1.0f, kDuration, [this](const float& t) {
        rise = t;
        alpha = 1.0f - t;
    });
    // The rise-and-fade and its two marks are one sequence, restarted as a whole.
    cancelInvoke(std::string(kAnimation) + ".FirstStep");
    cancelInvoke(std::string(kAnimation) + ".EndStep");
    invoke(std::string(kAnimation) + ".FirstStep", kFirstEvent, [this] { FirstStep(); });
    invoke(std::string(kAnimation) + ".EndStep", kDuration, [this] { EndStep(); });
}

void AnimatedSum::FirstStep() {
    if (const Player* player = Party::PlayerInSeat(owner))
        player->animation().animatedStringJustPushed = false;
}

void AnimatedSum::EndStep() {
    // Hidden before the lookup, so the text disappears even when the seat finds nobody.
    gameObject()->setActive(false);
    const Player* player = Party::PlayerInSeat(owner);
    if (!player)
        return;
    TokenAnimation& token = player->animation();
    auto& busy = token.animatedStringsBusy;
    // Leaves the busy list before joining the pool, so it is not in both.
    busy.erase(std::remove(busy.begin(), busy.end(), this), busy.end());
    token.animatedStringsPool.push_back(this);
}
