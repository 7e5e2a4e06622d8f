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
    // Fits the mask to the widgets shown that take the pointer. It follows their showing, hiding,
    // moves and resizes by itself; a widget switched to let the pointer by (a panel fading out)
    // tells no event, so the game screen also refits it once a frame.
    void UpdateMask();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRegion region_;
};
