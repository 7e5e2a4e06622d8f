/*
 * Checks the geometry of the scene: parent chains of transforms, anchored rectangles, sprite
 * bounds and the camera's conversions between viewport, screen and world. The expected values are
 * worked out by hand from small numbers. Most tests set fields and read the result at once; frames
 * are stepped only where a destroyed object has to go away.
 */
#include "SceneFixture.h"

#include "engine/Camera.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

#include <cmath>

namespace {

class TransformTest : public SceneFixture {
protected:
    // Builds one transform on its own object. The local position is written after the parent is
    // set, so the given value stands whatever setParent does to it.
    Transform* node(const std::string& name, Transform* parent = nullptr, QVector3D local = {}) {
        Transform* created = scene().createObject(name)->addComponent<Transform>();
        created->setParent(parent);
        created->localPosition = local;
        return created;
    }
};

TEST_F(TransformTest, WorldPositionAddsTheParentsAndSettingItKeepsTheParent) {
    Transform* root = node("root", nullptr, {10, 0, 1});
    Transform* child = node("child", root, {1, 2, 0});
    Transform* grandchild = node("grandchild", child, {0, 1, 0});

    // The local positions add up along the chain: x is 10 + 1 + 0, y is 0 + 2 + 1 and z is 1 + 0 +
    // 0.
    EXPECT_EQ(grandchild->position(), QVector3D(11, 3, 1));
    grandchild->setPosition({0, 0, 0});
    EXPECT_EQ(grandchild->parent(), child);
    // The new local position is the target minus the parent's world position: (0, 0, 0) - (11, 2,
    // 1).
    EXPECT_EQ(grandchild->localPosition, QVector3D(-11, -2, -1));
    EXPECT_EQ(root->children(), std::vector<Transform*>{child});
    EXPECT_EQ(child->name(), "child");
}

TEST_F(TransformTest, AParentInsideItsOwnSubtreeIsRefused) {
    Transform* root = node("root");
    Transform* child = node("child", root);

    // Accepting either call would make a cycle, and a walk up the parents would not end. A refusal
    // returns false and leaves the old parent in place.
    EXPECT_FALSE(root->setParent(child));
    EXPECT_FALSE(root->setParent(root));
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_TRUE(child->setParent(nullptr));
    EXPECT_TRUE(root->children().empty());
}

TEST_F(TransformTest, ADestroyedParentLeavesItsChildrenWhereTheyWereAsRoots) {
    Transform* root = node("root", nullptr, {5, 5, 0});
    Transform* child = node("child", root, {1, 0, 0});

    root->gameObject()->destroy();
    stepFrames(1);

    EXPECT_EQ(child->parent(), nullptr);
    // The parent's offset is folded into the child as it becomes a root: 5 + 1 and 5 + 0, so
    // nothing jumps on screen.
    EXPECT_EQ(child->position(), QVector3D(6, 5, 0));
}

TEST_F(TransformTest, ARectsSizeIsItsAnchorSpanOfTheParentPlusItsOffsets) {
    auto* parent = scene().createObject("panel")->addComponent<RectTransform>();
    parent->offsetMin = {-100, -50};
    parent->offsetMax = {100, 50};
    auto* child = scene().createObject("row")->addComponent<RectTransform>();
    child->setParent(parent);
    // The anchors span the parent's full width and none of its height, so the height comes from
    // the offsets alone.
    child->anchorMin = {0, 0.5f};
    child->anchorMax = {1, 0.5f};
    child->offsetMin = {10, -5};
    child->offsetMax = {-10, 5};
    child->pivot = {0, 1};

    EXPECT_EQ(parent->size(), QVector2D(200, 100));
    // The width is 1 * 200 + (-10 - 10) = 180 and the height is 0 * 100 + (5 - -5) = 10.
    EXPECT_EQ(child->size(), QVector2D(180, 10));
    // The rectangle is measured from the pivot. A pivot of (0, 1) is the left end of the top edge
    // with y pointing up, so y runs from -10 to 0.
    EXPECT_EQ(child->rect(), QRectF(0, -10, 180, 10));
}

TEST_F(TransformTest, ASpritesBoundsAreItsSizeTimesItsScaleAroundItsPosition) {
    auto* sprite = scene().createObject("sprite")->addComponent<SpriteRenderer>();
    sprite->spriteSize = {2, 4};
    EXPECT_EQ(sprite->bounds(), (Bounds{{}, {2, 4, 0}}));

    sprite->transform().localPosition = {1, 1, 3};
    sprite->transform().localScale = {3, 0.5f, 1};
    EXPECT_EQ(&sprite->transform(), sprite->gameObject()->getComponent<Transform>());
    // The second vector is the full size, 2 * 3 by 4 * 0.5, not half of it; the minimum below is
    // therefore the centre less (3, 1, 0).
    EXPECT_EQ(sprite->bounds(), (Bounds{{1, 1, 3}, {6, 2, 0}}));
    EXPECT_EQ(sprite->bounds().min(), QVector3D(-2, 0, 3));
}

// The x and y of the viewport point run from 0 to 1 across the picture, while z is the distance
// ahead of the camera in world units.
struct ViewportCase {
    bool orthographic;
    QVector3D viewport;
    QVector3D world;
};

TEST_F(TransformTest, CamerasMapViewportPointsToTheWorldAndBack) {
    auto* camera = scene().createObject("camera")->addComponent<Camera>();
    camera->position = {10, 20, -10};
    // This is half the visible height. With a picture twice as wide as it is high, the
    // orthographic view reaches 5 up and 10 sideways, so the corner (0, 0) lies at x 10 - 10 and y
    // 20 - 5.
    camera->orthographicSize = 5;
    camera->fieldOfView = 90;
    camera->pixelWidth = 200;
    camera->pixelHeight = 100;

    const ViewportCase cases[] = {
        {true, {0.5f, 0.5f, 10}, {10, 20, 0}},
        {true, {0, 0, 10}, {0, 15, 0}},
        {true, {1, 1, 4}, {20, 25, -6}},
        // A field of view of 90 degrees sees as far up as it looks ahead.
        {false, {1, 1, 2}, {14, 22, -8}},
        {false, {0, 0.5f, 10}, {-10, 20, 0}},
    };
    for (const ViewportCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.orthographic << " " << c.viewport.x() << "," << c.viewport.y());
        camera->orthographic = c.orthographic;
        const QVector3D world = camera->ViewportToWorldPoint(c.viewport);
        // The perspective corner at distance 2 lies 2 up and 4 to the right: (10 + 4, 20 + 2, -10
        // + 2) = (14, 22, -8).
        EXPECT_NEAR(world.distanceToPoint(c.world), 0, 1e-4);
        const QVector3D back = camera->WorldToViewportPoint(world);
        EXPECT_NEAR(back.distanceToPoint(c.viewport), 0, 1e-5);
        const QVector3D screen = camera->WorldToScreenPoint(world);
        // Screen points are viewport points in pixels with z left as it is. Their larger numbers
        // get a wider tolerance.
        EXPECT_NEAR(screen.distanceToPoint(QVector3D(c.viewport.x() * 200, c.viewport.y() * 100, c.viewport.z())), 0,
                    1e-3);
        EXPECT_NEAR(camera->ScreenToWorldPoint(screen).distanceToPoint(world), 0, 1e-4);
    }
    EXPECT_EQ(Camera::main(), camera);
}

}  // namespace
