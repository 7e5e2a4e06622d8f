#pragma once

#include "player/MarketLot.h"

#include <QFrame>

#include <memory>

class QLabel;

// One row of the marketplace list: the lot's kind, card, seller and what a buyer pays. A press
// opens the lot in the card window. The lot belongs to its seller, never to the row.
class MarketRow : public QFrame {
public:
    explicit MarketRow(QWidget* parent);

    std::shared_ptr<MarketLot> lot;

    void Setup(const std::shared_ptr<MarketLot>& shown);
    void OpenCard();

    QLabel* typeCell() const { return typeCell_; }
    QLabel* titleCell() const { return titleCell_; }
    QLabel* sellerCell() const { return sellerCell_; }
    QLabel* priceCell() const { return priceCell_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* typeCell_ = nullptr;
    QLabel* titleCell_ = nullptr;
    QLabel* sellerCell_ = nullptr;
    QLabel* priceCell_ = nullptr;
};
