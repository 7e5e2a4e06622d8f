/*
 * Shows the market's stocks in a list, the chosen one's price graph, and a panel for selling the
 * current player's holdings of it. Control runs from Show to Setup, which builds the rows, then
 * through ListItemSelected to UpdateForStockCard, which gathers the matching holdings, and on to
 * the count and sum in SellStockCountChanged. selectedCard is the market's stock and playerCard
 * the holding being sold; the two are separate cards tied by their base id. A sale goes through
 * the SellShares command, after which the view closes or is set up again.
 */
#include "ui/turn/StockView.h"
#include "ui/KeyedText.h"

#include "commands/SellShares.h"
#include "config/Localization.h"
#include "engine/Debug.h"
#include "game/GameManager.h"
#include "market/StockManager.h"
#include "player/Player.h"
#include "ui/ButtonPressing.h"
#include "ui/GraphView.h"
#include "ui/HudPanel.h"
#include "ui/NumberFieldButtons.h"
#include "ui/RichText.h"
#include "ui/UIManager.h"
#include "ui/WindowStyle.h"
#include "ui/turn/CloseButton.h"
#include "utils/Helpers.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The UTF-8 bytes of a no-break space, which keeps a number and its unit on one line.
const std::string kNoBreakSpace = "\xC2\xA0";

// The id that a holding shares with its market stock: the part Helpers extracts from the card's
// id, or the whole id when it extracts nothing.
std::string BaseId(const Card& card) {
    return Helpers::idFromRandomString(card.id()).value_or(card.id());
}

QLabel* MakeLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

// The largest number written in that many digits.
int64_t AllNines(int digits) {
    // Each pass appends a 9, so 3 digits give 9, 99, 999, and 0 digits give 0. The result fits 64
    // bits up to 18 digits.
    int64_t value = 0;
    for (int i = 0; i < digits; ++i)
        value = value * 10 + 9;
    return value;
}

}  // namespace

QWidget* StockView::MakeWidget(QWidget* canvas) {
    auto* face = new QFrame(canvas);
    face->setObjectName("StockView");
    face->setAutoFillBackground(true);
    face->setStyleSheet(WindowStyle::Sheet(StyleRole::Stock));
    auto* layout = new QHBoxLayout(face);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(12);

    auto* scroll = new QScrollArea(face);
    scroll->setObjectName("StockList");
    scroll->setWidgetResizable(true);
    scroll->setFixedWidth(210);
    listWidget_ = new QWidget(scroll);
    listContent_ = new QVBoxLayout(listWidget_);
    listContent_->setSpacing(4);
    // Keeps the rows at the top; Setup inserts each new row in front of this stretch.
    listContent_->addStretch(1);
    scroll->setWidget(listWidget_);
    layout->addWidget(scroll);

    auto* right = new QVBoxLayout;
    auto* header = new QHBoxLayout;
    titleLabel_ = MakeLabel(face, "Title");
    header->addWidget(titleLabel_, 1);
    QPushButton* close = CloseButton::Make(face, "Close", [this] { Hide(); });
    header->addWidget(close, 0, Qt::AlignTop);
    right->addLayout(header);
    graph_ = new GraphView(face);
    right->addWidget(graph_, 1);

    notAvailablePanel_ = MakeLabel(face, "NotAvailable");
    KeyedText::Set(notAvailablePanel_, "stock_notAvailable");
    right->addWidget(notAvailablePanel_);
    sellPanel_ = new QWidget(face);
    auto* sell = new QHBoxLayout(sellPanel_);
    sell->setContentsMargins(0, 0, 0, 0);
    dropdown_ = new QComboBox(sellPanel_);
    dropdown_->setObjectName("Holdings");
    dropdown_->setMinimumWidth(200);
    // activated is emitted for a choice by the user and not for setCurrentIndex, so refilling the
    // list in UpdateForStockCard does not come back through here. That method calls
    // DropDownValueChanged itself.
    QObject::connect(dropdown_, &QComboBox::activated, [this](int) { DropDownValueChanged(); });
    countField_ = new NumberFieldButtons(sellPanel_);
    countField_->SetMinMax(0, AllNines(kCountDigits));
    countField_->OnValueChanged([this](int64_t) { SellStockCountChanged(); });
    // Typing updates the sum and the button at each keystroke, before the edit ends. textEdited is
    // not emitted when the text is set from code.
    QObject::connect(countField_->textField(), &QLineEdit::textEdited,
                     [this](const QString&) { SellStockCountChanged(); });
    sellButton_ = new QPushButton(sellPanel_);
    KeyedText::Set(sellButton_, "stock_sell");
    sellButton_->setObjectName("Sell");
    sellButton_->setMinimumHeight(36);
    ButtonPressing::Attach(sellButton_);
    QObject::connect(sellButton_, &QPushButton::clicked, [this] { SellStocks(); });
    sellSumLabel_ = MakeLabel(sellPanel_, "SellSum");
    sell->addWidget(dropdown_, 2);
    sell->addWidget(countField_, 1);
    sell->addWidget(sellSumLabel_, 1);
    sell->addWidget(sellButton_);
    right->addWidget(sellPanel_);
    layout->addLayout(right, 1);

    return face;
}

