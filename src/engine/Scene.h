#pragma once

#include "engine/FrameClock.h"
#include "engine/GameObject.h"
#include "engine/PhaseList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The scene: every scene object of the running game, the frame clock and the frame loop.
// One frame, in this order:
//   1. the fixed steps the clock has accumulated (OnFixedStep);
//   2. the first runs of components created before this frame (OnFirstRun);
//   3. tasks whose wait is over and named timers that are due (for each component its tasks, then
//      its timers, the earliest due first);
//   4. the per-frame updates (OnUpdate);
//   5. tweens;
//   6. deferred work (`runAtFrameEnd`);
//   7. destruction, last, so nothing is deleted while something still reads it in the frame.
// Within a phase components are visited in the order their objects and they were created; a phase
// visits only the components that have work in it.
class Scene {
public:
    // The one scene of the game, made on first use.
    static Scene& current();
    // Destroys every object of the current scene (OnDisable, OnDestroy) and drops the scene; the
    // next `current()` makes a fresh one. Tests call it before and after each case that builds a
    // scene (its components may own widgets, which must go before the application); the app at exit.
    static void resetCurrent();

    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    GameObject* createObject(std::string name);
    // Components attached so far in this process, in every scene: a look-up that found nothing
    // finds nothing again until this changes.
    static uint64_t ComponentsAttached() { return componentsAttached_; }

    // Runs one frame that lasts the given seconds of game time.
    void step(double seconds);
    const FrameClock& clock() const { return clock_; }

    // Queues an operation to run at the end of the current frame (the next one outside a frame),
    // before destruction.
    void runAtFrameEnd(std::function<void()> work);
    // A screen change: every object that does not survive screen changes is destroyed at the end
    // of the frame (outside a frame: at the start of the next, before anything of it runs), and
    // no look-up finds them from now on. Objects created after the call belong to the new screen.
    void changeScreen();
    // Tells every component that the application quits (OnQuit).
    void notifyQuit();

    // The first live component of the type in the scene, active or not, or null.
    template <class T>
    T* find() const {
        for (const auto& object : objects_)
            if (!object->isDestroyed() && !object->isLeavingScreen())
                if (T* found = object->getComponent<T>())
                    return found;
        return nullptr;
    }

    // Every live component of the type in the scene, in creation order.
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (const auto& object : objects_)
            if (!object->isDestroyed() && !object->isLeavingScreen())
                for (const auto& component : object->components_)
                    if (!component->isDestroyed())
                        if (T* match = dynamic_cast<T*>(component.get()))
                            found.push_back(match);
        return found;
    }

private:
    friend class GameObject;
    friend class Component;

    void queueDestruction(GameObject* object);
    void queueDestruction(Component* component);
    // Visits every live component, including those added during the visit.
    template <class Visit>
    void forEachComponent(Visit&& visit);
    void runDeferredWork();
    void destroyQueued();
    void removeDestroyed();
    void tearDownEverything();

    FrameClock clock_;
    // The components with work in each phase of the frame, kept by the components themselves.
    PhaseList fixedSteps_;
    PhaseList firstRuns_;
    PhaseList waitingWork_;
    PhaseList updates_;
    PhaseList tweening_;
    uint64_t objectsCreated_ = 0;
    static inline uint64_t componentsAttached_ = 0;
    bool inFrame_ = false;
    // Something was torn down and waits to be removed at the end of the frame.
    bool removalPending_ = false;
    // A screen change asked for between frames: the old screen goes before the next frame runs.
    bool screenChangePending_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::function<void()>> deferredWork_;
    std::vector<GameObject*> objectsToDestroy_;
    std::vector<Component*> componentsToDestroy_;
};
