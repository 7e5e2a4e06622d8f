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
    invoke("OnFirstEvent", kFirstEvent, [this] { OnFirstEvent(); });
    invoke("OnLastEvent", kDuration, [this] { OnLastEvent(); });
}

void AnimatedSum::OnFirstEvent() {
    if (owner)
        owner->animatedStringJustPushed = false;
}

void AnimatedSum::OnLastEvent() {
    gameObject()->setActive(false);
    if (!owner)
        return;
    auto& busy = owner->animatedStringsBusy;
    busy.erase(std::remove(busy.begin(), busy.end(), this), busy.end());
    owner->animatedStringsPool.push_back(this);
}
