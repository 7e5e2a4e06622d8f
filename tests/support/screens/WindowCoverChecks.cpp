#include "support/screens/WindowCoverChecks.h"

#include "support/screens/WindowFitChecks.h"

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

}  // namespace

std::vector<std::string> WindowCoverFaults(QWidget& window) {
    std::vector<std::string> faults;
    QWidget* layer = window.parentWidget();
    if (!layer || !window.isVisible()) {
        faults.push_back(Name(window) + " is not shown");
        return faults;
    }
    // The layer's children in their stacking order, the last drawn in front.
    const QObjectList& siblings = layer->children();
    const qsizetype at = siblings.indexOf(&window);
    for (qsizetype i = at + 1; i < siblings.size(); ++i) {
        const auto* over = qobject_cast<const QWidget*>(siblings[i]);
        if (over && over->isVisible() && over->geometry().intersects(window.geometry()))
            faults.push_back(Name(*over) + " at " + RectText(over->geometry()) + " lies over " + Name(window) + " at " +
                             RectText(window.geometry()));
    }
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
