#include "ui/CustomContentSizeFitter.h"

#include <QLayout>

#include <algorithm>

void CustomContentSizeFitter::SetMaxSize(const QSizeF& maxSize) {
    _maxSize = maxSize;
    Fit(0);
    Fit(1);
}

void CustomContentSizeFitter::SetDirty() {
    if (!isActiveAndEnabled())
        return;
    Fit(0);
    Fit(1);
}

void CustomContentSizeFitter::Fit(int axis) {
    if (!widget)
        return;
    const FitMode mode = axis == 0 ? _horizontalFit : _verticalFit;
    if (mode == FitMode::Unconstrained)
        return;
    // The size is this component's to set: the layout's own minimum would overrule a cap.
    if (QLayout* layout = widget->layout()) {
        layout->setSizeConstraint(QLayout::SetNoConstraint);
        layout->activate();
    }
    QSize size = widget->size();
    const QSize wanted = mode == FitMode::MinSize ? widget->minimumSizeHint() : widget->sizeHint();
    if (axis == 0) {
        size.setWidth(wanted.width());
    } else {
        // A capped width leaves the text more lines: the height is asked for at the width it gets.
        const int width = _limitMaxSize ? std::min(size.width(), static_cast<int>(_maxSize.width())) : size.width();
        const int forWidth = widget->hasHeightForWidth() ? widget->heightForWidth(width) : -1;
        size.setHeight(forWidth >= 0 && mode == FitMode::PreferredSize ? forWidth : wanted.height());
    }
    // Both caps hold whichever axis is fitted.
    if (_limitMaxSize)
        size = size.boundedTo(QSize(static_cast<int>(_maxSize.width()), static_cast<int>(_maxSize.height())));
    widget->resize(size.expandedTo(QSize(0, 0)));
}
