/*
 * Owns the game's objects and runs them frame by frame: step() walks the per-phase component
 * lists, then the deferred work, and destroys last. Destruction has two stages: tearDown() is
 * called on the queued raw pointers, and only afterwards does removeDestroyed() free the memory,
 * so the queued pointers stay valid through the callbacks. inFrame_ refuses nested steps and tells
 * changeScreen() whether this frame's end or the next frame's start does the destroying.
 */
#include "engine/Scene.h"

#include "engine/Debug.h"
#include "engine/GuardedCall.h"

#include <utility>

namespace {

std::unique_ptr<Scene>& currentScene() {
    static std::unique_ptr<Scene> scene;
    return scene;
}

}  // namespace

Scene& Scene::current() {
    std::unique_ptr<Scene>& scene = currentScene();
    if (!scene)
        scene = std::make_unique<Scene>();
    return *scene;
}

void Scene::resetCurrent() {
    std::unique_ptr<Scene>& scene = currentScene();
    // Resetting now would delete the scene whose step() is still on the call stack.
    if (scene && scene->inFrame_) {
        Debug::LogError("Scene::resetCurrent called inside a frame; the call is ignored");
        return;
    }
    // Torn down while still held, so a callback that asks for current() gets this scene and not a
    // fresh one.
    if (scene)
        scene->tearDownEverything();
    scene.reset();
}

Scene::~Scene() {
    tearDownEverything();
}

GameObject* Scene::createObject(std::string name) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), ++objectsCreated_)));
    return objects_.back().get();
}

template <class Visit>
void Scene::forEachComponent(Visit&& visit) {
    // Indexes, not iterators: callbacks may create objects and components while we walk.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject& object = *objects_[i];
        for (std::size_t j = 0; j < object.components_.size() && !object.isDestroyed(); ++j) {
            Component& component = *object.components_[j];
            if (!component.isDestroyed())
                visit(component);
        }
    }
}

void Scene::step(double seconds) {
    if (inFrame_) {
        Debug::LogError("Scene::step called inside a frame; the call is ignored");
        return;
    }
    // Clears the flag however step() is left, an exception included; a flag left set would refuse
    // every later frame.
    struct FrameScope {
        bool& inFrame;
        explicit FrameScope(bool& flag) : inFrame(flag) { inFrame = true; }
        ~FrameScope() { inFrame = false; }
    } frameScope(inFrame_);

    // Drains both queues before the clock moves, with inFrame_ already set: a changeScreen() from
    // an OnDestroy here only queues, and this same drain takes it.
    if (std::exchange(screenChangePending_, false))
        destroyQueued();
    clock_.beginFrame(FrameClock::ToMicros(seconds));
    // Each phase visits only the components that have work in it (see Component::syncPhases), and
    // checks again on the visit, since earlier work of the frame may have changed that.
    for (int fixedSteps = clock_.takeFixedSteps(); fixedSteps > 0; --fixedSteps) {
        fixedSteps_.visit([](Component& component) {
            if (component.runsCallbacks())
                GuardedCall([&component] { return component.describe("OnFixedStep"); },
                            [&component] { component.OnFixedStep(); });
        });
    }
    const int64_t frame = clock_.frameCount();
    firstRuns_.visit([frame](Component& component) {
        if (component.isDueForFirstRun(frame))
            component.runFirstRun();
    });
    waitingWork_.visit([](Component& component) { component.runWaitingWork(); });
    updates_.visit([](Component& component) {
        if (component.runsCallbacks())
            GuardedCall([&component] { return component.describe("OnUpdate"); },
                        [&component] { component.OnUpdate(); });
    });
    // After the updates, so a value written by both ends this phase as the tween left it.
    tweening_.visit([](Component& component) { component.advanceTweens(); });
    runDeferredWork();
    destroyQueued();
}

void Scene::runAtFrameEnd(std::function<void()> work) {
    deferredWork_.push_back(std::move(work));
}

void Scene::runDeferredWork() {
    // Work queued by deferred work still belongs to this frame's end.
    while (!deferredWork_.empty()) {
        // Taken out first: work that queues more would otherwise grow the vector under this loop.
        std::vector<std::function<void()>> batch = std::move(deferredWork_);
        deferredWork_.clear();
        for (auto& work : batch)
            GuardedCall([] { return "deferred work"; }, work);
    }
}

void Scene::changeScreen() {
    for (const auto& object : objects_)
        if (!object->isDestroyed() && !object->survivesScreenChange() && !object->leavingScreen_) {
            // The mark keeps a second call before the destruction from queuing the object again.
            object->leavingScreen_ = true;
            queueDestruction(object.get());
        }
    // Inside a frame, step() ends with destroyQueued() anyway.
    if (!inFrame_)
        screenChangePending_ = true;
}

void Scene::notifyQuit() {
    forEachComponent([](Component& component) {
        GuardedCall([&component] { return component.describe("OnQuit"); }, [&component] { component.OnQuit(); });
    });
}

void Scene::queueDestruction(GameObject* object) {
    objectsToDestroy_.push_back(object);
}

void Scene::queueDestruction(Component* component) {
    componentsToDestroy_.push_back(component);
}

void Scene::destroyQueued() {
    // OnDestroy may destroy further objects; they go in this frame too.
    while (!objectsToDestroy_.empty() || !componentsToDestroy_.empty()) {
        // Swapped out since tearDown() may queue more; the outer loop takes those in another
        // round.
        const std::vector<GameObject*> objects = std::exchange(objectsToDestroy_, {});
        for (GameObject* object : objects)
            object->tearDown();
        const std::vector<Component*> components = std::exchange(componentsToDestroy_, {});
        for (Component* component : components)
            component->tearDown();
    }
    removeDestroyed();
}

void Scene::removeDestroyed() {
    if (!removalPending_)
        return;
    removalPending_ = false;
    std::vector<std::unique_ptr<GameObject>> destroyed;
    std::vector<std::unique_ptr<GameObject>> kept;
    kept.reserve(objects_.size());
    // Keeps creation order: of A, B, C with B destroyed, kept gets A, C. The moves leave nulls in
    // objects_ until it is replaced below.
    for (auto& object : objects_)
        (object->isDestroyed() ? destroyed : kept).push_back(std::move(object));
    objects_ = std::move(kept);
    for (const auto& object : objects_)
        object->removeDestroyedComponents();
    // `destroyed` goes last, once the scene holds only live objects.
}

void Scene::tearDownEverything() {
    // By index, as a callback may create objects, which are then torn down too.
    for (std::size_t i = 0; i < objects_.size(); ++i)
        objects_[i]->tearDown();
    deferredWork_.clear();
    objectsToDestroy_.clear();
    componentsToDestroy_.clear();
    // Emptied before the deletions, which come when this local goes out of scope. A repeated call,
    // as from ~Scene() after resetCurrent(), finds no objects left.
    const std::vector<std::unique_ptr<GameObject>> everything = std::exchange(objects_, {});
    removalPending_ = false;
}
