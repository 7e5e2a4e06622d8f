/*
 * Fills a framed strip of four text cells from one lot and turns a left click on it into opening
 * that lot in the card window. The constructor makes the empty cells, Setup stores the lot and
 * writes its texts, and the mouse release hands the stored lot on through OpenCard.
 */
#include "ui/turn/MarketRow.h"

#include "cards/CardCategory.h"
#include "config/Localization.h"
#include "ui/RichText.h"
#include "ui/UIManager.h"
#include "ui/turn/BankTexts.h"
#include "ui/turn/CardView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace {

QLabel* Cell(QWidget* parent, const char* name, int stretch, QHBoxLayout* layout) {
    auto* cell = new QLabel(parent);
    cell->setObjectName(name);
    // Card and seller titles are shown letter for letter, so a "<" in one is not read as markup.
    cell->setTextFormat(Qt::PlainText);
    layout->addWidget(cell, stretch);
    return cell;
}

}  // namespace

MarketRow::MarketRow(QWidget* parent) : QFrame(parent) {
    setObjectName("MarketRow");
    setCursor(Qt::PointingHandCursor);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    typeCell_ = Cell(this, "typeCell", 3, layout);
    titleCell_ = Cell(this, "titleCell", 4, layout);
    sellerCell_ = Cell(this, "sellerCell", 3, layout);
    priceCell_ = Cell(this, "priceCell", 2, layout);
    priceCell_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void MarketRow::Setup(const std::shared_ptr<MarketLot>& shown) {
    lot = shown;
    // The lot is stored even when there is nothing to show; the cells then keep their earlier
    // texts.
    if (!lot || !lot->card)
        return;
    QFont font = typeCell_->font();
    if (!lot->isOpportunity()) {
        font.setBold(true);
        typeCell_->setText(
            QString::fromStdString(Localization::StringForKey(std::string(CardCategoryName(lot->card->category)))));
    } else {
        typeCell_->setText(QString::fromStdString(Localization::StringForKey("marketOpportunity") + " (" +
                                                  BankTexts::Counted(lot->lifetime, Localization::units::month()) +
                                                  ")"));
    }
    typeCell_->setFont(font);
    titleCell_->setText(QString::fromStdString(lot->card->title()));
    sellerCell_->setText(QString::fromStdString(lot->SellerTitle()));
    priceCell_->setText(QString::fromStdString(Localization::units::CurrencyFormat(int64_t{lot->TotalPrice()})));
}

void MarketRow::OpenCard() {
    if (UIManager* ui = UIManager::instance(); ui && lot)
        ui->cardView->Show(lot);
}

void MarketRow::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    // Qt sends the release to the widget that was pressed, wherever the pointer is by then, so
    // dragging off the row before letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        OpenCard();
}
