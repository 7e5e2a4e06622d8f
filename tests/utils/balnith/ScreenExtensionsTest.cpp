/*
 * Checks the conversions between pixels and world units, the fitting of sprites to the screen, and
 * the placing and sizing of layout rectangles. The screen tests share one camera whose view spans
 * x from -10 to 10 and y from -5 to 5, so expected values can be worked out by hand. The layout
 * tests need no camera: each builds a rectangle with a chosen size and pivot, applies a setter and
 * reads the fields back. Misuse is checked through captured log lines together with the value
 * returned or the scale left behind.
 */
#include "engine/SceneFixture.h"

#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "utils/balnith/BalnithEngineExtensions.h"

namespace {

using BalnithEngine::Extensions::BalnithEngineExtensions;
using BalnithEngine::Extensions::ScreenStretch;

// Compares by the distance between the points, not by component, to absorb float rounding. A NaN
// in either point fails, since no comparison with NaN is true.
testing::AssertionResult Near(QVector3D actual, QVector3D expected) {
    if (actual.distanceToPoint(expected) < 1e-4f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x() << ", " << actual.y() << ", " << actual.z() << ")";
}
testing::AssertionResult Near(QVector2D actual, QVector2D expected) {
    return Near(QVector3D(actual), QVector3D(expected));
}

// A camera 10 units tall (size 5) on a screen of 200 by 100 pixels: 10 pixels a unit.
class ScreenExtensionsTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        camera = scene().createObject("camera")->addComponent<Camera>();
        camera->position = {0, 0, -10};
        camera->orthographicSize = 5;
        camera->pixelWidth = 200;
        camera->pixelHeight = 100;
    }

    SpriteRenderer* sprite(QVector2D size, QVector3D position = {}) {
        auto* made = scene().createObject("sprite")->addComponent<SpriteRenderer>();
        made->spriteSize = size;
        made->transform().localPosition = position;
        return made;
    }

    Camera* camera = nullptr;
};

TEST_F(ScreenExtensionsTest, PixelsAndUnitsConvertOnlyForAnOrthographicCamera) {
    // 10 units over 100 pixels give 0.1 unit a pixel, and the inverse is 10. Both axes agree
    // because the pixels are square.
    EXPECT_TRUE(Near(BalnithEngineExtensions::Pixel2Units2D(*camera), {0.1f, 0.1f}));
    EXPECT_TRUE(Near(BalnithEngineExtensions::Unit2Pixels2D(*camera), {10, 10}));

    camera->orthographic = false;
    Debug::Capture capture;
    EXPECT_EQ(BalnithEngineExtensions::Pixel2Units2D(*camera), QVector2D());
    EXPECT_EQ(BalnithEngineExtensions::Unit2Pixels2D(*camera), QVector2D());
    EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "Pixel2Units2D works only with orthographics camera"));
    EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "Unit2Pixels2D works only with orthographics camera"));
}

TEST_F(ScreenExtensionsTest, BoundsMeasureInWorldAndScreenUnits) {
    // The second triple is the full size, not half of it. The sprite below covers the same area,
    // so its rectangles have these sizes too.
    const Bounds bounds{{1, 1, 0}, {4, 2, 0}};
    EXPECT_EQ(BalnithEngineExtensions::ToWorldSize(*camera, bounds), QVector2D(4, 2));
    EXPECT_TRUE(Near(BalnithEngineExtensions::ToScreenSize(*camera, bounds), {40, 20}));

    const SpriteRenderer* renderer = sprite({4, 2}, {1, 1, 0});
    // Top-left corner (-1, 2) in the world is (90, 70) on the screen.
    EXPECT_EQ(BalnithEngineExtensions::ToScreenRect(*camera, *renderer), QRectF(90, 70, 40, 20));
    // The left edge is 1 - 4 / 2 = -1 and the top 1 + 2 / 2 = 2. World y grows upwards, so the
    // sprite reaches down from 2 to 0, while QRectF's own bottom() adds the height and gives 4.
    EXPECT_EQ(BalnithEngineExtensions::ToWorldRect(*camera, *renderer), QRectF(-1, 2, 4, 2));
}

