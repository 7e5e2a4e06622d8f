#pragma once

#include "engine/Component.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class DragEventFilter;

// The drag handle of windows, balance-sheet rows and booking rows, on the element's own mouse
// press, move and release. While dragged the element is lifted onto the shared drag canvas, so it
// is drawn above everything; it follows the pointer only while the pointer stays inside the bounds
// and more than 40 pixels away from every edge of the game window, and a step that would put it
// outside its bounds is undone. At the end it goes back under its former parent and tells its owner
// where it was dropped. An element left outside its bounds returns to its parent's middle after 2 s.
class Draggable : public Component {
public:
    static constexpr int kEdgeFreeze = 40;

    Draggable();
    ~Draggable() override;
    static constexpr double kReturnSeconds = 2.0;

    // Given the dragged element and the pointer's screen position at the drop.
    using DragEndDelegate = std::function<void(QWidget* element, QPoint screenPosition)>;

    // The drag canvas: the element's parent while it is dragged, and the bounds of elements that
    // are not limited to their parent.
    static void SetCanvas(QWidget* canvas);
    static QWidget* canvas();

    // The element's bounds are its own parent instead of the drag canvas.
    bool parentOnly = false;
    // Called at the end of a drag that was not cut short; may be empty.
    DragEndDelegate DragEnd;
    // Raised at the start of a drag with the element.
    std::function<void(QWidget* element)> DragBegin = [](QWidget*) {};
    // Seconds the element has spent outside its bounds.
    double timeReturn = 0;

    // The element this handle drags; its mouse events from now on.
    void SetElement(QWidget* element);
    QWidget* element() const { return rt_.data(); }
    bool isOn() const { return enabled(); }
    void SetOn(bool on) { setEnabled(on); }
    bool isDragging() const { return dragging_; }

    // The drag steps, with the pointer's screen position.
    void OnBeginDrag(QPoint screenPosition);
    void OnDrag(QPoint screenPosition);
    void OnEndDrag(QPoint screenPosition);
    // True while the element's middle lies inside its bounds (in spite of the name).
    bool ExitLimits() const;

protected:
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class DragEventFilter;

    // The element back under its parent where its layout had it; no drop reported.
    void CutShort();
    void PutBack(bool visible);
    bool PointerFreezes(QPoint screenPosition) const;

    QPointer<QWidget> rt_;
    QPointer<QWidget> parentTransform_;
    QPointer<QWidget> boundsTransform_;
    // The element's place in its parent's box layout, or -1.
    int layoutIndex_ = -1;
    // The element's screen position minus the pointer's when the drag began.
    QPoint offset_;
    bool dragging_ = false;
    // A press waits for the pointer to move far enough to become a drag.
    bool pressed_ = false;
    QPoint pressPosition_;
    // Set while the element is moved between parents: the hide that reparenting causes is ours.
    bool reparenting_ = false;
    std::unique_ptr<DragEventFilter> filter_;
};
