#include "support/screens/WindowCoverChecks.h"

#include "support/screens/WindowFitChecks.h"

#include "ui/board/WindowLayer.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QTest>
#include <QWindow>

namespace {

std::string Name(const QWidget& widget) {
    const std::string name = widget.objectName().toStdString();
    return name.empty() ? widget.metaObject()->className() : name;
}

QRect InTopLevel(const QWidget& widget) {
    return QRect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
}

// A button scrolled out of its list is reached by scrolling, not by a click where it lies.
bool ScrolledOutOfView(const QWidget& button, const QWidget& window) {
    for (const QWidget* parent = button.parentWidget(); parent && parent != &window; parent = parent->parentWidget())
        if (const auto* area = qobject_cast<const QScrollArea*>(parent)) {
            const QPoint middle = button.mapTo(area->viewport(), button.rect().center());
            if (!area->viewport()->rect().contains(middle))
                return true;
        }
    return false;
}

// The shown widgets drawn after the widget among its siblings; of a full-size layer among them,
// the shown widgets inside it instead.
std::vector<const QWidget*> DrawnOver(const QWidget& widget) {
    std::vector<const QWidget*> over;
    const QObjectList& siblings = widget.parentWidget()->children();
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(&widget)) + 1; i < siblings.size(); ++i) {
        const auto* sibling = qobject_cast<const QWidget*>(siblings[i]);
        if (!sibling || !sibling->isVisible())
            continue;
        if (!dynamic_cast<const WindowLayer*>(sibling)) {
            over.push_back(sibling);
            continue;
        }
        for (const QObject* object : sibling->children())
            if (const auto* inside = qobject_cast<const QWidget*>(object); inside && inside->isVisible())
                over.push_back(inside);
    }
    return over;
}

}  // namespace

std::vector<std::string> WindowCoverFaults(QWidget& window) {
    std::vector<std::string> faults;
    QWidget* layer = window.parentWidget();
    if (!layer || !window.isVisible()) {
        faults.push_back(Name(window) + " is not shown");
        return faults;
    }
    // What is drawn in front of the window: the later children of its layer, and of every layer
    // in front of its own, up to the game window.
    const QRect place = InTopLevel(window);
    for (const QWidget* level = &window; level->parentWidget() && !level->isWindow(); level = level->parentWidget())
        for (const QWidget* over : DrawnOver(*level))
            if (InTopLevel(*over).intersects(place))
                faults.push_back(Name(*over) + " at " + RectText(InTopLevel(*over)) + " lies over " + Name(window) +
                                 " at " + RectText(place));
    QWidget* top = window.window();
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || ScrolledOutOfView(*button, window))
            continue;
        const QPoint middle = button->mapTo(top, button->rect().center());
        QWidget* reached = top->childAt(middle);
        if (reached != button && !button->isAncestorOf(reached))
            faults.push_back("a click on " + Name(*button) + " \"" + button->text().toStdString() + "\" at " +
                             RectText(InTopLevel(*button)) + " reaches " + (reached ? Name(*reached) : "nothing"));
    }
    return faults;
}

void ClickThroughWindow(QWidget& widget) {
    QWidget* top = widget.window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, widget.mapTo(top, widget.rect().center()));
}