TEST_F(ScreenExtensionsTest, EdgePositionsAreTheAnchorsViewportPointsAtTheDepth) {
    // The depth 3 is measured from the camera at z = -10, hence -7. The value 9 matches no anchor
    // and gives the zero vector, which differs from MiddleCenter by its z.
    const std::pair<TextAnchor, QVector3D> cases[] = {
        {TextAnchor::UpperLeft, {-10, 5, -7}},  {TextAnchor::UpperCenter, {0, 5, -7}},
        {TextAnchor::UpperRight, {10, 5, -7}},  {TextAnchor::MiddleLeft, {-10, 0, -7}},
        {TextAnchor::MiddleCenter, {0, 0, -7}}, {TextAnchor::MiddleRight, {10, 0, -7}},
        {TextAnchor::LowerLeft, {-10, -5, -7}}, {TextAnchor::LowerCenter, {0, -5, -7}},
        {TextAnchor::LowerRight, {10, -5, -7}}, {static_cast<TextAnchor>(9), {0, 0, 0}},
    };
    for (const auto& [anchor, position] : cases)
        EXPECT_TRUE(Near(BalnithEngineExtensions::EdgePosition(*camera, anchor, 3), position))
            << static_cast<int>(anchor);
}

TEST_F(ScreenExtensionsTest, ResizeToScreenStretchesBySetting) {
    // The screen is 20 by 10 units; the sprite 4 by 2: w = 5, h = 5 with the scaler (1, 1).
    struct Case {
        ScreenStretch stretch;
        QVector2D scaler;
        QVector3D scale;
    };
    // w and h are both 5, so the unequal scalers show which one was used: FitToWidth gives 5 * 0.5
    // = 2.5 on both axes, FitToHeight 5 * 2 = 10 on both. Width and Height leave the other axis
    // alone. None and an unknown value reset the whole scale to 1, z included.
    const Case cases[] = {
        {ScreenStretch::None, {1, 1}, {1, 1, 1}},
        {ScreenStretch::Width, {1, 1}, {5, 3, 7}},
        {ScreenStretch::Height, {1, 1}, {2, 5, 7}},
        {ScreenStretch::Both, {2, 0.5f}, {10, 2.5f, 7}},
        {ScreenStretch::FitToWidth, {0.5f, 1}, {2.5f, 2.5f, 7}},
        {ScreenStretch::FitToHeight, {1, 2}, {10, 10, 7}},
        {static_cast<ScreenStretch>(6), {1, 1}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stretch));
        SpriteRenderer* renderer = sprite({4, 2});
        // Three different numbers, so that an axis left alone can be told from one set or reset.
        // The old scale must not enter the result: x becomes 5, not 10.
        renderer->transform().localScale = {2, 3, 7};
        BalnithEngineExtensions::ResizeToScreen(renderer, c.stretch, c.scaler);
        EXPECT_TRUE(Near(renderer->transform().localScale, c.scale));
    }
}

TEST_F(ScreenExtensionsTest, ResizeToScreenWarnsOfNoSpriteAndOfAPerspectiveCamera) {
    Debug::Capture capture;
    BalnithEngineExtensions::ResizeToScreen(nullptr, ScreenStretch::Both, {1, 1});
    EXPECT_TRUE(capture.containsAt(Debug::Level::Warning, "SpriteRenderer is null"));

    camera->orthographic = false;
    SpriteRenderer* renderer = sprite({4, 2});
    BalnithEngineExtensions::ResizeToScreen(renderer, ScreenStretch::Both, {1, 1}, camera);
    EXPECT_TRUE(capture.containsAt(Debug::Level::Warning, "Camera is not orthographics"));
    // The warning does not stop the resize: the scale is still set from the orthographic size.
    EXPECT_TRUE(Near(renderer->transform().localScale, {5, 5, 1}));
}

