#pragma once

#include "engine/Component.h"

#include <QVector3D>

#include <vector>

// A scene object's place in the scene hierarchy: a position relative to its parent, a scale, a
// parent and ordered children. The hierarchy carries translation only: a child's world position is
// its parent's plus its local position; scale is the object's own and does not pass to children.
// The transform's name is its object's.
class Transform : public Component {
public:
    ~Transform() override;

    const std::string& name() const;

    Transform* parent() const { return parent_; }
    // Moves the transform under a new parent (null: a root), as the last child, keeping its local
    // position. A parent that is the transform itself or one of its descendants is refused.
    bool setParent(Transform* parent);
    const std::vector<Transform*>& children() const { return children_; }

    QVector3D localPosition;
    QVector3D localScale{1, 1, 1};

    // World position.
    QVector3D position() const;
    void setPosition(const QVector3D& world);

protected:
    // A destroyed transform leaves its parent, and its children become roots where they are.
    void OnDestroy() override;

private:
    void detach();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};
