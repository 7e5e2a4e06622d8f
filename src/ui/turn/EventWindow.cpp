/*
 * Builds the widgets of the offered-card window and draws them from an EventViewState. The
 * constructor makes the fixed widgets once and ties their signals to calls on the EventView, which
 * holds the state and decides what an answer does. Draw goes the other way and copies a state into
 * the widgets, handing the options and rows to DrawList and the share panel to DrawStock. The
 * window keeps what it last drew of the category, options and rows, so that a redraw after a small
 * change does not restyle the frame or rebuild the list.
 */
#include "ui/turn/EventWindow.h"
#include "ui/KeyedText.h"

#include "config/Localization.h"
#include "ui/ArtPalette.h"
#include "ui/AssetNames.h"
#include "ui/ButtonPressing.h"
#include "ui/NumberFieldButtons.h"
#include "ui/RichText.h"
#include "ui/UIManager.h"
#include "ui/WindowStyle.h"
#include "ui/turn/CardFaceParts.h"
#include "ui/turn/CardPropertyRows.h"
#include "ui/turn/EventView.h"
#include "ui/turn/TurnArt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

void SetText(QLabel* label, const std::string& text) {
    RichText::SetOn(label, RichText::FromModel(text));
}

// The two flags are applied separately, so a control can be visible but greyed out. A press gets
// through only when both are set, which is what Control::usable tells.
void Apply(QPushButton* button, const EventViewState::Control& control) {
    button->setVisible(control.shown);
    button->setEnabled(control.interactable);
}

}  // namespace

