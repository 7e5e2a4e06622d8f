#include "shell/ShellPanel.h"

#include "ui/ButtonPressing.h"
#include "ui/RichText.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

ShellPanel::ShellPanel(QWidget* canvas, const std::string& objectName) : QFrame(canvas) {
    setObjectName(QString::fromStdString(objectName));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("ShellPanel { background: #F6F2E8; border: 2px solid #4E5D6C; border-radius: 10px; }"
                                 "#Title { font-weight: bold; font-size: 20px; color: #22313F; }"
                                 "QPushButton { font-size: 15px; min-height: 34px; }"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(24, 18, 24, 18);
    column_->setSpacing(8);
    title_ = new QLabel(this);
    title_->setObjectName("Title");
    title_->setAlignment(Qt::AlignCenter);
    title_->setTextFormat(Qt::PlainText);
    column_->addWidget(title_);
    Fit();
}

void ShellPanel::SetTitle(const std::string& text) {
    title_->setText(QString::fromStdString(text));
    title_->setVisible(!text.empty());
    Fit();
}

QPushButton* ShellPanel::AddButton(const std::string& objectName, const std::string& caption) {
    auto* button = new QPushButton(this);
    button->setObjectName(QString::fromStdString(objectName));
    button->setText(RichText::Caption(caption));
    column_->addWidget(button);
    ButtonPressing::Attach(button);
    Fit();
    return button;
}

void ShellPanel::Fit() {
    const int width = std::min(kWidth, parentWidget() ? parentWidget()->width() : kWidth);
    setFixedWidth(width);
    layout()->activate();
    const int height = layout()->totalSizeHint().height();
    setFixedHeight(std::min(height, parentWidget() ? parentWidget()->height() : height));
}
