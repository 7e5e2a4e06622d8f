/*
 * Plays a rise-and-fade on a pooled object. Play starts the tween and two timed calls: FirstStep
 * clears the owner's just-pushed flag, and EndStep hides the object and hands it back to the
 * owner's pool.
 */
#include "game/AnimatedSum.h"

#include "engine/GameObject.h"
#include "player/Player.h"

#include <algorithm>

void AnimatedSum::Play() {
    gameObject()->setActive(true);
    rise = 0;
    alpha = 1;
    tween(0.0f, 1.0f, kDuration, [this](const float& t) {
        rise = t;
        alpha = 1.0f - t;
    });
    // The rise-and-fade and its two marks are one sequence, restarted as a whole.
    cancelInvoke(std::string(kAnimation) + ".FirstStep");
    // An EndStep left from an earlier Play would hide the object in the middle of the new rise.
    cancelInvoke(std::string(kAnimation) + ".EndStep");
    invoke(std::string(kAnimation) + ".FirstStep", kFirstEvent, [this] { FirstStep(); });
    invoke(std::string(kAnimation) + ".EndStep", kDuration, [this] { EndStep(); });
}

void AnimatedSum::FirstStep() {
    if (owner)
        owner->animatedStringJustPushed = false;
}

void AnimatedSum::EndStep() {
    gameObject()->setActive(false);
    if (!owner)
        return;
    auto& busy = owner->animatedStringsBusy;
    busy.erase(std::remove(busy.begin(), busy.end(), this), busy.end());
    owner->animatedStringsPool.push_back(this);
}