EventWindow::EventWindow(QWidget* canvas, EventView& view) : QFrame(canvas), view_(view) {
    // Draw passes this same name to WindowStyle::CategoryFrame, so the two have to change
    // together.
    setObjectName("EventView");
    setFixedSize(kWidth, kHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(8);

    // Has to come first: the stock row below is a child of parts_.content and goes into
    // parts_.list.
    parts_ = CardFaceParts::Build(this, layout);

    stockRow_ = new QWidget(parts_.content);
    stockRow_->setObjectName("stockRow");
    auto* stock = new QVBoxLayout(stockRow_);
    stock->setContentsMargins(0, 0, 0, 0);
    stockPriceLabel_ = CardPropertyRows::Label(stockRow_, "stockPriceLabel", false);
    stockCountSlider_ = new QSlider(Qt::Horizontal, stockRow_);
    stockCountSlider_->setObjectName("stockCountSlider");
    auto* counts = new QHBoxLayout;
    stockCountLabel_ = CardPropertyRows::Label(stockRow_, "stockCountLabel", false);
    stockSumLabel_ = CardPropertyRows::Label(stockRow_, "stockSumLabel", false);
    stockSumLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    counts->addWidget(stockCountLabel_);
    counts->addWidget(stockSumLabel_, 1);
    stock->addWidget(stockPriceLabel_);
    stock->addWidget(stockCountSlider_);
    stock->addLayout(counts);
    auto* trade = new QHBoxLayout;
    stockDownButton_ = Button("stockDownButton", "card_stockShort");
    stockUpButton_ = Button("stockUpButton", "card_stockLong");
    trade->addStretch(1);
    trade->addWidget(stockDownButton_);
    trade->addWidget(stockUpButton_);
    // Button makes its buttons children of the window. Adding the nested layout here moves the two
    // trade buttons under stockRow_, so they hide and show with it.
    stock->addLayout(trade);
    // The stock row holds position 0 of the list for the window's whole life, even while hidden.
    // DrawList relies on this and starts its own widgets at 1.
    parts_.list->insertWidget(0, stockRow_);
    QObject::connect(stockCountSlider_, &QSlider::valueChanged, this,
                     [this](int value) { view_.StockCountChanged(static_cast<float>(value)); });
    // The flag is BuyStock's shortPosition: the up button buys long, the down button short.
    QObject::connect(stockUpButton_, &QPushButton::clicked, this, [this] { view_.BuyStock(false); });
    QObject::connect(stockDownButton_, &QPushButton::clicked, this, [this] { view_.BuyStock(true); });

    // The red notice gets no text key because its text comes with the state on each draw. The
    // other two have a fixed keyed text and are only shown or hidden.
    redNotif_ = Notice("redNotifObject", nullptr, ArtPalette::kNoticeRed);
    yellowNotif_ = Notice("yellowNotifObject", "card_noLoan", ArtPalette::kNoticeYellow);
    biplanNotif_ = Notice("biplanNotifObject", "card_businessPlan", ArtPalette::kNoticeBlue);
    layout->addWidget(redNotif_);
    layout->addWidget(yellowNotif_);
    layout->addWidget(biplanNotif_);

    marketPanel_ = new QWidget(this);
    marketPanel_->setObjectName("marketPanel");
    auto* market = new QHBoxLayout(marketPanel_);
    market->setContentsMargins(0, 0, 0, 0);
    // Nested in marketPanel_, so the resale controls are visible only when both marketPanelShown
    // and sellGroupShown are set.
    sellGroup_ = new QWidget(marketPanel_);
    sellGroup_->setObjectName("sellGroup");
    auto* sell = new QHBoxLayout(sellGroup_);
    sell->setContentsMargins(0, 0, 0, 0);
    auto* markupTitle = CardPropertyRows::Label(sellGroup_, "marketPriceTitle", false);
    KeyedText::Set(markupTitle, "card_marketPrice");
    marketPriceField_ = new NumberFieldButtons(sellGroup_, NumberFieldUnit::FCurrency);
    marketPriceField_->setObjectName("marketPriceField");
    confirmButton_ = Button("confirmButton", "card_confirmSell");
    confirmButton_->setParent(sellGroup_);
    sell->addWidget(markupTitle);
    sell->addWidget(marketPriceField_, 1);
    sell->addWidget(confirmButton_);
    market->addWidget(sellGroup_);
    layout->addWidget(marketPanel_);
    // The view stores the value and redraws with setup false, a path on which Draw does not write
    // to this field. An edit is therefore not overwritten while the player is still making it.
    marketPriceField_->OnValueChanged([this](int64_t value) { view_.SellSumChanged(value); });
    QObject::connect(confirmButton_, &QPushButton::clicked, this, [this] { view_.ConfirmSell(); });

    auto* buttons = new QHBoxLayout;
    bankButton_ = Button("bankButton", "card_bank");
    marketButton_ = Button("marketButton", "card_market");
    cancelButton_ = Button("cancelButton", "card_cancel");
    okButton_ = Button("okButton", "card_ok");
    buttons->addWidget(bankButton_);
    buttons->addWidget(marketButton_);
    buttons->addStretch(1);
    buttons->addWidget(cancelButton_);
    buttons->addWidget(okButton_);
    layout->addLayout(buttons);
    QObject::connect(okButton_, &QPushButton::clicked, this, [this] { view_.Ok(); });
    QObject::connect(cancelButton_, &QPushButton::clicked, this, [this] { view_.Cancel(); });
    QObject::connect(bankButton_, &QPushButton::clicked, this, [this] { view_.OnBankButton(); });
    QObject::connect(marketButton_, &QPushButton::clicked, this, [this] { view_.OpenMarketPanel(); });
}

// A null textKey leaves the label without a text of its own, for Draw to fill.
QLabel* EventWindow::Notice(const char* objectName, const char* textKey, QRgb colour) {
    QLabel* notice = CardPropertyRows::Notice(this, objectName, colour);
    if (textKey)
        KeyedText::Set(notice, textKey);
    return notice;
}

QPushButton* EventWindow::Button(const char* objectName, const char* captionKey) {
    auto* button = new QPushButton(this);
    KeyedText::Set(button, captionKey);
    button->setObjectName(objectName);
    button->setMinimumHeight(34);
    ButtonPressing::Attach(button);
    return button;
}

// With setup true the parts that belong to a new offer are set as well: the card face, the mark-up
// field and the scroll position. With setup false they stay as the player left them, and the rest
// follows the state.
void EventWindow::Draw(const EventViewState& state, bool setup) {
    // A style sheet polishes the whole face again: set only when the category's colours change.
    if (styled_ != state.category) {
        styled_ = state.category;
        setStyleSheet(WindowStyle::CategoryFrame("EventView", state.category));
    }
    // The texts and pictures of the card itself change only with a new card.
    if (setup)
        parts_.Draw(state.title, state.description, state.picture, state.dreamShown, state.dreamPicture);

    DrawList(state);
    DrawStock(state);

    redNotif_->setVisible(state.redNotice);
    SetText(redNotif_, state.redText);
    yellowNotif_->setVisible(state.yellowNotice);
    biplanNotif_->setVisible(state.businessPlanNotice);

    Apply(okButton_, state.ok);
    Apply(cancelButton_, state.cancel);
    Apply(bankButton_, state.bank);
    Apply(marketButton_, state.market);
    marketPanel_->setVisible(state.marketPanelShown);
    sellGroup_->setVisible(state.sellGroupShown);
    confirmButton_->setEnabled(state.confirmInteractable);
    if (setup) {
        marketPriceField_->SetMinMax(state.markupMin, state.markupMax);
        // AutoStep is given a 32-bit number, so the maximum is capped before the cast. A markupMax
        // of 5,000,000,000 goes in as 2,147,483,647, where a bare cast would wrap to 705,032,704;
        // 300,000 goes in unchanged.
        marketPriceField_->AutoStep(
            static_cast<int32_t>(std::min<int64_t>(state.markupMax, std::numeric_limits<int32_t>::max())));
        marketPriceField_->SetValue(state.markupValue);
        parts_.scroll->verticalScrollBar()->setValue(0);
    }
}

// Returns early when options and rows equal the ones last drawn. A changed mark-up, for example,
// touches neither, so the buttons survive that redraw. The comparison covers every field of both
// structs, so a change of marker or of the interactable flag alone also rebuilds the list.
void EventWindow::DrawList(const EventViewState& state) {
    if (state.options == drawnOptions_ && state.rows == drawnRows_)
        return;
    drawnOptions_ = state.options;
    drawnRows_ = state.rows;
    // Rows and option buttons are made anew on every draw; the stock panel stays. The old ones go
    // once control is back in the event loop: the press being handled may be one of them.
    for (QWidget* old : parts_.content->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (old->objectName() == CardPropertyRows::kRowName || old->objectName() == "OptionButton") {
            // Deletion is deferred, so the old widget has to disappear from view now.
            old->hide();
            // Until it is deleted the widget is still a child of the content. Without its name, a
            // second draw before then does not pick it up again.
            old->setObjectName(QString());
            // Taken out of the layout at once, so that the positions counted below refer to the
            // new widgets only.
            parts_.list->removeWidget(old);
            old->deleteLater();
        }
    // Position 0 belongs to the stock row. With two options and three rows, the options go to 1
    // and 2 and the rows to 3, 4 and 5.
    int at = 1;
    for (const EventViewState::OptionButton& option : state.options) {
        auto* button = new QPushButton(RichText::Caption(option.title), parts_.content);
        button->setObjectName("OptionButton");
        button->setMinimumHeight(32);
        button->setEnabled(option.interactable);
        button->setStyleSheet(option.marked ? WindowStyle::Sheet(StyleRole::MarkedOption) : QString());
        auto* marker = new QLabel(QStringLiteral("\u2714"), button);
        marker->setObjectName("Marker");
        marker->setStyleSheet(WindowStyle::Sheet(StyleRole::OptionTick));
        marker->move(10, 6);
        marker->setVisible(option.marked);
        ButtonPressing::Attach(button);
        // Copied for the lambda, since the state may have changed by the time of the press. It is
        // the option's own index from the state, not its place in the list.
        const int32_t index = option.index;
        QObject::connect(button, &QPushButton::clicked, this, [this, index] { view_.OptionSelected(index); });
        parts_.list->insertWidget(at++, button);
        button->show();
    }
    for (const EventViewState::Row& row : state.rows)
        CardPropertyRows::AddRow(parts_.content, parts_.list, at++, row.title, row.value);
}

// For a card without shares only the row is hidden; its widgets keep their old values until a
// state with stockShown fills them again.
void EventWindow::DrawStock(const EventViewState& state) {
    stockRow_->setVisible(state.stockShown);
    if (!state.stockShown)
        return;
    // Set from the state: the slider's own event is for the player's moves only.
    const QSignalBlocker quiet(stockCountSlider_);
    // The range goes in before the value because a slider clamps its value to the current range.
    // Going from a maximum of 10 to one of 50 with a value of 30, the reverse order would stop at
    // 10.
    stockCountSlider_->setRange(0, state.sliderMax);
    stockCountSlider_->setValue(state.sliderValue);
    SetText(stockPriceLabel_, state.stockPriceText);
    SetText(stockCountLabel_, state.stockCountText);
    SetText(stockSumLabel_, state.stockSumText);
    Apply(stockUpButton_, state.stockUp);
    Apply(stockDownButton_, state.stockDown);
}
