/*
 * Polls the safe area on every update and turns a changed one into anchors, then into a widget
 * position. Area, screen size and orientation come from the source when one is set, otherwise from
 * the panel's parent widget. `Refresh` detects the change, `ApplySafeArea` computes the anchors,
 * and `LayOutPanel` converts them to pixels and moves the panel.
 */
#include "ui/UISafeArea.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"

#include <algorithm>

namespace {

double Fraction(double value, int whole) {
    return std::clamp(value / whole, 0.0, 1.0);
}

}  // namespace

void UISafeArea::OnFirstRun() {
    if (!_panel) {
        Debug::LogError("UISafeArea: cannot apply the safe area, " + gameObject()->name() + " has no panel");
        gameObject()->destroy();
        return;
    }
    Refresh();
}

void UISafeArea::OnUpdate() {
    Refresh();
}

QSize UISafeArea::ScreenSize() const {
    if (source_)
        return source_->ScreenSize();
    const QWidget* parent = _panel ? _panel->parentWidget() : nullptr;
    return parent ? parent->size() : QSize();
}

QRect UISafeArea::GetSafeArea() const {
    return source_ ? source_->SafeArea() : QRect(QPoint(0, 0), ScreenSize());
}

SafeAreaSource::Orientation UISafeArea::GetScreenOrientation() const {
    if (source_)
        return source_->ScreenOrientation();
    const QSize size = ScreenSize();
    return size.width() >= size.height() ? SafeAreaSource::Orientation::LandscapeLeft
                                         : SafeAreaSource::Orientation::Portrait;
}

void UISafeArea::Refresh() {
    const QRect area = GetSafeArea();
    if (area != _lastSafeArea)
        ApplySafeArea(area);
}

void UISafeArea::ApplySafeArea(QRect r) {
    // Stored as reported, before the axis overrides below, because `Refresh` compares it with the
    // raw area; an adjusted one could look changed on every update.
    _lastSafeArea = r;
    const QSize screen = ScreenSize();
    // No screen to fit to yet (a hidden or minimised window): the anchors stay.
    if (screen.width() <= 0 || screen.height() <= 0)
        return;
    if (!_conformX) {
        // `setX` keeps the right edge and so alters the width, which is why the width is set
        // second: x=100, w=1800 on a 2000 wide screen becomes w=1900, then 2000.
        r.setX(0);
        r.setWidth(screen.width());
    }
    if (!_conformY) {
        r.setY(0);
        r.setHeight(screen.height());
    }
    // Landscape left extends the right edge by the left inset: x=100, w=1800 on 2000 gives right =
    // 1800 + 200 = 2000, so the anchors run from 0.05 to 1. Landscape right drops the left inset
    // instead.
    double left = r.x();
    double right = r.x() + r.width();
    if (GetScreenOrientation() == SafeAreaSource::Orientation::LandscapeLeft)
        right = r.width() + 2.0 * r.x();
    else if (GetScreenOrientation() == SafeAreaSource::Orientation::LandscapeRight)
        left = 0;
    // Kept within the screen whatever the platform reports.
    anchorMin = QPointF(Fraction(left, screen.width()), Fraction(r.y(), screen.height()));
    anchorMax = QPointF(Fraction(right, screen.width()), Fraction(r.y() + r.height(), screen.height()));
    LayOutPanel(screen);
    Debug::Log("New safe area applied to " + gameObject()->name() + ": x=" + std::to_string(r.x()) + ", y=" +
               std::to_string(r.y()) + ", w=" + std::to_string(r.width()) + ", h=" + std::to_string(r.height()) +
               " on full extents w=" + std::to_string(screen.width()) + ", h=" + std::to_string(screen.height()));
}

void UISafeArea::LayOutPanel(const QSize& screen) {
    if (!_panel)
        return;
    // The safe rectangle in widget coordinates (anchors count from the bottom, widgets from the top);
    // the panel keeps its size and is moved inside it.
    const int left = static_cast<int>(anchorMin.x() * screen.width());
    const int right = static_cast<int>(anchorMax.x() * screen.width());
    // The vertical axis flips here: on a height of 800, anchors 0.25 and 0.75 give bottom 600 and
    // top 200.
    const int top = static_cast<int>((1 - anchorMax.y()) * screen.height());
    const int bottom = static_cast<int>((1 - anchorMin.y()) * screen.height());
    const QRect place = _panel->geometry();
    // A panel larger than the safe area keeps to its top left.
    const int x = std::max(std::min(place.x(), right - place.width()), left);
    const int y = std::max(std::min(place.y(), bottom - place.height()), top);
    _panel->move(x, y);
}