class LayoutExtensionsTest : public SceneFixture {
protected:
    RectTransform* rect(QVector2D size, QVector2D pivot) {
        auto* made = scene().createObject("rect")->addComponent<RectTransform>();
        made->pivot = pivot;
        made->offsetMin = -size / 2;
        made->offsetMax = size / 2;
        // A z other than 0 shows that the corner setters keep it.
        made->localPosition = {0, 0, 4};
        return made;
    }
};

TEST_F(LayoutExtensionsTest, CornerSettersPlaceThePivotFromACorner) {
    // 100 by 40, pivot a quarter from the left and from the bottom.
    using Setter = void (*)(RectTransform&, QVector2D);
    // With the pivot at a quarter, the left edge lies 25 to its left and the right edge 75 to its
    // right; the bottom is 10 below and the top 30 above. So the left bottom corner at (10, 20)
    // puts the pivot at (35, 30), and the right top corner at (10 - 75, 20 - 30) = (-65, -10).
    const std::pair<Setter, QVector3D> cases[] = {
        {BalnithEngineExtensions::SetPositionOfPivot, {10, 20, 4}},
        {BalnithEngineExtensions::SetLeftBottomPosition, {35, 30, 4}},
        {BalnithEngineExtensions::SetLeftTopPosition, {35, -10, 4}},
        {BalnithEngineExtensions::SetRightBottomPosition, {-65, 30, 4}},
        {BalnithEngineExtensions::SetRightTopPosition, {-65, -10, 4}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        RectTransform* r = rect({100, 40}, {0.25f, 0.25f});
        cases[i].first(*r, {10, 20});
        EXPECT_EQ(r->localPosition, cases[i].second);
    }
}

TEST_F(LayoutExtensionsTest, SetSizeGrowsAroundThePivot) {
    RectTransform* r = rect({100, 40}, {0.25f, 0.5f});
    BalnithEngineExtensions::SetSize(*r, {200, 60});
    EXPECT_EQ(BalnithEngineExtensions::GetSize(*r), QVector2D(200, 60));
    // The width grows by 100 and the pivot splits it: a quarter goes left, -50 - 25 = -75, and the
    // rest right, 50 + 75 = 125. The height's extra 20 is split evenly.
    EXPECT_EQ(r->offsetMin, QVector2D(-75, -30));
    EXPECT_EQ(r->offsetMax, QVector2D(125, 30));

    BalnithEngineExtensions::SetWidth(*r, 20);
    EXPECT_EQ(BalnithEngineExtensions::GetWidth(*r), 20);
    EXPECT_EQ(BalnithEngineExtensions::GetHeight(*r), 60);
    BalnithEngineExtensions::SetHeight(*r, 10);
    EXPECT_EQ(BalnithEngineExtensions::GetSize(*r), QVector2D(20, 10));
}

TEST_F(LayoutExtensionsTest, PivotAnchorsScaleAndRectangleSums) {
    RectTransform* r = rect({10, 10}, {0.5f, 0.5f});
    r->localScale = {2, 2, 2};
    BalnithEngineExtensions::SetDefaultScale(*r);
    EXPECT_EQ(r->localScale, QVector3D(1, 1, 1));

    BalnithEngineExtensions::SetAnchors(*r, {0, 1});
    EXPECT_EQ(r->anchorMin, QVector2D(0, 1));
    EXPECT_EQ(r->anchorMax, QVector2D(0, 1));
    EXPECT_EQ(r->pivot, QVector2D(0.5f, 0.5f));
    BalnithEngineExtensions::SetPivotAndAnchors(*r, {1, 0});
    EXPECT_EQ(r->pivot, QVector2D(1, 0));
    EXPECT_EQ(r->anchorMax, QVector2D(1, 0));

    // Position and size are added field by field. This is not a union, which would be (1, 2, 39,
    // 58).
    EXPECT_EQ(BalnithEngineExtensions::Add(QRectF(1, 2, 3, 4), QRectF(10, 20, 30, 40)), QRectF(11, 22, 33, 44));
}

}  // namespace
