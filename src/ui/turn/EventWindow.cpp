#include "ui/turn/EventWindow.h"
#include "ui/KeyedText.h"

#include "config/Localization.h"
#include "ui/ButtonPressing.h"
#include "ui/NumberFieldButtons.h"
#include "ui/RichText.h"
#include "ui/UIManager.h"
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

constexpr QSize kPicture(168, 120);
constexpr int kDreamPicture = 72;

QLabel* Label(QWidget* parent, const char* objectName, bool wrap = true) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(wrap);
    return label;
}

void SetText(QLabel* label, const std::string& text) { label->setText(RichText::FromModel(text)); }

void Apply(QPushButton* button, const EventViewState::Control& control) {
    button->setVisible(control.shown);
    button->setEnabled(control.interactable);
}

}  // namespace

EventWindow::EventWindow(QWidget* canvas, EventView& view) : QFrame(canvas), view_(view) {
    setObjectName("EventView");
    setFixedSize(kWidth, kHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(8);

    auto* header = new QHBoxLayout;
    image_ = Label(this, "image", false);
    image_->setFixedSize(kPicture);
    header->addWidget(image_, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    title_ = Label(this, "title");
    title_->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: bold;"));
    description_ = Label(this, "description");
    description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    texts->addWidget(title_);
    texts->addWidget(description_, 1);
    header->addLayout(texts, 1);
    layout->addLayout(header);

    dreamRow_ = new QWidget(this);
    dreamRow_->setObjectName("dreamRow");
    auto* dream = new QHBoxLayout(dreamRow_);
    dream->setContentsMargins(0, 0, 0, 0);
    dreamImage_ = Label(dreamRow_, "dreamImage", false);
    dreamImage_->setFixedSize(kDreamPicture, kDreamPicture);
    dream->addWidget(dreamImage_);
    dream->addStretch(1);
    layout->addWidget(dreamRow_);

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName("scroll");
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setStyleSheet(QStringLiteral("QScrollArea, #content { background: transparent; }"));
    content_ = new QWidget;
    content_->setObjectName("content");
    list_ = new QVBoxLayout(content_);
    list_->setContentsMargins(0, 0, 4, 0);
    list_->setSpacing(4);
    list_->addStretch(1);
    scroll_->setWidget(content_);
    layout->addWidget(scroll_, 1);

    stockRow_ = new QWidget(content_);
    stockRow_->setObjectName("stockRow");
    auto* stock = new QVBoxLayout(stockRow_);
    stock->setContentsMargins(0, 0, 0, 0);
    stockPriceLabel_ = Label(stockRow_, "stockPriceLabel", false);
    stockCountSlider_ = new QSlider(Qt::Horizontal, stockRow_);
    stockCountSlider_->setObjectName("stockCountSlider");
    auto* counts = new QHBoxLayout;
    stockCountLabel_ = Label(stockRow_, "stockCountLabel", false);
    stockSumLabel_ = Label(stockRow_, "stockSumLabel", false);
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
    stock->addLayout(trade);
    list_->insertWidget(0, stockRow_);
    QObject::connect(stockCountSlider_, &QSlider::valueChanged, this,
                     [this](int value) { view_.StockCountChanged(static_cast<float>(value)); });
    QObject::connect(stockUpButton_, &QPushButton::clicked, this, [this] { view_.BuyStock(false); });
    QObject::connect(stockDownButton_, &QPushButton::clicked, this, [this] { view_.BuyStock(true); });

    redNotif_ = Notice("redNotifObject", nullptr, "#F4D3D0");
    yellowNotif_ = Notice("yellowNotifObject", "card_noLoan", "#F7EDC4");
    biplanNotif_ = Notice("biplanNotifObject", "card_businessPlan", "#DCE8F5");
    layout->addWidget(redNotif_);
    layout->addWidget(yellowNotif_);
    layout->addWidget(biplanNotif_);

    marketPanel_ = new QWidget(this);
    marketPanel_->setObjectName("marketPanel");
    auto* market = new QHBoxLayout(marketPanel_);
    market->setContentsMargins(0, 0, 0, 0);
    sellGroup_ = new QWidget(marketPanel_);
    sellGroup_->setObjectName("sellGroup");
    auto* sell = new QHBoxLayout(sellGroup_);
    sell->setContentsMargins(0, 0, 0, 0);
    auto* markupTitle = Label(sellGroup_, "marketPriceTitle", false);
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

QLabel* EventWindow::Notice(const char* objectName, const char* textKey, const char* colour) {
    QLabel* notice = Label(this, objectName);
    notice->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: 6px; padding: 4px 8px; }").arg(colour));
    if (textKey)
        KeyedText::Set(notice, textKey);
    notice->hide();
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

void EventWindow::Draw(const EventViewState& state, bool setup) {
    const QColor border = TurnArt::Colour(state.category);
    setStyleSheet(QStringLiteral("#EventView { background: %1; border: 3px solid %2; border-radius: 12px; }")
                      .arg(TurnArt::Background(state.category).name(), border.name()));
    SetText(title_, state.title);
    SetText(description_, state.description);
    const UIManager* ui = UIManager::instance();
    static const std::vector<std::string> none;
    image_->setPixmap(TurnArt::Picture(state.picture, ui ? ui->eventImages : none, state.category, kPicture));
    dreamRow_->setVisible(state.dreamShown);
    if (state.dreamShown)
        dreamImage_->setPixmap(TurnArt::Picture(state.dreamPicture, ui ? ui->dreamImages : none, state.category,
                                                QSize(kDreamPicture, kDreamPicture)));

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
        marketPriceField_->AutoStep(static_cast<int32_t>(std::min<int64_t>(state.markupMax, std::numeric_limits<int32_t>::max())));
        marketPriceField_->SetValue(state.markupValue);
        scroll_->verticalScrollBar()->setValue(0);
    }
}

void EventWindow::DrawList(const EventViewState& state) {
    // Rows and option buttons are made anew on every draw; the stock panel stays. The old ones go
    // once control is back in the event loop: the press being handled may be one of them.
    for (QWidget* old : content_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (old->objectName() == "Row" || old->objectName() == "OptionButton") {
            old->hide();
            old->setObjectName(QString());
            list_->removeWidget(old);
            old->deleteLater();
        }
    int at = 1;
    for (const EventViewState::OptionButton& option : state.options) {
        auto* button = new QPushButton(RichText::Caption(option.title), content_);
        button->setObjectName("OptionButton");
        button->setMinimumHeight(32);
        button->setEnabled(option.interactable);
        button->setStyleSheet(option.marked ? QStringLiteral("QPushButton { font-weight: bold; }") : QString());
        auto* marker = new QLabel(QStringLiteral("\u2714"), button);
        marker->setObjectName("Marker");
        marker->setStyleSheet(QStringLiteral("color: #2E7D32; font-size: 16px;"));
        marker->move(10, 6);
        marker->setVisible(option.marked);
        ButtonPressing::Attach(button);
        const int32_t index = option.index;
        QObject::connect(button, &QPushButton::clicked, this, [this, index] { view_.OptionSelected(index); });
        list_->insertWidget(at++, button);
        button->show();
    }
    for (const EventViewState::Row& row : state.rows) {
        auto* line = new QWidget(content_);
        line->setObjectName("Row");
        auto* columns = new QHBoxLayout(line);
        columns->setContentsMargins(4, 2, 4, 2);
        QLabel* title = Label(line, "RowTitle", false);
        QLabel* value = Label(line, "RowValue", false);
        SetText(title, row.title);
        SetText(value, row.value);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setStyleSheet(QStringLiteral("font-weight: bold;"));
        columns->addWidget(title);
        columns->addWidget(value, 1);
        list_->insertWidget(at++, line);
        line->show();
    }
}

void EventWindow::DrawStock(const EventViewState& state) {
    stockRow_->setVisible(state.stockShown);
    if (!state.stockShown)
        return;
    // Set from the state: the slider's own event is for the player's moves only.
    const QSignalBlocker quiet(stockCountSlider_);
    stockCountSlider_->setRange(0, state.sliderMax);
    stockCountSlider_->setValue(state.sliderValue);
    SetText(stockPriceLabel_, state.stockPriceText);
    SetText(stockCountLabel_, state.stockCountText);
    SetText(stockSumLabel_, state.stockSumText);
    Apply(stockUpButton_, state.stockUp);
    Apply(stockDownButton_, state.stockDown);
}
