/*
 * Drives a component through its life on a scene object: creation, enable and disable notices,
 * first run, pending work and teardown. The flags and the task, timer and tween containers are the
 * shared state, and syncPhases turns them into membership of the scene's phase lists.
 * notifyEnabledState compares the present state with the last one announced, so setting the same
 * value again sends nothing. attach has to run before work is started, because the scene is
 * reached through the object.
 */
#include "engine/Component.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/GuardedCall.h"
#include "engine/PhaseList.h"
#include "engine/Scene.h"
#include "engine/TypeName.h"

#include <algorithm>
#include <typeinfo>
#include <utility>
#include <vector>

Component::~Component() = default;

Scene& Component::scene() const {
    return object_->scene();
}

void Component::setEnabled(bool enabled) {
    if (destroyed_)
        return;
    enabled_ = enabled;
    // Before attach there is no object, so nothing counts as enabled and the notice waits until
    // attach.
    notifyEnabledState();
}

bool Component::isActiveAndEnabled() const {
    return !destroyed_ && enabled_ && object_ && object_->isActive();
}

void Component::setUpdating(bool updating) {
    updatesPaused_ = !updating;
    if (object_)
        syncPhases();
}

void Component::destroy() {
    if (!destroyed_)
        scene().queueDestruction(this);
}

SecondsWait Component::seconds(double seconds) {
    return {FrameClock::ToMicros(seconds)};
}

void Component::startTask(Task task) {
    if (destroyed_) {
        Debug::LogWarning(describe() + ": a task started on a destroyed component is dropped");
        return;
    }
    GuardedCall([this] { return describe("task"); }, [&task] { task.resume(); });
    if (!task.done())
        tasks_.push_back(std::move(task));
    syncPhases();
}

void Component::invoke(std::string name, double seconds, std::function<void()> operation) {
    if (destroyed_) {
        Debug::LogWarning(describe() + ": timer '" + name + "' armed on a destroyed component is dropped");
        return;
    }
    const FrameClock& clock = scene().clock();
    timers_.arm({std::move(name), clock.timeMicros() + FrameClock::ToMicros(seconds), clock.frameCount(),
                 std::move(operation)});
    syncPhases();
}

void Component::cancelInvoke(std::string_view name) {
    timers_.cancel(name);
    syncPhases();
}

bool Component::isInvoking(std::string_view name) const {
    return timers_.isPending(name);
}

Tween::Id Component::startTween(double seconds, std::function<void(float)> apply, std::function<void()> onComplete,
                                TweenLoops loops) {
    // Ids are shared by all components and start at 1. A dropped tween still uses one up, and
    // isTweening is then false for it.
    static Tween::Id lastId = 0;
    const Tween::Id id = ++lastId;
    if (destroyed_) {
        Debug::LogWarning(describe() + ": a tween started on a destroyed component is dropped");
        return id;
    }
    GuardedCall([this] { return describe("tween"); }, [&apply] { apply(0.0f); });
    tweens_.emplace_back(id, scene().clock(), FrameClock::ToMicros(seconds), std::move(apply), std::move(onComplete),
                         loops);
    syncPhases();
    return id;
}

void Component::cancelTween(Tween::Id id) {
    // The tween is only stopped, and advanceTweens erases it later: erasing here would break that
    // loop when a tween's own callback cancels it.
    for (Tween& tween : tweens_)
        if (tween.id() == id)
            tween.stop();
}

void Component::completeTween(Tween::Id id) {
    for (Tween& tween : tweens_)
        if (tween.id() == id && !tween.isOver())
            GuardedCall([this] { return describe("tween"); }, [&tween] { tween.complete(); });
}

void Component::completeTweens() {
    // Completions may start new tweens; those are left running.
    std::vector<Tween::Id> running;
    for (const Tween& tween : tweens_)
        if (!tween.isOver())
            running.push_back(tween.id());
    for (const Tween::Id id : running)
        completeTween(id);
}

bool Component::isTweening(Tween::Id id) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [id](const Tween& tween) { return tween.id() == id && !tween.isOver(); });
}

std::string Component::describe(std::string_view callback) const {
    std::string text = TypeName(typeid(*this));
    if (!callback.empty())
        text += "::" + std::string(callback);
    return text + " on '" + (object_ ? object_->name() : std::string()) + "'";
}

// An override that calls this base version also leaves the phase, as nothing here clears the flag
// again.
void Component::OnFixedStep() {
    withoutFixedStep_ = true;
    syncPhases();
}

void Component::OnUpdate() {
    withoutUpdate_ = true;
    syncPhases();
}

