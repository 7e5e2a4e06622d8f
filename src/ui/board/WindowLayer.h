#pragma once

#include <QRegion>
#include <QWidget>

// The layer of windows and heads-up widgets over the board. Where none of its widgets is, the
// pointer goes through to the board beneath: the layer masks itself to the widgets it shows.
// (Making the layer transparent for mouse events would silence its widgets too.)
class WindowLayer : public QWidget {
public:
    explicit WindowLayer(QWidget* parent = nullptr);

    // The part of the layer that takes the pointer; empty when nothing is shown.
    QRegion inputRegion() const { return region_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateMask();

    QRegion region_;
};
