#pragma once

#include "engine/Lerp.h"
#include "engine/NamedTimers.h"
#include "engine/Task.h"
#include "engine/Tween.h"

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

class GameObject;
class Scene;

// A piece of behaviour on a scene object. The scene tells it, in this order:
// - OnCreate: when it is added to its object (every manager of a screen is created before any first runs);
// - OnEnable / OnDisable: when it becomes active and enabled, and when it stops being so;
// - OnFirstRun: once, in the first frame after its creation in which it is active and enabled,
//   before its first OnUpdate;
// - OnFixedStep: once per fixed step of 0.02 s of game time, as many as the frame accumulated;
// - OnUpdate: once per frame;
// - OnDestroy: when it or its object is destroyed;
// - OnQuit: when the application quits.
// Its tasks, named timers and tweens run while its object is active, whether the component is
// enabled or not.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    // The object it sits on; set before OnCreate (not yet in the constructor).
    GameObject* gameObject() const { return object_; }
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return destroyed_; }
    // Destroys the component at the end of the frame.
    void destroy();
    // Where it stands in each phase of a frame: after the components of objects created before
    // its own, and after those added to its object before it.
    uint64_t sceneOrder() const { return sceneOrder_; }

    // A component whose per-frame update has nothing to do until something wakes it (a board cell
    // with no colour fading) leaves the frame's update phase meanwhile: false takes it out, true
    // puts it back, in its place, from the next visit of the phase on.
    void setUpdating(bool updating);

    // Runs the task's first step at once; later steps run in the frames its waits name.
    void startTask(Task task);

    // Named timers: calls the operation once, the given seconds of game time from now (in a later
    // frame at the soonest). Arming a name again adds another call.
    void invoke(std::string name, double seconds, std::function<void()> operation);
    // Removes every pending call of the name.
    void cancelInvoke(std::string_view name);
    bool isInvoking(std::string_view name) const;

    // Tweens: drives a value from `from` to `to` over the given seconds of game time (float for
    // alpha and other numbers, QPointF for moves and scales, QColor for colours). `onUpdate` gets
    // `from` at once and a new value every frame after, `to` exactly at the end; then `onComplete`
    // runs. A tween belongs to the component and dies with it.
    template <class T>
    Tween::Id tween(T from, T to, double seconds, std::type_identity_t<std::function<void(const T&)>> onUpdate,
                    std::function<void()> onComplete = {}) {
        return startTween(
            seconds,
            [from, to, onUpdate = std::move(onUpdate)](float t) { onUpdate(t < 1.0f ? Lerp(from, to, t) : to); },
            std::move(onComplete));
    }
    // The same, run `loops.count` times over, back and forth when `loops.yoyo` is set; the
    // completion runs after the last leg.
    template <class T>
    Tween::Id tweenLoop(T from, T to, double seconds, TweenLoops loops,
                        std::type_identity_t<std::function<void(const T&)>> onUpdate,
                        std::function<void()> onComplete = {}) {
        return startTween(
            seconds,
            [from, to, onUpdate = std::move(onUpdate)](float t) {
                onUpdate(t <= 0.0f ? from : t < 1.0f ? Lerp(from, to, t) : to);
            },
            std::move(onComplete), loops);
    }
    // Stops the tween where it is, without its completion.
    void cancelTween(Tween::Id id);
    // Jumps the tween to its end and runs its completion.
    void completeTween(Tween::Id id);
    // Completes every running tween of this component (never another component's).
    void completeTweens();
    bool isTweening(Tween::Id id) const;

protected:
    static NextFrameWait nextFrame() { return {}; }
    static SecondsWait seconds(double seconds);
    static UntilWait until(std::function<bool()> condition) { return {std::move(condition)}; }

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstRun() {}
    // A component that does not override these has nothing to do in their phases: the first call
    // takes it out of the phase for good, so later frames do not visit it.
    virtual void OnFixedStep();
    virtual void OnUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnQuit() {}

private:
    friend class GameObject;
    friend class Scene;

    // "GameManager::OnUpdate on 'Managers'" (or without the callback): names the component in log lines.
    std::string describe(std::string_view callback = {}) const;

    void attach(GameObject* object, int64_t firstRunFrame, uint64_t sceneOrder);
    // Calls OnEnable or OnDisable when being active and enabled has changed since the last call.
    void notifyEnabledState();
    // Joins the frame's phases in which it has work now and leaves the others: called whenever
    // that may have changed (started, switched on or off, work added or done, destroyed).
    void syncPhases();
    void tearDown();
    // Destroys the coroutine frames and pending calls before the component itself goes.
    void dropPendingWork();
    bool runsCallbacks() const { return started_ && isActiveAndEnabled(); }
    // Tasks, timers and tweens run while the component lives and its object is active.
    bool runsPendingWork() const;
    bool isDueForFirstRun(int64_t frame) const;
    void runFirstRun();
    void runWaitingWork();
    void advanceTweens();
    Tween::Id startTween(double seconds, std::function<void(float)> apply, std::function<void()> onComplete,
                         TweenLoops loops = {});

    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool enabledNotified_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    // Its class has no fixed-step or per-frame work (the base callbacks ran).
    bool withoutFixedStep_ = false;
    bool withoutUpdate_ = false;
    bool updatesPaused_ = false;
    int64_t firstRunFrame_ = 0;
    uint64_t sceneOrder_ = 0;
    // The phases it is in, one bit each, in the order of syncPhases.
    uint8_t phases_ = 0;
    // A list keeps each task in place while another task of the component starts a new one.
    std::list<Task> tasks_;
    NamedTimers timers_;
    std::list<Tween> tweens_;
};
