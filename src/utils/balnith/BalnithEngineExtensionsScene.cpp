// The scene-object, sound and delayed-call families of BalnithEngineExtensions.
#include "utils/balnith/BalnithEngineExtensions.h"

#include "engine/AudioSource.h"
#include "engine/Transform.h"

namespace BalnithEngine::Extensions {

namespace {

using FireCoroutine = BalnithEngineExtensions::FireCoroutine;

// A countdown in seconds (float) or in frames (int32_t). Each step checks the kill first, so a
// killed call never runs, even one whose delay has just run out.
template <class Countdown>
Task FireAfter(std::shared_ptr<FireCoroutine> call, Countdown remaining, std::function<void()> action) {
    for (;;) {
        if (call->killed)
            co_return;
        // Tested before the countdown moves, so a count of 2 frames runs the action on the third
        // pass, after two waits. The pause is not looked at here: it stops the subtraction below,
        // not an action whose count has already reached 0.
        if (remaining <= 0) {
            action();
            co_return;
        }
        if (!call->paused) {
            // The float countdown takes off the frame's elapsed time, starting with the frame of
            // the first pass; the integer one takes off 1 per pass.
            if constexpr (std::is_same_v<Countdown, float>)
                remaining -= call->host->scene().clock().deltaTime();
            else
                --remaining;
        }
        co_await NextFrameWait{};
    }
}

Task PlayAfter(Component* host, AudioSource* source, AudioClip clip, float remaining) {
    // Waits before subtracting, so the frame in which the call was made does not count. With 0.05
    // s and frames of 0.02 s the clip starts after three waits.
    while (remaining > 0.0f) {
        co_await NextFrameWait{};
        remaining -= host->scene().clock().deltaTime();
    }
    source->setClip(clip);
    source->play();
}

}  // namespace

Transform* BalnithEngineExtensions::Search(Transform& node, std::string_view name) {
    // The node is tested before its children, so a match higher up hides matches below it.
    if (node.name() == name)
        return &node;
    for (Transform* child : node.children())
        if (Transform* found = Search(*child, name))
            return found;
    return nullptr;
}

void BalnithEngineExtensions::CenterPivot(Transform& node, bool recursive, bool twoD) {
    const std::vector<Transform*> children = node.children();
    if (children.empty())
        return;
    QVector3D sum;
    for (Transform* child : children) {
        // Centring a child can move it, so this has to happen before its position is read for the
        // mean.
        if (recursive)
            CenterPivot(*child, recursive, twoD);
        const QVector3D position = child->position();
        sum += twoD ? QVector3D(position.x(), position.y(), 0) : position;
    }
    const QVector3D old = node.position();
    QVector3D centre = sum / static_cast<float>(children.size());
    // The sum left depth out, so the centre's z is 0 at this point and the node's own depth is put
    // back.
    if (twoD)
        centre.setZ(old.z());
    QVector3D offset = old - centre;
    if (twoD)
        offset.setZ(0);
    // Moving the node carries its children along, and the loop below undoes that. With the node at
    // x 0 and children at 2 and 4, the centre is 3 and the offset -3: the children are carried to
    // 5 and 7, then put back at 2 and 4.
    node.setPosition(centre);
    for (Transform* child : children)
        child->setPosition(child->position() + offset);
}

void BalnithEngineExtensions::PlayOneShotDelayed(Component& host, AudioSource& source, AudioClip clip, float seconds) {
    host.startTask(PlayAfter(&host, &source, std::move(clip), seconds));
}

std::shared_ptr<FireCoroutine> BalnithEngineExtensions::FireAction(Component& host, double seconds,
                                                                   std::function<void()> action) {
    auto call = std::make_shared<FireCoroutine>(&host);
    // The cast to float selects the elapsed-time branch of FireAfter; a double would fall into the
    // branch that counts frames. The task holds its own share of the call, so the caller may drop
    // the returned pointer.
    host.startTask(FireAfter(call, static_cast<float>(seconds), std::move(action)));
    return call;
}

std::shared_ptr<FireCoroutine> BalnithEngineExtensions::FireAction(Component& host, int32_t frames,
                                                                   std::function<void()> action) {
    auto call = std::make_shared<FireCoroutine>(&host);
    host.startTask(FireAfter(call, frames, std::move(action)));
    return call;
}

}  // namespace BalnithEngine::Extensions
