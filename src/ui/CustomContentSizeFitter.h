#pragma once

#include "engine/Component.h"

#include <QPointer>
#include <QSizeF>
#include <QWidget>

// Sizes a widget to its content on each axis (its minimum or preferred size), with an optional
// cap, such as the hint bubble that grows with its text but never wider than a set width.
class CustomContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    QPointer<QWidget> widget;
    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
    bool _limitMaxSize = false;
    QSizeF _maxSize{0, 0};

    // Stores the cap and fits both axes at once.
    void SetMaxSize(const QSizeF& maxSize);
    void SetLayoutHorizontal() { Fit(0); }
    void SetLayoutVertical() { Fit(1); }
    // The content changed: fits again now, while the component is enabled.
    void SetDirty();

private:
    void Fit(int axis);
};
