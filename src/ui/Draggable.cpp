#include "ui/Draggable.h"

#include <QWidget>

namespace {

QPointer<QWidget>& DragCanvas() {
    static QPointer<QWidget> canvas;
    return canvas;
}

}  // namespace

void Draggable::SetCanvas(QWidget* canvas) { DragCanvas() = canvas; }

QWidget* Draggable::canvas() { return DragCanvas().data(); }
