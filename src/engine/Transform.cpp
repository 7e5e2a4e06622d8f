/*
 * Keeps both sides of each parent and child link in step, and derives world positions by adding
 * local ones up the chain.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"

#include <algorithm>

Transform::~Transform() {
    detach();
}

const std::string& Transform::name() const {
    static const std::string unattached;
    return gameObject() ? gameObject()->name() : unattached;
}

bool Transform::setParent(Transform* parent) {
    // A cycle would make position() recurse without end.
    for (Transform* ancestor = parent; ancestor; ancestor = ancestor->parent_)
        if (ancestor == this)
            return false;
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
    return true;
}

QVector3D Transform::position() const {
    return parent_ ? parent_->position() + localPosition : localPosition;
}

void Transform::setPosition(const QVector3D& world) {
    localPosition = parent_ ? world - parent_->position() : world;
}

void Transform::OnDestroy() {
    detach();
}

void Transform::detach() {
    // Children keep their world place when they become roots.
    for (Transform* child : children_) {
        // Read before the parent link is cut: under a parent at x 5, a local x of 2 becomes 7.
        child->localPosition = child->position();
        child->parent_ = nullptr;
    }
    // Leaves nothing for a second call, as when the destructor follows OnDestroy().
    children_.clear();
    setParent(nullptr);
}
