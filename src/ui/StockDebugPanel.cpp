#include "ui/StockDebugPanel.h"

#include "market/StockDebugView.h"
#include "ui/UIManager.h"
#include "ui/WindowStyle.h"

#include <QLabel>

#include <algorithm>

void StockDebugPanel::OnCreate() {
    QWidget* canvas = UIManager::canvas(ScreenLayer::Banner);
    if (!canvas)
        return;
    label_ = new QLabel(canvas);
    label_->setObjectName("StockDebugView");
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Text only: the pointer goes on to the balance sheet under it.
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Text only: the pointer goes on to the balance sheet under it.
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    label_->setStyleSheet(WindowStyle::Sheet(StyleRole::StockDebug));
    label_->hide();
}

void StockDebugPanel::Place() {
    if (!label_ || !label_->parentWidget())
        return;
    label_->adjustSize();
    const int right = label_->parentWidget()->width() - 8;
    label_->move(std::max(0, right - label_->width()), 8);
}

void StockDebugPanel::OnEnable() {
    if (!label_)
        return;
    label_->show();
    Place();
}

void StockDebugPanel::OnDisable() {
    if (label_)
        label_->hide();
}

void StockDebugPanel::OnDestroy() {
    delete label_.data();
}

void StockDebugPanel::OnUpdate() {
    if (!label_)
        return;
    // The panel's own component runs first or after: either way the newest text shows by the next frame.
    label_->setText(QString::fromStdString(source_.text.empty() ? std::string("—") : source_.text));
    Place();
}
