/*
 * Covers its parent with two centred lines of text and records when they have been painted.
 * SetTexts must come first: a paint before it does not count, and once drawnWithTexts_ is set it
 * stays set.
 */
#include "shell/LoaderScreen.h"

#include "ui/WindowStyle.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

LoaderScreen::LoaderScreen(QWidget* parent) : QWidget(parent) {
    setObjectName("LoaderScreen");
    // A QWidget subclass paints a style sheet's background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(WindowStyle::Sheet(StyleRole::Loader));
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    title_ = new QLabel(this);
    title_->setObjectName("LoaderTitle");
    title_->setAlignment(Qt::AlignCenter);
    title_->setTextFormat(Qt::PlainText);
    loading_ = new QLabel(this);
    loading_->setObjectName("LoaderLine");
    loading_->setAlignment(Qt::AlignCenter);
    loading_->setTextFormat(Qt::PlainText);
    layout->addWidget(title_);
    layout->addWidget(loading_);
    layout->addStretch(1);
    if (parent)
        setGeometry(parent->rect());
    // Puts the screen above the siblings that exist by now.
    raise();
}

void LoaderScreen::SetTexts(const std::string& title, const std::string& loading) {
    title_->setText(QString::fromStdString(title));
    loading_->setText(QString::fromStdString(loading));
    hasTexts_ = true;
}

void LoaderScreen::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (hasTexts_)
        drawnWithTexts_ = true;
}

void LoaderScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Takes the parent's whole area again; setting an unchanged size sends no further resize
    // event, so this settles.
    if (parentWidget())
        setGeometry(parentWidget()->rect());
}
