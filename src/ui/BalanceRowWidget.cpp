/*
 * Shows one balance row and turns a left press and release on it into a click. Show keeps its own
 * copy of the row, so the mouse handlers act on what was last shown, even after the list it came
 * from is rebuilt.
 */
#include "ui/BalanceRowWidget.h"

#include "ui/Draggable.h"
#include "ui/RichText.h"
#include "ui/WindowStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>

BalanceRowWidget::BalanceRowWidget(QWidget* parent, Draggable* handle)
    : QFrame(parent), handle_(handle), title_(new QLabel(this)), value_(new QLabel(this)) {
    setObjectName("elementView");
    setAutoFillBackground(true);
    setStyleSheet(WindowStyle::Sheet(StyleRole::BalanceRow));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 3, 8, 3);
    title_->setObjectName("title");
    title_->setWordWrap(true);
    value_->setObjectName("value");
    value_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(title_, 1);
    layout->addWidget(value_, 0);
    // The labels cover most of the frame; without this they, not the row, would be the target of
    // the mouse.
    for (QLabel* label : {title_, value_})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (handle_)
        handle_->SetElement(this);
}

void BalanceRowWidget::Show(const BalanceRow& row) {
    row_ = row;
    RichText::SetOn(title_, RichText::FromModel(row.title));
    RichText::SetOn(value_, RichText::FromModel(row.value));
    value_->setVisible(!row.value.empty());
    if (handle_)
        handle_->SetOn(row.draggable);
    // Dragging comes before clicking when the cursor is chosen.
    setCursor(row.draggable ? Qt::OpenHandCursor : row.clickable() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Polishing costs a style pass: only when the look changes.
    if (property("drag").toBool() != row.draggable) {
        setProperty("drag", row.draggable);
        style()->unpolish(this);
        style()->polish(this);
    }
}

void BalanceRowWidget::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void BalanceRowWidget::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left press begun on this row and let go inside it counts, so sliding off the row
    // before the release cancels the click.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click && row_.clickable())
        row_.OnClick();
}
