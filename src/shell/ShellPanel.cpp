/*
 * Stacks a shell window's controls in one column and sizes the panel to them. The constructor
 * makes the title and the column, and SetTitle and AddButton call Fit after each change. AddList
 * and whatever a window puts in through column() do not, so the caller runs Fit when done.
 */
#include "shell/ShellPanel.h"

#include "ui/ButtonPressing.h"
#include "ui/KeyedText.h"
#include "ui/WindowStyle.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

ShellPanel::ShellPanel(QWidget* canvas, const std::string& objectName) : QFrame(canvas) {
    setObjectName(QString::fromStdString(objectName));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setStyleSheet(WindowStyle::Sheet(StyleRole::ShellPanel));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(24, 18, 24, 18);
    column_->setSpacing(8);
    title_ = new QLabel(this);
    title_->setObjectName("Title");
    title_->setAlignment(Qt::AlignCenter);
    column_->addWidget(title_);
    Fit();
}

ShellPanel::List ShellPanel::AddList(int minimumHeight, int spacing) {
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("Content");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setMinimumHeight(minimumHeight);
    List list;
    list.scroll = scroll;
    list.content = new QWidget(scroll);
    list.rows = new QVBoxLayout(list.content);
    list.rows->setContentsMargins(0, 0, 0, 0);
    list.rows->setSpacing(spacing);
    // The stretch keeps a short list at the top and must stay last: new rows go in at count() - 1,
    // so with three rows the count is 4 and the next goes in at 3.
    list.rows->addStretch(1);
    scroll->setWidget(list.content);
    column_->addWidget(scroll);
    return list;
}

void ShellPanel::SetTitle(const std::string& key) {
    KeyedText::Set(title_, key);
    // An empty key hides the title, and a hidden label takes no room in the column.
    title_->setVisible(!key.empty());
    Fit();
}

QPushButton* ShellPanel::AddButton(const std::string& objectName, const std::string& captionKey) {
    auto* button = new QPushButton(this);
    button->setObjectName(QString::fromStdString(objectName));
    if (!captionKey.empty())
        KeyedText::Set(button, captionKey);
    column_->addWidget(button);
    ButtonPressing::Attach(button);
    Fit();
    return button;
}

void ShellPanel::Fit() {
    // A canvas 360 wide gives 360, one 800 wide gives kWidth.
    const int width = std::min(kWidth, parentWidget() ? parentWidget()->width() : kWidth);
    setFixedWidth(width);
    // Brings the layout up to date first, so the height counts controls just added or hidden.
    layout()->activate();
    const int height = layout()->totalSizeHint().height();
    // Contents 700 high in a canvas of 600 give 600; without a parent there is no cap.
    setFixedHeight(std::min(height, parentWidget() ? parentWidget()->height() : height));
}