void StockView::MoveToOrigin() {
    // A face not made yet is placed when it is made.
    if (hasFace())
        HudPanel::FitAbove(*root(), kFaceSize);
    BaseView::MoveToOrigin();
}

void StockView::Show(const std::shared_ptr<Card>& stock) {
    BaseView::Show();
    // Forgets the holding picked at an earlier opening. Setup stores an id again if it is given a
    // card; without one, the first holding of the first stock is chosen.
    _selectedCardId.clear();
    Setup(stock);
    ActivateView();
}

void StockView::Clear() {
    // Deleted at once, which is possible because a row's own click leads to ListItemSelected, and
    // that restyles the rows without clearing them. Calling Clear from a row's click handler would
    // destroy the button while it is still emitting.
    for (QPushButton* row : rows_)
        delete row;
    rows_.clear();
}

void StockView::Setup(const std::shared_ptr<Card>& stock) {
    Clear();
    // The list widget sits in the scroll area's viewport, so the scroll area is two parents up.
    if (listWidget_)
        if (auto* scroll = qobject_cast<QScrollArea*>(listWidget_->parentWidget()->parentWidget()))
            scroll->verticalScrollBar()->setValue(0);
    const StockManager* market = StockManager::instance();
    if (!market || market->stockCards.empty()) {
        Debug::LogWarning("StockView: the market has no stocks");
        return;
    }
    std::shared_ptr<Card> toSelect;
    if (stock) {
        // The full id is kept to find this very holding in the dropdown later, while the base id
        // finds the market stock it belongs to.
        _selectedCardId = stock->id();
        toSelect = market->StockCardForID(BaseId(*stock));
    } else {
        toSelect = market->stockCards.front();
    }
    playerCard = nullptr;
    // Stays 0 when no market stock matches, so an unknown card falls back to the first stock in
    // the list.
    int32_t index = 0;
    for (std::size_t i = 0; i < market->stockCards.size(); ++i) {
        const std::shared_ptr<Card>& marketStock = market->stockCards[i];
        if (toSelect && marketStock->id() == BaseId(*toSelect))
            index = static_cast<int32_t>(i);
        if (!listContent_)
            continue;
        auto* row = new QPushButton(RichText::Caption(marketStock->title()), listWidget_);
        row->setObjectName("StockRow");
        row->setProperty("stockRow", true);
        ButtonPressing::Attach(row);
        // Captured by value, so each button keeps its own position in the market's list.
        const auto rowIndex = static_cast<int32_t>(i);
        QObject::connect(row, &QPushButton::clicked, [this, rowIndex] { ListItemSelected(rowIndex); });
        listContent_->insertWidget(listContent_->count() - 1, row);
        // The list may already be on screen: a layout shows new children only from the event loop.
        row->show();
        rows_.push_back(row);
    }
    Debug::Log("selectedIndex = " + std::to_string(index));
    // Fills the rest of the view for the chosen stock and marks its row, so it has to come after
    // the rows are made.
    ListItemSelected(index);
    if (playerCard)
        SellStockCountChanged();
}

