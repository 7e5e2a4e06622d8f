// The camera, screen geometry and layout families of BalnithEngineExtensions.
#include "utils/balnith/BalnithEngineExtensions.h"

#include "engine/Camera.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

namespace BalnithEngine::Extensions {

namespace {

// The spot the 2D measures are taken around: one unit in front of the camera.
QVector3D InFrontOf(const Camera& camera) {
    return camera.position + QVector3D(0, 0, 1);
}

// A rectangle from its top-left and bottom-right corners, y upward.
QRectF FromCorners(const QVector3D& topLeft, const QVector3D& bottomRight) {
    // The height is top minus bottom, so it is positive with y upward: corners (1, 5) and (4, 3)
    // give x 1, y 5, width 3, height 2. QRectF itself takes y as growing downward, so its bottom()
    // would give 7 here, not 3.
    return {topLeft.x(), topLeft.y(), bottomRight.x() - topLeft.x(), topLeft.y() - bottomRight.y()};
}

QVector3D TopLeft(const Bounds& bounds) {
    // With y upward the top edge is the maximum y. Both corners take the centre's depth, which
    // flattens the box to one plane before it is projected.
    return {bounds.min().x(), bounds.max().y(), bounds.center.z()};
}
QVector3D BottomRight(const Bounds& bounds) {
    return {bounds.max().x(), bounds.min().y(), bounds.center.z()};
}

void SetLocalXY(RectTransform& rect, float x, float y) {
    // Depth is kept, so the layout setters built on this move the rectangle only in x and y.
    rect.localPosition = QVector3D(x, y, rect.localPosition.z());
}

}  // namespace

QVector2D BalnithEngineExtensions::Pixel2Units2D(const Camera& camera) {
    // Only an orthographic camera has one scale for all depths; for any other the result is an
    // error log and (0, 0).
    if (!camera.orthographic) {
        Debug::LogError("Pixel2Units2D works only with orthographics camera");
        return {};
    }
    // Projecting the spot to the screen first gives a screen point with the matching depth. One
    // pixel is then added in x and in y, and the world distance of each step from the start is the
    // size of a pixel.
    const QVector3D screen = camera.WorldToScreenPoint(InFrontOf(camera));
    const QVector3D world = camera.ScreenToWorldPoint(screen);
    return {world.distanceToPoint(camera.ScreenToWorldPoint(screen + QVector3D(1, 0, 0))),
            world.distanceToPoint(camera.ScreenToWorldPoint(screen + QVector3D(0, 1, 0)))};
}

QVector2D BalnithEngineExtensions::Unit2Pixels2D(const Camera& camera) {
    if (!camera.orthographic) {
        Debug::LogError("Unit2Pixels2D works only with orthographics camera");
        return {};
    }
    // The reverse of Pixel2Units2D: steps of one world unit, measured in screen pixels.
    const QVector3D spot = InFrontOf(camera);
    const QVector3D screen = camera.WorldToScreenPoint(spot);
    return {screen.distanceToPoint(camera.WorldToScreenPoint(spot + QVector3D(1, 0, 0))),
            screen.distanceToPoint(camera.WorldToScreenPoint(spot + QVector3D(0, 1, 0)))};
}

QVector2D BalnithEngineExtensions::ToWorldSize(const Camera&, const Bounds& bounds) {
    // Bounds are already in world units, so the camera plays no part.
    return {bounds.size.x(), bounds.size.y()};
}

QVector2D BalnithEngineExtensions::ToScreenSize(const Camera& camera, const Bounds& bounds) {
    // Both corners are projected and subtracted, so the size follows the camera's current view.
    const QRectF rect =
        FromCorners(camera.WorldToScreenPoint(TopLeft(bounds)), camera.WorldToScreenPoint(BottomRight(bounds)));
    return {static_cast<float>(rect.width()), static_cast<float>(rect.height())};
}

QRectF BalnithEngineExtensions::ToScreenRect(const Camera& camera, const SpriteRenderer& renderer) {
    const Bounds bounds = renderer.bounds();
    return FromCorners(camera.WorldToScreenPoint(TopLeft(bounds)), camera.WorldToScreenPoint(BottomRight(bounds)));
}

QRectF BalnithEngineExtensions::ToWorldRect(const Camera&, const SpriteRenderer& renderer) {
    const Bounds bounds = renderer.bounds();
    return FromCorners(TopLeft(bounds), BottomRight(bounds));
}

QVector3D BalnithEngineExtensions::EdgePosition(const Camera& camera, TextAnchor anchor, float distance) {
    // The anchors are read as a 3 by 3 grid, row by row from the top left, so this depends on the
    // numeric order of TextAnchor. Index 5 gives column 5 % 3 = 2 and row 5 / 3 = 1, the viewport
    // point (1, 0.5) in the middle of the right edge. Rows run from 1 down to 0 because viewport y
    // grows upward.
    const auto index = static_cast<int>(anchor);
    if (index < 0 || index > 8)
        return {};
    static constexpr float Columns[] = {0.0f, 0.5f, 1.0f};
    static constexpr float Rows[] = {1.0f, 0.5f, 0.0f};
    return camera.ViewportToWorldPoint({Columns[index % 3], Rows[index / 3], distance});
}

void BalnithEngineExtensions::ResizeToScreen(SpriteRenderer* sprite, ScreenStretch stretch, QVector2D scaler,
                                             Camera* camera) {
    if (!sprite) {
        Debug::LogWarning("SpriteRenderer is null");
        return;
    }
    if (!camera)
        camera = Camera::main();
    if (!camera) {
        Debug::LogWarning("ResizeToScreen: the scene has no camera");
        return;
    }
    // Only a warning: the sizes below are still worked out from orthographicSize.
    if (!camera->orthographic)
        Debug::LogWarning("Camera is not orthographics");

    Transform& transform = sprite->transform();
    const QVector3D old = transform.localScale;
    // The scale is reset before the mode is checked, so a mode outside 1 to 5 leaves the sprite at
    // scale 1, not at its old scale. The old one is kept aside for the axes that a mode does not
    // stretch.
    transform.localScale = QVector3D(1, 1, 1);
    const auto mode = static_cast<int>(stretch);
    if (mode < 1 || mode > 5)
        return;

    const QVector2D spriteSize = sprite->spriteSize;
    // The visible height is twice orthographicSize, and the width is that times the screen's
    // aspect ratio. With size 5, a screen of 1920 by 1080, a 2 by 2 sprite and a scaler of 1, the
    // view is about 17.78 by 10, so w is about 8.89 and h is 5.
    const float w = 2.0f * camera->orthographicSize / static_cast<float>(camera->pixelHeight) *
                    static_cast<float>(camera->pixelWidth) / spriteSize.x() * scaler.x();
    const float h = 2.0f * camera->orthographicSize / spriteSize.y() * scaler.y();
    switch (stretch) {
        case ScreenStretch::Width:
            transform.localScale = QVector3D(w, old.y(), old.z());
            break;
        case ScreenStretch::Height:
            transform.localScale = QVector3D(old.x(), h, old.z());
            break;
        case ScreenStretch::Both:
            transform.localScale = QVector3D(w, h, old.z());
            break;
        case ScreenStretch::FitToWidth:
            // One factor for both axes keeps the sprite's proportions at equal scale, so its
            // height may fall short of the screen or go past it. FitToHeight does the same with h,
            // and there the width may differ.
            transform.localScale = QVector3D(w, w, old.z());
            break;
        case ScreenStretch::FitToHeight:
            transform.localScale = QVector3D(h, h, old.z());
            break;
        case ScreenStretch::None:
            break;
    }
}

QRectF BalnithEngineExtensions::Add(const QRectF& a, const QRectF& b) {
    // Adds the fields one by one; this is not the union of the two rectangles.
    return {a.x() + b.x(), a.y() + b.y(), a.width() + b.width(), a.height() + b.height()};
}

void BalnithEngineExtensions::SetDefaultScale(RectTransform& rect) {
    rect.localScale = QVector3D(1, 1, 1);
}

void BalnithEngineExtensions::SetPivotAndAnchors(RectTransform& rect, QVector2D v) {
    rect.pivot = v;
    SetAnchors(rect, v);
}

void BalnithEngineExtensions::SetAnchors(RectTransform& rect, QVector2D v) {
    // Both anchors take the same point, so they span no area.
    rect.anchorMin = v;
    rect.anchorMax = v;
}

QVector2D BalnithEngineExtensions::GetSize(const RectTransform& rect) {
    return rect.size();
}
float BalnithEngineExtensions::GetWidth(const RectTransform& rect) {
    return rect.size().x();
}
float BalnithEngineExtensions::GetHeight(const RectTransform& rect) {
    return rect.size().y();
}

void BalnithEngineExtensions::SetPositionOfPivot(RectTransform& rect, QVector2D position) {
    SetLocalXY(rect, position.x(), position.y());
}

void BalnithEngineExtensions::SetLeftBottomPosition(RectTransform& rect, QVector2D position) {
    const QVector2D size = rect.size();
    // The position written is that of the pivot, so the corner is shifted by the pivot's share of
    // the size. With pivot (0.5, 0.5), size (100, 40) and the corner wanted at (10, 20), the pivot
    // goes to (60, 40).
    SetLocalXY(rect, position.x() + rect.pivot.x() * size.x(), position.y() + rect.pivot.y() * size.y());
}

void BalnithEngineExtensions::SetLeftTopPosition(RectTransform& rect, QVector2D position) {
    const QVector2D size = rect.size();
    // From the top edge the pivot lies lower by the remaining share, 1 - pivot.y. The same numbers
    // as for the left bottom corner give (60, 0).
    SetLocalXY(rect, position.x() + rect.pivot.x() * size.x(), position.y() - (1.0f - rect.pivot.y()) * size.y());
}

void BalnithEngineExtensions::SetRightBottomPosition(RectTransform& rect, QVector2D position) {
    const QVector2D size = rect.size();
    // From the right edge the pivot lies further left by 1 - pivot.x of the width, giving (-40,
    // 40) with those numbers.
    SetLocalXY(rect, position.x() - (1.0f - rect.pivot.x()) * size.x(), position.y() + rect.pivot.y() * size.y());
}

void BalnithEngineExtensions::SetRightTopPosition(RectTransform& rect, QVector2D position) {
    const QVector2D size = rect.size();
    SetLocalXY(rect, position.x() - (1.0f - rect.pivot.x()) * size.x(),
               position.y() - (1.0f - rect.pivot.y()) * size.y());
}

void BalnithEngineExtensions::SetSize(RectTransform& rect, QVector2D size) {
    // The change in size is split between the two offsets in proportion to the pivot, which
    // therefore stays in place. Growing the width from 100 to 140 with pivot x 0.25 moves
    // offsetMin.x by -10 and offsetMax.x by +30, together the 40 needed. A smaller size makes d
    // negative and pulls both edges inward.
    const QVector2D d = size - rect.size();
    rect.offsetMin -= QVector2D(d.x() * rect.pivot.x(), d.y() * rect.pivot.y());
    rect.offsetMax += QVector2D(d.x() * (1.0f - rect.pivot.x()), d.y() * (1.0f - rect.pivot.y()));
}

void BalnithEngineExtensions::SetWidth(RectTransform& rect, float width) {
    // Passing the current height makes the vertical difference 0, so only the x offsets change.
    SetSize(rect, {width, rect.size().y()});
}
void BalnithEngineExtensions::SetHeight(RectTransform& rect, float height) {
    // Here the horizontal difference is 0 and the x offsets stay.
    SetSize(rect, {rect.size().x(), height});
}

}  // namespace BalnithEngine::Extensions
