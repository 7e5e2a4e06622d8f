#pragma once

#include <QPointer>
#include <QRegion>
#include <QWidget>

// The layer of windows and heads-up widgets over the board. Every widget it shows is painted, the
// ones that let the pointer by too (a text panel, the tutorial's bubble, a panel fading out): the
// layer masks itself to all of them, and a mask clips what it leaves out. Where none of them takes
// the pointer it goes on to the board beneath: outside them through the mask, over a widget that
// lets it by handed on by the layer. (Making the layer transparent for mouse events would silence
// its widgets too.)
class WindowLayer : public QWidget {
public:
    explicit WindowLayer(QWidget* parent = nullptr);

    // Where the pointer goes on to over a widget that lets it by: the board's viewport.
    void PassPointerTo(QWidget* target) { passTo_ = target; }
    // The part of the layer whose widgets take the pointer; empty when none is shown.
    QRegion inputRegion() const { return input_; }
    // Fits the mask to the widgets shown. It follows their showing, hiding, moves and resizes by
    // itself; a widget switched to let the pointer by (a panel fading out) tells no event, so the
    // game screen also refits it once a frame.
    void UpdateMask();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A pointer event that reached the layer itself, where a widget lets it by: sent on to the
    // board at the same place. False when there is nothing to send it to.
    bool PassOn(QEvent* event);

    QPointer<QWidget> passTo_;
    // A press was handed on: the rest of it follows until the last button is up.
    bool passing_ = false;
    QRegion shown_;
    QRegion input_;
};
