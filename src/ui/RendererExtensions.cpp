/*
 * Tests which corners of a widget lie inside a screen widget. CornersVisible does the geometry,
 * and the public methods count its four flags or list the false ones. Both widgets must belong to
 * the same window, whose coordinates link them.
 */
#include "ui/RendererExtensions.h"

#include <QWidget>

#include <array>

namespace {

std::array<bool, 4> CornersVisible(const QWidget& widget, const QWidget& screen) {
    // Going through the window lets the widget be measured even if it is not a descendant of the
    // screen.
    const QPoint topLeft = widget.mapTo(screen.window(), QPoint(0, 0)) - screen.mapTo(screen.window(), QPoint(0, 0));
    // The right edge of a QRectF is left plus width, without the minus one of QRect. At x 700 and
    // 100 wide, it is 800, still visible on a screen 800 wide.
    const QRectF placed(topLeft, widget.size());
    const std::array<QPointF, 4> corners{placed.topLeft(), placed.topRight(), placed.bottomRight(),
                                         placed.bottomLeft()};
    std::array<bool, 4> visible{};
    for (std::size_t i = 0; i < corners.size(); ++i)
        visible[i] = corners[i].x() >= 0 && corners[i].x() <= screen.width() && corners[i].y() >= 0 &&
                     corners[i].y() <= screen.height();
    return visible;
}

}  // namespace

int RendererExtensions::CountCornersVisibleFrom(const QWidget& widget, const QWidget& screen) {
    int count = 0;
    for (bool visible : CornersVisible(widget, screen))
        count += visible ? 1 : 0;
    return count;
}

std::vector<int> RendererExtensions::GetInvisibleCornersFrom(const QWidget& widget, const QWidget& screen) {
    std::vector<int> hidden;
    const std::array<bool, 4> visible = CornersVisible(widget, screen);
    // A widget hanging over the right edge alone gives 1 and 2.
    for (int i = 0; i < 4; ++i)
        if (!visible[static_cast<std::size_t>(i)])
            hidden.push_back(i);
    return hidden;
}

bool RendererExtensions::IsFullyVisibleFrom(const QWidget& widget, const QWidget& screen) {
    return CountCornersVisibleFrom(widget, screen) == 4;
}

bool RendererExtensions::IsVisibleFrom(const QWidget& widget, const QWidget& screen) {
    return CountCornersVisibleFrom(widget, screen) > 0;
}
