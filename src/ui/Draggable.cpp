/*
 * Turns a left press that moves far enough into a drag. The event filter arms pressed_ on the
 * press, calls OnBeginDrag once the pointer has gone the drag distance, then OnDrag for further
 * moves and OnEndDrag on release. OnBeginDrag stores the parent, bounds and layout place; a drop
 * and CutShort both end in PutBack, which uses them to undo the lift. Widgets are held in
 * QPointers because they can be deleted while a drag runs.
 */
#include "ui/Draggable.h"

#include "engine/Scene.h"

#include <QApplication>
#include <QBoxLayout>
#include <QMouseEvent>

// The element's own mouse events become the drag steps.
class DragEventFilter : public QObject {
public:
    explicit DragEventFilter(Draggable& owner) : owner_(owner) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != owner_.rt_.data())
            return false;
        switch (event->type()) {
            case QEvent::MouseButtonPress: {
                auto* mouse = static_cast<QMouseEvent*>(event);
                // Only the press asks whether the handle is enabled; disabling it during a drag
                // ends the drag through OnDisable.
                if (mouse->button() != Qt::LeftButton || !owner_.isActiveAndEnabled())
                    return false;
                owner_.pressed_ = true;
                // Screen coordinates stay comparable while the element moves and changes parent;
                // local ones would shift with it.
                owner_.pressPosition_ = mouse->globalPosition().toPoint();
                // The press goes on: a window still comes to the front on it.
                return false;
            }
            case QEvent::MouseMove: {
                auto* mouse = static_cast<QMouseEvent*>(event);
                const QPoint position = mouse->globalPosition().toPoint();
                if (owner_.dragging_) {
                    owner_.OnDrag(position);
                    return true;
                }
                // The held button is checked too, as pressed_ could be left over from a release
                // that went elsewhere. The distance is |dx| + |dy|: with a start distance of 10, a
                // move by (6, 4) begins the drag and (6, 3) does not.
                if (owner_.pressed_ && (mouse->buttons() & Qt::LeftButton) &&
                    (position - owner_.pressPosition_).manhattanLength() >= QApplication::startDragDistance()) {
                    owner_.pressed_ = false;
                    // Beginning at the press point keeps the grabbed spot under the pointer;
                    // OnDrag then makes up the distance moved since.
                    owner_.OnBeginDrag(owner_.pressPosition_);
                    owner_.OnDrag(position);
                    return true;
                }
                return false;
            }
            case QEvent::MouseButtonRelease: {
                auto* mouse = static_cast<QMouseEvent*>(event);
                if (mouse->button() != Qt::LeftButton)
                    return false;
                owner_.pressed_ = false;
                if (!owner_.dragging_)
                    return false;
                owner_.OnEndDrag(mouse->globalPosition().toPoint());
                return true;
            }
            case QEvent::Hide:
                if (owner_.dragging_ && !owner_.reparenting_)
                    owner_.CutShort();
                return false;
            default:
                return false;
        }
    }

private:
    Draggable& owner_;
};

namespace {

// One canvas for all handles; it reads as null once the widget is deleted.
QPointer<QWidget>& DragCanvas() {
    static QPointer<QWidget> canvas;
    return canvas;
}

bool Contains(const QWidget* area, QPoint screenPosition) {
    return area && area->rect().contains(area->mapFromGlobal(screenPosition));
}

}  // namespace

Draggable::Draggable() = default;

Draggable::~Draggable() {
    if (rt_ && filter_)
        rt_->removeEventFilter(filter_.get());
}

void Draggable::SetCanvas(QWidget* canvas) {
    DragCanvas() = canvas;
}

QWidget* Draggable::canvas() {
    return DragCanvas().data();
}

void Draggable::SetElement(QWidget* element) {
    if (rt_ && filter_)
        rt_->removeEventFilter(filter_.get());
    if (!filter_)
        filter_ = std::make_unique<DragEventFilter>(*this);
    rt_ = element;
    if (rt_)
        rt_->installEventFilter(filter_.get());
}

void Draggable::OnBeginDrag(QPoint screenPosition) {
    QWidget* canvasWidget = canvas();
    if (!rt_ || !canvasWidget || dragging_)
        return;
    // With the element at (100, 80) and the pointer at (130, 90) this is (-30, -10), so a pointer
    // at (200, 150) later puts the element at (170, 140).
    offset_ = rt_->mapToGlobal(QPoint(0, 0)) - screenPosition;
    parentTransform_ = rt_->parentWidget();
    boundsTransform_ = parentOnly && parentTransform_ ? parentTransform_.data() : canvasWidget;
    // Looked up before the lift, because setParent takes the element out of its layout.
    layoutIndex_ = -1;
    if (parentTransform_)
        if (auto* layout = qobject_cast<QBoxLayout*>(parentTransform_->layout()))
            layoutIndex_ = layout->indexOf(rt_.data());
    dragging_ = true;
    if (parentTransform_ != canvasWidget) {
        // Lifted with its local position, as it was inside its parent.
        const QPoint local = rt_->pos();
        reparenting_ = true;
        rt_->setParent(canvasWidget);
        rt_->move(local);
        rt_->show();
        reparenting_ = false;
    }
    rt_->raise();
    // Reparenting hid the element and ended the press's implicit grab: the drag keeps the pointer.
    rt_->grabMouse();
    DragBegin(rt_.data());
}