void StockView::ListItemSelected(int32_t index) {
    const StockManager* market = StockManager::instance();
    if (!market || index < 0 || index >= static_cast<int32_t>(market->stockCards.size()))
        return;
    selectedIndex = index;
    UpdateForStockCard(market->stockCards[static_cast<std::size_t>(index)]);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // A style sheet rule that depends on a property is not evaluated again when the property
        // changes; the unpolish and polish below force that. The loop visits every row, so the
        // earlier selection loses its mark too.
        rows_[i]->setProperty("selected", static_cast<int32_t>(i) == index);
        rows_[i]->style()->unpolish(rows_[i]);
        rows_[i]->style()->polish(rows_[i]);
    }
}

void StockView::Relabel() {
    BaseView::Relabel();
    const StockManager* market = StockManager::instance();
    if (!isOn() || !market)
        return;
    // The rows stand in market order.
    for (std::size_t i = 0; i < rows_.size() && i < market->stockCards.size(); ++i)
        rows_[i]->setText(RichText::Caption(market->stockCards[i]->title()));
    if (selectedCard)
        UpdateForStockCard(selectedCard);
}

void StockView::UpdateForStockCard(const std::shared_ptr<Card>& stock) {
    const StockManager* market = StockManager::instance();
    // Without a stock the market's first one stands in; the result is null when there is no market
    // or it is empty.
    selectedCard = stock ? stock : (market && !market->stockCards.empty() ? market->stockCards.front() : nullptr);
    if (!selectedCard)
        return;
    // The realty card is an index and not a priced share: its title shows a percentage, and the
    // graph is told so by this flag.
    const bool realtyIndex = market && market->realty && market->realty->id() == selectedCard->id();
    const std::vector<int32_t> prices = Helpers::InvertedIntList(selectedCard->stockHistory);
    if (graph_)
        graph_->Setup({prices.begin(), prices.end()}, realtyIndex, 0, 0, false);
    if (realtyIndex)
        titleText = selectedCard->title() + ": " + Helpers::PercentText(StockManager::realtyFactor());
    else
        titleText = selectedCard->title() + ": " +
                    Localization::units::CurrencyFormat(-int64_t{selectedCard->price()}) + " " +
                    Localization::StringForKey("stock_forItem");
    if (titleLabel_)
        RichText::SetOn(titleLabel_, RichText::FromModel(titleText));

    // Several holdings can share one stock, for example bought at different prices, so they are
    // gathered in deck order. With no current player the list stays empty and the notice replaces
    // the sell panel.
    playerCards.clear();
    if (const Player* player = GameManager::CurrentPlayer())
        for (const auto& held : player->decks[CategoryIndex(CardCategory::Stock)])
            if (BaseId(*held) == selectedCard->id())
                playerCards.push_back(held);
    sellPanelShown = !playerCards.empty();
    if (sellPanel_) {
        sellPanel_->setVisible(sellPanelShown);
        notAvailablePanel_->setVisible(!sellPanelShown);
    }
    if (!sellPanelShown) {
        // A null holding makes UpdateForPlayerCard and SellStockCountChanged return early, so no
        // count of an earlier stock is worked on.
        playerCard = nullptr;
        return;
    }
    holdingTexts.clear();
    // The first holding is the default when none has the remembered id, as when the user moves on
    // to another stock.
    int chosen = 0;
    for (std::size_t i = 0; i < playerCards.size(); ++i) {
        const Card& held = *playerCards[i];
        // Per share and in total, in 64 bits: a large holding's value passes the 32-bit range.
        const int64_t perShare = -int64_t{held.priceOriginal()};
        // Prices are stored negative and turned round for display: 10 shares with an original
        // price of -25 read as 10 x 25 = 250, each amount in currency format.
        std::string text = std::to_string(held.stockCount) + kNoBreakSpace + Localization::units::item() + " x " +
                           Localization::units::CurrencyFormat(perShare) + " = " +
                           Localization::units::CurrencyFormat(perShare * held.stockCount);
        if (held.shortPosition)
            text += " (" + Localization::StringForKey("stock_short") + kNoBreakSpace + std::to_string(held.duration) +
                    kNoBreakSpace + Localization::units::month() + ")";
        holdingTexts.push_back(text);
        if (held.id() == _selectedCardId)
            chosen = static_cast<int>(i);
    }
    if (dropdown_) {
        dropdown_->clear();
        for (const std::string& text : holdingTexts)
            dropdown_->addItem(RichText::Caption(text));
        dropdown_->setCurrentIndex(chosen);
    }
    playerCard = playerCards[static_cast<std::size_t>(chosen)];
    // Takes the holding over into the count field and works out the sum and the button's state.
    DropDownValueChanged();
}

