/*
 * Works out a sprite's bounds from its size and its object's transform, falling back to the
 * unplaced bounds without one.
 */
#include "engine/SpriteRenderer.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

Bounds SpriteRenderer::spriteBounds() const {
    return {QVector3D(), QVector3D(spriteSize, 0)};
}

Bounds SpriteRenderer::bounds() const {
    const Transform* placed = gameObject() ? gameObject()->getComponent<Transform>() : nullptr;
    if (!placed)
        return spriteBounds();
    return {placed->position(), QVector3D(spriteSize, 0) * placed->localScale};
}

Transform& SpriteRenderer::transform() {
    // Call only when attached to an object: unlike bounds(), this does not check.
    if (Transform* placed = gameObject()->getComponent<Transform>())
        return *placed;
    return *gameObject()->addComponent<Transform>();
}