bool Draggable::PointerFreezes(QPoint screenPosition) const {
    const QWidget* window = rt_ ? rt_->window() : nullptr;
    if (!window)
        return true;
    const QPoint inWindow = window->mapFromGlobal(screenPosition);
    // In a window 800 wide the element follows for x from 41 to 759.
    const bool nearEdge = inWindow.x() + kEdgeFreeze >= window->width() || inWindow.x() - kEdgeFreeze <= 0 ||
                          inWindow.y() + kEdgeFreeze >= window->height() || inWindow.y() - kEdgeFreeze <= 0;
    return nearEdge || !Contains(boundsTransform_.data(), screenPosition);
}

void Draggable::OnDrag(QPoint screenPosition) {
    if (!dragging_ || !rt_ || PointerFreezes(screenPosition))
        return;
    const QPoint old = rt_->pos();
    QWidget* parent = rt_->parentWidget();
    const QPoint target = screenPosition + offset_;
    // ExitLimits reads the widget's real position, so the step is made first and then taken back
    // if the middle has left the bounds.
    rt_->move(parent ? parent->mapFromGlobal(target) : target);
    if (!ExitLimits())
        rt_->move(old);
}

void Draggable::OnEndDrag(QPoint screenPosition) {
    if (!dragging_)
        return;
    // Comes before the callback, so the owner is told of the drop when the drag state is already
    // cleared.
    PutBack(true);
    if (DragEnd && rt_)
        DragEnd(rt_.data(), screenPosition);
}

void Draggable::PutBack(bool visible) {
    // Cleared first: the hide further down sends a Hide event to the filter, which would otherwise
    // call CutShort again from inside this method.
    dragging_ = false;
    pressed_ = false;
    if (!rt_)
        return;
    rt_->releaseMouse();
    if (!parentTransform_) {
        // Its parent went while it was lifted: it would have gone with it.
        rt_->hide();
        rt_->deleteLater();
        return;
    }
    if (rt_->parentWidget() != parentTransform_) {
        // The lift kept the local position, but the return keeps the place on screen, so an
        // element outside a box layout stays where it was dropped.
        const QPoint world = rt_->mapToGlobal(QPoint(0, 0));
        reparenting_ = true;
        rt_->setParent(parentTransform_);
        rt_->move(parentTransform_->mapFromGlobal(world));
        if (visible)
            rt_->show();
        reparenting_ = false;
        // The parent's layout places it again where it was.
        if (auto* layout = qobject_cast<QBoxLayout*>(parentTransform_->layout()); layout && layoutIndex_ >= 0)
            layout->insertWidget(std::min(layoutIndex_, layout->count()), rt_.data());
    }
}

// When only an ancestor was hidden, isHidden is still false for the element, so it is shown again
// under its parent.
void Draggable::CutShort() {
    if (!dragging_)
        return;
    // An element hidden mid-drag stays hidden under its parent.
    PutBack(rt_ && !rt_->isHidden());
}

// A missing element or missing bounds also gives false, as if outside, so OnUpdate tests both
// pointers before it counts time.
bool Draggable::ExitLimits() const {
    if (!rt_ || !boundsTransform_)
        return false;
    return Contains(boundsTransform_.data(), rt_->mapToGlobal(rt_->rect().center()));
}

void Draggable::OnUpdate() {
    // A lifted element is no longer a child of its old parent and gets no Hide event when that
    // parent is hidden, so this is checked each frame.
    if (dragging_ && (!rt_ || !parentTransform_ || !parentTransform_->isVisible())) {
        CutShort();
        return;
    }
    // The bounds are null until the first drag, so an element never dragged is not pulled back.
    // One frame inside the bounds starts the count again from 0.
    if (!rt_ || !boundsTransform_ || ExitLimits()) {
        timeReturn = 0;
        return;
    }
    timeReturn += scene().clock().deltaTime();
    if (timeReturn >= kReturnSeconds) {
        timeReturn = 0;
        if (const QWidget* parent = rt_->parentWidget())
            rt_->move((parent->width() - rt_->width()) / 2, (parent->height() - rt_->height()) / 2);
    }
}

void Draggable::OnDisable() {
    CutShort();
}

// The drag ends first, so that the element is not left on the canvas holding the mouse grab.
void Draggable::OnDestroy() {
    CutShort();
    if (rt_ && filter_)
        rt_->removeEventFilter(filter_.get());
}
