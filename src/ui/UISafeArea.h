#pragma once

#include "engine/Component.h"
#include "ui/SafeAreaSource.h"

#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <memory>

// Keeps a panel of the heads-up display inside the screen's safe area: its anchors (fractions of
// the screen, 0 to 1, from the lower-left corner) follow the safe area whenever it changes, and the
// panel's widget, keeping its size, is moved inside them. `Refresh` after placing the panel.
class UISafeArea : public Component {
public:
    // The panel; without one at the first run the object cannot be fitted and goes.
    QPointer<QWidget> _panel;
    bool _conformX = true;
    bool _conformY = true;
    QRect _lastSafeArea;
    QPointF anchorMin{0, 0};
    QPointF anchorMax{1, 1};

    // The desktop window's unless told otherwise.
    void SetSource(std::unique_ptr<SafeAreaSource> source) { source_ = std::move(source); }

    // Applies the platform's safe area when it differs from the last one applied.
    void Refresh();
    // Moves the panel back inside the last safe area (after it was placed anew).
    void KeepInside() { LayOutPanel(ScreenSize()); }
    void ApplySafeArea(QRect area);
    QRect GetSafeArea() const;
    SafeAreaSource::Orientation GetScreenOrientation() const;

protected:
    void OnFirstRun() override;
    void OnUpdate() override;

private:
    QSize ScreenSize() const;
    void LayOutPanel(const QSize& screen);

    std::unique_ptr<SafeAreaSource> source_;
};
