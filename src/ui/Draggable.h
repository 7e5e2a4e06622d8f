#pragma once

#include "engine/Component.h"

#include <QPointer>

class QWidget;

// The drag handle of windows and rows: whether it may be dragged, and the one drag parent and
// bounds that every handle shares (the window layer, or the character window's own canvas while it
// shows). Nothing drags yet; the balance sheet brings the dragging itself.
class Draggable : public Component {
public:
    // The drag parent and bounds of every handle.
    static void SetCanvas(QWidget* canvas);
    static QWidget* canvas();

    bool isOn() const { return enabled(); }
    void SetOn(bool on) { setEnabled(on); }
};