void Component::attach(GameObject* object, int64_t firstRunFrame, uint64_t sceneOrder) {
    object_ = object;
    firstRunFrame_ = firstRunFrame;
    sceneOrder_ = sceneOrder;
    // OnCreate comes before the enable check, so a component that switches itself off here gets no
    // OnEnable from attach.
    GuardedCall([this] { return describe("OnCreate"); }, [this] { OnCreate(); });
    notifyEnabledState();
}

void Component::notifyEnabledState() {
    const bool nowEnabled = isActiveAndEnabled();
    if (nowEnabled == enabledNotified_)
        return;
    // Stored before the callback: if OnEnable calls setEnabled(false), the nested call sees a
    // change and sends OnDisable.
    enabledNotified_ = nowEnabled;
    syncPhases();
    if (nowEnabled)
        GuardedCall([this] { return describe("OnEnable"); }, [this] { OnEnable(); });
    else
        GuardedCall([this] { return describe("OnDisable"); }, [this] { OnDisable(); });
}

void Component::syncPhases() {
    Scene& scene = object_->scene();
    const bool live = !destroyed_;
    const bool switchedOn = isActiveAndEnabled();
    // The lists are touched only when a membership changes: most calls change nothing.
    uint8_t bit = 1;
    // The bit doubles with each call, so firstRuns_ has 1, fixedSteps_ 2, updates_ 4, waitingWork_
    // 8 and tweening_ 16. Making a call conditional would shift the bits of those after it.
    const auto member = [this, &bit](PhaseList& phase, bool belongs) {
        if (belongs != ((phases_ & bit) != 0)) {
            phases_ ^= bit;
            if (belongs)
                phase.join(*this);
            else
                phase.leave(*this);
        }
        bit = static_cast<uint8_t>(bit << 1);
    };
    member(scene.firstRuns_, !started_ && switchedOn);
    member(scene.fixedSteps_, started_ && switchedOn && !withoutFixedStep_);
    member(scene.updates_, started_ && switchedOn && !withoutUpdate_ && !updatesPaused_);
    // Being switched off does not end this membership; whether the object is active is checked
    // when the work runs.
    member(scene.waitingWork_, live && (!tasks_.empty() || !timers_.empty()));
    member(scene.tweening_, live && !tweens_.empty());
}

void Component::tearDown() {
    if (destroyed_)
        return;
    // Set first, so that isActiveAndEnabled turns false: notifyEnabledState then sends OnDisable
    // to a component that was on, before OnDestroy. A second tearDown stops at the check above.
    destroyed_ = true;
    scene().removalPending_ = true;
    notifyEnabledState();
    // Needed for a component that was already off: notifyEnabledState returned without syncing,
    // and pending work could still hold it in a list.
    syncPhases();
    GuardedCall([this] { return describe("OnDestroy"); }, [this] { OnDestroy(); });
}

void Component::dropPendingWork() {
    tasks_.clear();
    timers_.clear();
    tweens_.clear();
}

bool Component::isDueForFirstRun(int64_t frame) const {
    return !started_ && frame >= firstRunFrame_ && isActiveAndEnabled();
}

void Component::runFirstRun() {
    // Set before the callback, so OnFirstRun is not tried again if it fails.
    started_ = true;
    syncPhases();
    GuardedCall([this] { return describe("OnFirstRun"); }, [this] { OnFirstRun(); });
}

bool Component::runsPendingWork() const {
    return !destroyed_ && object_->isActive();
}

void Component::runWaitingWork() {
    const FrameClock& clock = scene().clock();
    // A task may destroy or deactivate what it runs on: that stops the rest at once.
    for (auto task = tasks_.begin(); task != tasks_.end() && runsPendingWork();) {
        if (task->isReady(clock))
            GuardedCall([this] { return describe("task"); }, [&task] { task->resume(); });
        // The next position is read after the step, so a task started by this one is reached in
        // the same pass.
        task = task->done() ? tasks_.erase(task) : std::next(task);
    }
    while (runsPendingWork()) {
        std::optional<NamedTimers::Call> call = timers_.takeNextDue(clock);
        if (!call)
            break;
        GuardedCall([this, &call] { return describe("timer '" + call->name + "'"); }, call->operation);
    }
    syncPhases();
}

void Component::advanceTweens() {
    const FrameClock& clock = scene().clock();
    // A list keeps each tween in place while its callbacks start or stop tweens.
    for (auto tween = tweens_.begin(); tween != tweens_.end() && runsPendingWork();) {
        // A failed tween is stopped, and erased below, instead of failing again every frame.
        if (!GuardedCall([this] { return describe("tween"); }, [&tween, &clock] { tween->advance(clock); }))
            tween->stop();
        tween = tween->isOver() ? tweens_.erase(tween) : std::next(tween);
    }
    syncPhases();
}