void StockView::DropDownValueChanged() {
    if (playerCards.empty())
        return;
    // A combo box without a selection reports -1, which becomes 0 here; the next line caps the
    // index at the last holding.
    const int at = dropdown_ ? std::max(0, dropdown_->currentIndex()) : 0;
    playerCard = playerCards[std::min<std::size_t>(static_cast<std::size_t>(at), playerCards.size() - 1)];
    UpdateForPlayerCard();
    SellStockCountChanged();
}

void StockView::UpdateForPlayerCard() {
    if (!playerCard)
        return;
    // The count starts at the whole holding, so pressing the button without typing sells all of
    // it.
    SetCount(playerCard->stockCount);
    if (countField_)
        countField_->OnEditEnd();
}

int64_t StockView::TypedCount() const {
    if (!countField_)
        return count_;
    bool ok = false;
    // Reads the field's text and not count_, which may lag behind while the user is typing. " 12 "
    // gives 12; empty text, letters or a number beyond 64 bits give 0, which disables the button.
    const qlonglong typed = countField_->textField()->text().trimmed().toLongLong(&ok);
    return ok ? typed : 0;
}

void StockView::SetCount(int64_t count) {
    count_ = count;
    if (countField_)
        countField_->SetValue(count);
}

void StockView::SellStockCountChanged() {
    if (!playerCard || !selectedCard)
        return;
    int64_t n = TypedCount();
    // More than is held is cut to the holding and written back to the field: 500 typed against 300
    // held becomes 300.
    if (n > playerCard->stockCount) {
        n = playerCard->stockCount;
        SetCount(n);
    }
    const QString digits = QString::number(n);
    // A holding can have more digits than the field takes, and the count is then lowered to the
    // largest number that fits. Were kCountDigits 4, a count of 12000 would become 9999.
    if (digits.size() > kCountDigits) {
        n = AllNines(kCountDigits);
        SetCount(n);
    }
    sellInteractable = n > 0;
    // Both amounts are turned positive and taken over the same count. With a price of -60, a
    // purchase price of -50 and 10 shares, value is 600 and paid is 500.
    const int64_t value = -int64_t{selectedCard->price()} * n;
    const int64_t paid = -int64_t{playerCard->buyedStockPrice} * n;
    // A long holding loses when it is now worth less than was paid, a short one when it is worth
    // more. At 600 against 500 the long gains and the short loses; equal amounts count as no loss
    // either way.
    sellLoses = playerCard->shortPosition ? value > paid : value < paid;
    sellSumText = Localization::units::CurrencyFormat(value);
    // The flags and the sum text are set before this point, so they are right without a face as
    // well.
    if (!sellButton_)
        return;
    if (ButtonPressing* pressing = ButtonPressing::Of(sellButton_))
        pressing->toggleInteractable(sellInteractable);
    // The style sheet can tell a losing sale by this property, once the button is polished again.
    sellButton_->setProperty("loses", sellLoses);
    sellButton_->style()->unpolish(sellButton_);
    sellButton_->style()->polish(sellButton_);
    RichText::SetOn(sellSumLabel_, RichText::Literal(sellSumText));
}

void StockView::SellStocks() {
    if (!isOn())
        return;
    // A press before the edit ended never sells more than is held.
    const std::shared_ptr<Card> holding = playerCard;
    // Works on a copy of the pointer, because Setup sets playerCard to null while it rebuilds. The
    // count comes from the field's text, so an edit still in progress is included.
    SellShares sale(GameManager::CurrentPlayer(), holding, TypedCount());
    // Asked before the sale runs, while the holding still has its full count.
    const bool whole = sale.sellsAll();
    // Anything returned by check stops the sale, as does a run that reports failure; the view then
    // stays as it is.
    if (sale.check() || !sale.run())
        return;
    // Nothing is left to show of a holding sold whole. After a partial sale the same holding is
    // passed on, so it stays chosen and the count field is filled again from its stockCount.
    if (whole)
        Hide();
    else
        Setup(holding);
}
