/*
 * Holds the life cycle of an object's components. Attaching, activation and teardown reach the
 * components at once, while destroyed ones stay in the list until removeDestroyedComponents frees
 * them.
 */
#include "engine/GameObject.h"

#include "engine/Scene.h"

#include <algorithm>

GameObject::~GameObject() {
    for (const auto& component : components_)
        component->dropPendingWork();
}

// The order key puts the object's number in the upper 32 bits and the component's in the lower:
// object 3, component 2 gives 3 * 2^32 + 2, so keys sort by object first.
void GameObject::attach(std::unique_ptr<Component> component) {
    Component* added = component.get();
    components_.push_back(std::move(component));
    ++Scene::componentsAttached_;
    // A component's place among its object's never changes, since components only go.
    added->attach(this, scene_.clock().frameCount() + 1, (order_ << 32) | (++componentsAdded_));
    // Added to an object already torn down: it goes with it, so its OnCreate still gets its OnDestroy.
    if (destroyed_)
        added->tearDown();
}

void GameObject::setActive(bool active) {
    if (destroyed_ || active_ == active)
        return;
    active_ = active;
    // By index, because a component added during the loop may reallocate the vector and invalidate
    // iterators.
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->notifyEnabledState();
}

void GameObject::destroy() {
    if (!destroyed_)
        scene_.queueDestruction(this);
}

void GameObject::destroyNow() {
    tearDown();
}

void GameObject::tearDown() {
    if (destroyed_)
        return;
    // Set before the components are torn down, so a nested call returns at once.
    destroyed_ = true;
    scene_.removalPending_ = true;
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->tearDown();
}

void GameObject::removeDestroyedComponents() {
    const auto isDestroyed = [](const std::unique_ptr<Component>& component) { return component->isDestroyed(); };
    if (std::none_of(components_.begin(), components_.end(), isDestroyed))
        return;
    std::vector<std::unique_ptr<Component>> destroyed;
    std::vector<std::unique_ptr<Component>> kept;
    for (auto& component : components_)
        (component->isDestroyed() ? destroyed : kept).push_back(std::move(component));
    // The list holds only the kept components before any pending work is dropped; the others are
    // freed when the local vector ends.
    components_ = std::move(kept);
    for (const auto& component : destroyed)
        component->dropPendingWork();
}
