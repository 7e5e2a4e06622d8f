/*
 * Builds the marketplace window and fills its list from the lots the marketplace reports.
 * MakeWidget lays out the captions, the scroll area and the empty notice; Setup then drops the old
 * rows and makes new ones, run by Show at each opening and by Relabel while the window is open.
 * The lots vector is rebuilt even when no face exists, while the rows need the content widget.
 */
#include "ui/turn/MarketView.h"

#include "config/Localization.h"
#include "player/Marketplace.h"
#include "ui/ButtonPressing.h"
#include "ui/HudPanel.h"
#include "ui/KeyedText.h"
#include "ui/RichText.h"
#include "ui/WindowStyle.h"
#include "ui/turn/CloseButton.h"
#include "ui/turn/MarketRow.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

QWidget* MarketView::MakeWidget(QWidget* canvas) {
    auto* face = new QFrame(canvas);
    face->setObjectName("MarketView");
    face->setStyleSheet(WindowStyle::Sheet(StyleRole::Market));
    auto* layout = new QVBoxLayout(face);
    layout->setContentsMargins(16, 12, 16, 14);
    layout->setSpacing(8);
    auto* header = new QHBoxLayout;
    auto* title = new QLabel(face);
    KeyedText::Set(title, "market_title");
    title->setObjectName("MarketTitle");
    header->addWidget(title, 1);
    QPushButton* close = CloseButton::Make(face, "marketClose", [this] { Hide(); });
    header->addWidget(close, 0, Qt::AlignTop);
    layout->addLayout(header);

    // The column captions, in the rows' proportions.
    auto* columns = new QWidget(face);
    columns->setObjectName("MarketHeader");
    auto* captions = new QHBoxLayout(columns);
    captions->setContentsMargins(9, 0, 9, 0);
    // The stretch numbers repeat those of the MarketRow cells (3, 4, 3, 2 out of 12), so a column
    // changed here has to be changed there too or the captions drift off their cells.
    const std::pair<const char*, int> heads[] = {
        {"market_type", 3}, {"market_card", 4}, {"market_seller", 3}, {"market_price", 2}};
    for (const auto& [key, stretch] : heads) {
        auto* caption = new QLabel(columns);
        KeyedText::Set(caption, key);
        captions->addWidget(caption, stretch);
        // The stretch of 2 singles out the price caption, which is aligned right like the price
        // cell. Giving another column a 2 would align that one right as well.
        if (stretch == 2)
            caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    layout->addWidget(columns);

    scroll_ = new QScrollArea(face);
    scroll_->setObjectName("MarketList");
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    content_ = new QWidget(scroll_);
    content_->setObjectName("MarketContent");
    list_ = new QVBoxLayout(content_);
    list_->setContentsMargins(0, 0, 6, 0);
    list_->setSpacing(4);
    emptyNotice_ = new QLabel(content_);
    emptyNotice_->setObjectName("MarketEmpty");
    emptyNotice_->setAlignment(Qt::AlignCenter);
    emptyNotice_->setWordWrap(true);
    KeyedText::Set(emptyNotice_, "market_empty");
    list_->addWidget(emptyNotice_);
    // The stretch takes up the free height below the rows and keeps them at the top. It has to
    // stay the last item, as Setup inserts in front of it.
    list_->addStretch(1);
    scroll_->setWidget(content_);
    layout->addWidget(scroll_, 1);
    return face;
}

void MarketView::MoveToOrigin() {
    // A face not made yet is placed when it is made.
    if (hasFace())
        HudPanel::FitAbove(*root(), kFaceSize);
    BaseView::MoveToOrigin();
}

void MarketView::Show() {
    BaseView::Show();
    ActivateView();
    Setup(false);
}

void MarketView::Relabel() {
    BaseView::Relabel();
    // The rows take their texts when they are set up, so a rebuild translates them; a closed list
    // gets the new language at its next Show.
    if (isOn())
        Setup(false);
}

void MarketView::Setup(bool /*inBackground*/) {
    lots.clear();
    // Taken off at once; deleted once control is back in the event loop, as the press being
    // handled may be a row's.
    for (const QPointer<MarketRow>& row : rows_)
        if (row) {
            row->hide();
            list_->removeWidget(row);
            row->deleteLater();
        }
    rows_.clear();
    if (const Marketplace* market = Marketplace::instance())
        for (const auto& lot : market->lots()) {
            // Bought: the sale completes at the seller's next turn begin.
            if (lot->onTransit)
                continue;
            // Recorded before the check for a face, so the vector and the empty notice depend on
            // the lots and not on the widgets.
            lots.push_back(lot);
            if (!content_)
                continue;
            auto* row = new MarketRow(content_);
            row->Setup(lot);
            // Goes in just before the closing stretch. With the old rows removed the layout holds
            // the notice and the stretch, so the first row lands at index 1 and the second at 2,
            // which keeps the market's order.
            list_->insertWidget(list_->count() - 1, row);
            row->show();
            rows_.push_back(row);
        }
    if (emptyNotice_)
        emptyNotice_->setVisible(lots.empty());
    if (scroll_)
        scroll_->verticalScrollBar()->setValue(0);
}

QLabel* MarketView::emptyNotice() const {
    return emptyNotice_;
}

std::vector<MarketRow*> MarketView::rows() const {
    std::vector<MarketRow*> shown;
    // The rows are children of the content widget and die with it; their guarded pointers then
    // read null and are left out.
    for (const QPointer<MarketRow>& row : rows_)
        if (row)
            shown.push_back(row);
    return shown;
}
