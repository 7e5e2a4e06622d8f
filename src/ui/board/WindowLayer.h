#pragma once

#include <QPointer>
#include <QRegion>
#include <QWidget>

// A layer of windows and heads-up widgets over the board, or one of the fixed layers inside it
// (`ScreenLayers`). Every widget it shows is painted, the ones that let the pointer by too (a text
// panel, the tutorial's bubble, a panel fading out): the layer masks itself to all of them, and a
// mask clips what it leaves out. A layer inside another counts with what it shows and what takes
// the pointer in it. Where none of its widgets takes the pointer it goes on to what lies beneath:
// outside them through the mask, over a widget that lets it by handed on by the layer to the
// control of a lower layer there, or to the board. (Making the layer transparent for mouse events
// would silence its widgets too.)
class WindowLayer : public QWidget {
public:
    explicit WindowLayer(QWidget* parent = nullptr);

    // Where the pointer goes on to over a widget that lets it by when no lower layer takes it: the
    // board's viewport.
    void PassPointerTo(QWidget* target) { passTo_ = target; }
    // The part of the layer whose widgets take the pointer; empty when none is shown.
    QRegion inputRegion() const { return input_; }
    // Whether a widget that takes the pointer lies at that point of a canvas of windows (a window
    // layer, or any widget holding them in layers), in any of its layers.
    static bool TakesPointerAt(const QWidget& canvas, QPoint at);
    // Fits the mask to the widgets shown, and the mask of the layer it lies in. It follows their
    // showing, hiding, moves and resizes by itself; a widget switched to let the pointer by (a
    // panel fading out) tells no event, so the game screen also refits it once a frame.
    void UpdateMask();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A pointer event that reached the layer itself, where a widget lets it by: sent on to what
    // lies beneath at the same place. False when there is nothing to send it to.
    bool PassOn(QEvent* event);
    // The control under a point of the window beneath this layer: in a lower sibling, at any
    // level up to the window, else the board.
    QWidget* Beneath(QPoint inWindow) const;
    QPointer<QWidget> passTo_;
    // A press was handed on: the rest of it follows to the same control until the last button is up.
    QPointer<QWidget> passing_;
    QRegion shown_;
    QRegion input_;
    bool fitting_ = false;
};
