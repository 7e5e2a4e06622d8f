/*
 * Measures a laid-out window and returns its misfits as readable lines; an empty list means none
 * was found. WindowFitFaults first compares the window's place with the game window's, then runs
 * four passes that append to the same list: controls, label widths, markup drawn as text, and
 * scrolled rows. Widgets hidden within the window are skipped. The scrolling pass comes last, as
 * it moves the scroll bars and leaves them at zero, not where they stood.
 */
#include "support/screens/WindowFitChecks.h"

#include "support/screens/ShownText.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>

namespace {

// Class name, then object name and text where there are any, as in: QLabel title "Cash". Label
// texts are cut to 40 characters to keep a fault on a readable line.
std::string Describe(const QWidget& widget) {
    std::string text = widget.metaObject()->className();
    if (!widget.objectName().isEmpty())
        text += " " + widget.objectName().toStdString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget); button && !button->text().isEmpty())
        text += " \"" + button->text().toStdString() + "\"";
    if (const auto* label = qobject_cast<const QLabel*>(&widget); label && !label->text().isEmpty())
        text += " \"" + label->text().left(40).toStdString() + "\"";
    return text;
}

std::string Describe(const QRect& rect) {
    return RectText(rect);
}

// The scroll area whose viewport shows the widget, if any: such a widget may lie outside its
// window until it is scrolled to.
QScrollArea* ScrolledBy(const QWidget& widget, const QWidget& window) {
    // The climb starts at the parent and stops at the window, so a scroll area is not its own
    // scroller and must itself fit the window.
    for (QWidget* parent = widget.parentWidget(); parent && parent != &window; parent = parent->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(parent))
            return area;
    return nullptr;
}

// A control the player works with; a scroll area's own bars and a tab bar's arrows belong to
// their owner.
bool IsControl(const QWidget& widget) {
    // This test has to come first: a scroll bar is also an abstract slider and would pass as a
    // control below.
    if (qobject_cast<const QScrollBar*>(&widget) || qobject_cast<const QTabBar*>(widget.parentWidget()))
        return false;
    return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QAbstractSlider*>(&widget) ||
           qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget) ||
           qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QScrollArea*>(&widget);
}

// The widget's place in the window's own coordinates, comparable with window.rect().
QRect InWindow(const QWidget& widget, const QWidget& window) {
    return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
}

void CheckControls(QWidget& window, std::vector<std::string>& faults) {
    std::vector<std::pair<QWidget*, QRect>> buttons;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window) || !IsControl(*control))
            continue;
        const QRect rect = InWindow(*control, window);
        QScrollArea* area = ScrolledBy(*control, window);
        if (!area && !window.rect().contains(rect))
            faults.push_back(Describe(*control) + " at " + Describe(rect) + " lies outside its window " +
                             Describe(window.rect()));
        // Scrolled buttons stay out of the overlap test: their rectangles may reach past the
        // viewport that clips them and cross buttons they never visibly touch.
        if (qobject_cast<QAbstractButton*>(control) && !area)
            buttons.emplace_back(control, rect);
    }
    // Starting at i + 1 compares each pair once and no button with itself.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            const auto& [a, aRect] = buttons[i];
            const auto& [b, bRect] = buttons[j];
            // A button placed inside another one overlaps it by nature.
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            // Touching edges are no overlap: a button 100 wide at x 0 covers 0 to 99, so a
            // neighbour at 100 passes and one at 99 is reported.
            if (aRect.intersects(bRect))
                faults.push_back(Describe(*a) + " and " + Describe(*b) + " overlap");
        }
}

void CheckLabels(QWidget& window, std::vector<std::string>& faults) {
    for (QLabel* label : window.findChildren<QLabel*>()) {
        // A wrapping label may be narrower than its text on one line, and scaled contents follow
        // the label's size, so neither is measured.
        if (!label->isVisibleTo(&window) || label->wordWrap() || label->text().isEmpty() || label->hasScaledContents())
            continue;
        // A label 80 wide whose hint is 95 would cut its text and is reported with both numbers.
        if (label->width() < label->sizeHint().width())
            faults.push_back(Describe(*label) + " is " + std::to_string(label->width()) + " wide for its text of " +
                             std::to_string(label->sizeHint().width()));
    }
}

