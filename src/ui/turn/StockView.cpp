#include "ui/turn/StockView.h"

void StockView::Show(const std::shared_ptr<Card>& stock) {
    card = stock;
    BaseView::Show();
    BringToFront();
}
