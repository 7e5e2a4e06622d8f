#pragma once

#include "engine/Bounds.h"
#include "engine/Component.h"

#include <QVector2D>

class Transform;

// Draws a sprite at its object's transform. The sprite's own size is its extent in world units at
// scale 1; the renderer's bounds are that extent times the transform's scale, around its position.
class SpriteRenderer : public Component {
public:
    QVector2D spriteSize{1, 1};

    // The sprite's own bounds at scale 1, centred on the origin.
    Bounds spriteBounds() const;
    // Where it is drawn, in world units.
    Bounds bounds() const;

    // The transform of its object; one is added when the object has none.
    Transform& transform();
};