// A label draws its text, never the markup of it: a rich text given to a label left to guess
// shows its entities and tags as written.
void CheckDrawnTexts(QWidget& window, std::vector<std::string>& faults) {
    // Entities and pieces of tags that should not survive rendering; "</" covers any closing tag.
    // A lone "<" or "&" is ordinary text and passes.
    static const char* const kMarkup[] = {"&quot;", "&amp;", "&lt;", "&gt;", "&#", "<br>", "<span", "</"};
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&window))
            continue;
        // Labels that take their text as rich are rendered first, so their tags are gone and only
        // markup the player would see remains.
        const QString shown = ShownText(*label);
        for (const char* markup : kMarkup)
            if (shown.contains(QLatin1String(markup))) {
                faults.push_back(Describe(*label) + " draws the markup " + markup + " as text");
                // One fault per label, however many kinds of markup it draws.
                break;
            }
    }
}

// Every row of every scrolled list comes into view when scrolled to.
void CheckScrolledRows(QWidget& window, std::vector<std::string>& faults) {
    for (QScrollArea* area : window.findChildren<QScrollArea*>()) {
        QWidget* content = area->widget();
        if (!area->isVisibleTo(&window) || !content)
            continue;
        // Only the direct children of the content count as rows; widgets inside a row move with
        // it.
        for (QWidget* row : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // A row without height has nothing to bring into view.
            if (!row->isVisibleTo(content) || row->height() == 0)
                continue;
            const QRect viewport = area->viewport()->rect();
            bool inView;
            if (row->height() <= viewport.height() && row->width() <= viewport.width()) {
                // Zero margins replace the default ones, so the list scrolls just far enough for
                // the row, which must then lie wholly inside the viewport.
                area->ensureWidgetVisible(row, 0, 0);
                inView = viewport.contains(QRect(row->mapTo(area->viewport(), QPoint(0, 0)), row->size()));
            } else {
                // A row larger than the list is read by scrolling over it: the scroll range covers it.
                const QRect inContent = row->geometry();
                // The reachable length is the scroll maximum plus the viewport: 300 and 200 give
                // 500 pixels, 0 to 499. A row 260 high at 240 ends at 499 and passes; at 241 it
                // ends at 500 and fails.
                inView = inContent.top() >= 0 && inContent.left() >= 0 &&
                         inContent.bottom() < area->verticalScrollBar()->maximum() + viewport.height() &&
                         inContent.right() < area->horizontalScrollBar()->maximum() + viewport.width();
            }
            // Taken after the scrolling, so the fault tells where the row ended up.
            const QRect shown(row->mapTo(area->viewport(), QPoint(0, 0)), row->size());
            if (!inView)
                faults.push_back(Describe(*row) + " of " + Describe(*area) + " cannot be scrolled into view (" +
                                 Describe(shown) + " in " + Describe(viewport) + ")");
        }
        // Puts the list back at its start, so whatever looks at the window next does not find it
        // scrolled to the last row.
        area->verticalScrollBar()->setValue(0);
        area->horizontalScrollBar()->setValue(0);
    }
}

}  // namespace

// Both places are taken relative to their own top-level widget, so the comparison holds only when
// the window and the game window share one.
std::vector<std::string> WindowFitFaults(QWidget& window, const QWidget& gameWindow) {
    std::vector<std::string> faults;
    const QRect onScreen(window.mapTo(window.window(), QPoint(0, 0)), window.size());
    const QRect game(gameWindow.mapTo(gameWindow.window(), QPoint(0, 0)), gameWindow.size());
    if (!game.contains(onScreen))
        faults.push_back(Describe(window) + " at " + Describe(onScreen) + " lies outside the game window " +
                         Describe(game));
    CheckControls(window, faults);
    CheckLabels(window, faults);
    CheckDrawnTexts(window, faults);
    CheckScrolledRows(window, faults);
    return faults;
}

std::string SizeText(const QSize& size) {
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

// Position, then size: a rectangle at 10, 20 that is 300 wide and 40 high reads "10,20 300x40".
std::string RectText(const QRect& rect) {
    return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " + SizeText(rect.size());
}
