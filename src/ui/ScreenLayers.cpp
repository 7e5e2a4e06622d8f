/*
 * Builds one named child widget per screen layer under a canvas and later finds each again by that
 * name, so no table of pointers is kept here. The creation order is the stacking order, because Qt
 * draws later siblings in front.
 */
#include "ui/ScreenLayers.h"

#include "ui/EventWatcher.h"
#include "ui/board/WindowLayer.h"

#include <QEvent>
#include <QWidget>

#include <array>

namespace {

// Indexed by the enum's value, so this order must match ScreenLayer: Panels is 0, Hints is 10.
constexpr std::array<const char*, ScreenLayers::kCount> kNames = {
    "PanelsLayer",     "BannerLayer", "WindowsLayer",     "MenuBlockLayer", "SetUpLayer", "GuideLayer",
    "GuideBlockLayer", "MenuLayer",   "NoticeBlockLayer", "NoticesLayer",   "HintsLayer",
};

const char* NameOf(ScreenLayer layer) {
    return kNames[static_cast<std::size_t>(layer)];
}

}  // namespace

QWidget* ScreenLayers::Of(const QWidget* canvas, ScreenLayer layer) {
    if (!canvas)
        return nullptr;
    return canvas->findChild<WindowLayer*>(NameOf(layer), Qt::FindDirectChildrenOnly);
}

void ScreenLayers::MakeUnder(QWidget& canvas) {
    // The Panels layer stands for the whole set.
    if (Of(&canvas, ScreenLayer::Panels))
        return;
    std::array<WindowLayer*, kCount> layers{};
    for (std::size_t i = 0; i < kCount; ++i) {
        layers[i] = new WindowLayer(&canvas);
        layers[i]->setObjectName(kNames[i]);
        layers[i]->setGeometry(canvas.rect());
        layers[i]->show();
    }
    new EventWatcher(&canvas, [layers, &canvas](QEvent& event) {
        if (event.type() == QEvent::Resize)
            for (WindowLayer* layer : layers)
                layer->setGeometry(canvas.rect());
    });
}
