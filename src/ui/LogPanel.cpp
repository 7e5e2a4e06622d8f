#include "ui/LogPanel.h"

#include "ui/ArtPalette.h"
#include "ui/RichText.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

LogPanel::LogPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LogPanel"));
    setAttribute(Qt::WA_StyledBackground);
    // A slim bar of the palette over the dark ground: the platform's bar, its arrows left
    // unstyled, showed as empty boxes there.
    setStyleSheet(ArtPalette::Style("#LogPanel { background: rgba(34, 49, 63, 215); border-radius: 6px; }"
                                    "#LogPanel QLabel { color: @sand; }"
                                    "#LogPanel QScrollArea, #LogPanel #LogContent { background: transparent; }"
                                    "#LogPanel QScrollBar:vertical { background: transparent; width: 8px; margin: 0; }"
                                    "#LogPanel QScrollBar::handle:vertical { background: @stone; border-radius: 4px;"
                                    " min-height: 24px; }"
                                    "#LogPanel QScrollBar::add-line:vertical, #LogPanel QScrollBar::sub-line:vertical"
                                    " { height: 0; }"
                                    "#LogPanel QScrollBar::add-page:vertical, #LogPanel QScrollBar::sub-page:vertical"
                                    " { background: none; }"));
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
    scroll_->viewport()->setAutoFillBackground(false);
    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("LogContent"));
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
    text_->setText(RichText::FromModel(modelText.toStdString()));
    if (QLayout* layout = content_->layout())
        layout->activate();
    content_->adjustSize();
    ScrollToNewest();
}

void LogPanel::ApplySize(const QSize& size, int contentHeight) {
    resize(size);
    content_->setMinimumHeight(contentHeight);
    if (QLayout* own = layout())
        own->activate();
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
