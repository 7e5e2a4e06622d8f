#include "ui/LogPanel.h"

#include "ui/RichText.h"
#include "ui/WindowStyle.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

LogPanel::LogPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LogPanel"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(WindowStyle::Sheet(StyleRole::Log));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(2);
    sizeButton_ = new QPushButton(QStringLiteral("\u2195"), this);
    sizeButton_->setFixedSize(28, 22);
    sizeButton_->setObjectName(QStringLiteral("LogSizeButton"));
    layout->addWidget(sizeButton_, 0, Qt::AlignRight);

    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Only the area and its page are see-through: a transparent scroll bar draws as bare boxes.
    scroll_->setStyleSheet(WindowStyle::Sheet(StyleRole::LogScroll));
    content_ = new QWidget;
    auto* contentLayout = new QVBoxLayout(content_);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    text_ = new QLabel(content_);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    text_->setTextFormat(Qt::RichText);
    contentLayout->addWidget(text_);
    scroll_->setWidget(content_);
    layout->addWidget(scroll_, 1);
    // The scroll range grows only after the layout has run: follow it to the end.
    connect(scroll_->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { ScrollToNewest(); });
}

void LogPanel::SetLog(const QString& modelText) {
    RichText::SetOn(text_, RichText::FromModel(modelText.toStdString()));
    // The long text is laid out once, when the frame's events run, however many lines the frame
    // wrote; the scroll range it grows by follows it to the end.
    ScrollToNewest();
}

void LogPanel::ApplySize(const QSize& size, int contentHeight) {
    resize(size);
    if (QLayout* own = layout())
        own->activate();
    // The lines stand at the bottom of a page that fills the area, but a page taller than the area
    // would only scroll the few lines of a new game out of sight.
    content_->setMinimumHeight(std::min(contentHeight, scroll_->viewport()->height()));
    ScrollToNewest();
}

void LogPanel::ScrollToNewest() {
    QScrollBar* bar = scroll_->verticalScrollBar();
    bar->setValue(bar->maximum());
}

bool LogPanel::showsNewest() const {
    const QScrollBar* bar = scroll_->verticalScrollBar();
    return bar->value() == bar->maximum();
}
