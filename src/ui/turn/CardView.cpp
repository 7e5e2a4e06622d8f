/*
 * Shows one card, either held by the player or offered in a market lot, and lets the player buy,
 * sell, withdraw or drop it. Both Show overloads go through Setup, which stores card and lot,
 * builds the rows as text, has DrawCard turn them into widgets and lets UpdateUI choose buttons
 * and notices. DrawCard must come before UpdateUI, as it hides the notices and sale panels that
 * UpdateUI then sets or reads. The sale price is shared: OpenSellPanel sets it, the slider changes
 * it and ConfirmSell sells at it.
 */
#include "ui/turn/CardView.h"

#include "cards/CardVars.h"
#include "commands/SellOwnedCard.h"
#include "config/AmountText.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "engine/Notices.h"
#include "engine/NotificationHub.h"
#include "game/GameManager.h"
#include "player/Marketplace.h"
#include "player/Player.h"
#include "player/TemplateText.h"
#include "tutorial/TutorialManager.h"
#include "ui/ArtPalette.h"
#include "ui/AssetNames.h"
#include "ui/ButtonPressing.h"
#include "ui/KeyedText.h"
#include "ui/RichText.h"
#include "ui/UIManager.h"
#include "ui/WindowStyle.h"
#include "ui/turn/CardFaceParts.h"
#include "ui/turn/CardPropertyRows.h"
#include "ui/turn/CloseButton.h"
#include "ui/turn/MarketView.h"
#include "ui/turn/TurnArt.h"
#include "utils/Helpers.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

using Units = Localization::units;
constexpr int kWidth = 600;
constexpr int kHeight = 560;
// A chance this close to the price's own keeps the price: rounding must not pull the slider back.
constexpr float kChanceTolerance = 0.01f;

void SetText(QLabel* label, const std::string& text) {
    RichText::SetOn(label, RichText::FromModel(text));
}

}  // namespace

void CardView::OnCreate() {
    BaseView::OnCreate();
    // The model tells of every recomputed balance; only the current player's concerns the window.
    balanceChanged_ = NotificationHub::Global().Subscribe<BalanceChanged>([this](const BalanceChanged& notice) {
        // A window that is off can skip the notice, because Setup runs UpdateUI at the next
        // opening. Players are compared by address, so the notice must refer to the very object
        // that is current.
        if (isOn() && &notice.player == GameManager::CurrentPlayer())
            UpdateUI();
    });
}

// The caption is given as a localization key, not as finished text.
QPushButton* CardView::Button(QWidget* parent, const char* objectName, const char* captionKey) {
    auto* button = new QPushButton(parent);
    KeyedText::Set(button, captionKey);
    button->setObjectName(objectName);
    button->setMinimumHeight(34);
    ButtonPressing::Attach(button);
    return button;
}

// Builds the face without any card data. The sale panels and the notice texts that depend on a
// card are left to DrawCard and UpdateUI, so a new panel that should start closed must also be
// hidden in DrawCard.
QWidget* CardView::MakeWidget(QWidget* canvas) {
    auto* face = new QFrame(canvas);
    face_ = face;
    face->setObjectName("CardView");
    face->setFixedSize(kWidth, kHeight);
    auto* layout = new QVBoxLayout(face);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(8);

    parts_ = CardFaceParts::Build(face, layout);
    parts_.header->addWidget(CloseButton::Make(face, "Close", [this] { Hide(); }), 0, Qt::AlignTop);

    redNotif_ = CardPropertyRows::Notice(face, "redNotifObject", ArtPalette::kNoticeRed);
    alreadyHave_ = CardPropertyRows::Notice(face, "alreadyHaveObject", ArtPalette::kNoticeGreen);
    KeyedText::Set(alreadyHave_, "card_loanTaken");
    layout->addWidget(redNotif_);
    layout->addWidget(alreadyHave_);

    sellPanel_ = new QWidget(face);
    sellPanel_->setObjectName("sellPanel");
    auto* sell = new QHBoxLayout(sellPanel_);
    sell->setContentsMargins(0, 0, 0, 0);
    auto* priceTitle = CardPropertyRows::Label(sellPanel_, "sellPriceTitle", false);
    KeyedText::Set(priceTitle, "card_sellPrice");
    sellSum_ = CardPropertyRows::Label(sellPanel_, "sellSum", false);
    sellSum_->setStyleSheet(WindowStyle::Sheet(StyleRole::Amount));
    sellSum_->setMinimumWidth(90);
    chanceSlider_ = new QSlider(Qt::Horizontal, sellPanel_);
    chanceSlider_->setObjectName("chanceSlider");
    chanceSlider_->setRange(0, kChanceSteps);
    chanceLabel_ = CardPropertyRows::Label(sellPanel_, "chanceLabel", false);
    chanceLabel_->setMinimumWidth(44);
    confirmButton_ = Button(sellPanel_, "confirmButton", "card_confirmSellOwn");
    sell->addWidget(priceTitle);
    sell->addWidget(sellSum_);
    sell->addWidget(chanceSlider_, 1);
    sell->addWidget(chanceLabel_);
    sell->addWidget(confirmButton_);
    layout->addWidget(sellPanel_);
    // The slider counts whole steps, while the chance runs from 0 to 1. Both casts matter: integer
    // division would give 0 at every position but the last.
    QObject::connect(chanceSlider_, &QSlider::valueChanged, [this](int value) {
        PriceSliderValueChanged(static_cast<float>(value) / static_cast<float>(kChanceSteps));
    });
    QObject::connect(confirmButton_, &QPushButton::clicked, [this] { ConfirmSell(); });

    uncontestedSellPanel_ = new QWidget(face);
    uncontestedSellPanel_->setObjectName("uncontestedSellPanel");
    auto* uncontested = new QHBoxLayout(uncontestedSellPanel_);
    uncontested->setContentsMargins(0, 0, 0, 0);
    auto* uncontestedTitle = CardPropertyRows::Label(uncontestedSellPanel_, "uncontestedTitle", false);
    KeyedText::Set(uncontestedTitle, "card_sellAtOnce");
    uncontestedSellSum_ = new QLineEdit(uncontestedSellPanel_);
    uncontestedSellSum_->setObjectName("uncontestedSellSum");
    // A sale at once has no price to choose; the field only displays what SetMinSellPrice worked
    // out.
    uncontestedSellSum_->setReadOnly(true);
    uncontestedConfirm_ = Button(uncontestedSellPanel_, "uncontestedConfirmButton", "card_sell");
    uncontested->addWidget(uncontestedTitle);
    uncontested->addWidget(uncontestedSellSum_, 1);
    uncontested->addWidget(uncontestedConfirm_);
    layout->addWidget(uncontestedSellPanel_);
    // Both confirm buttons end in the same method, which asks again whether the card goes on the
    // market instead of relying on the panel that was open.
    QObject::connect(uncontestedConfirm_, &QPushButton::clicked, [this] { ConfirmSell(); });

    auto* buttons = new QHBoxLayout;
    dropButton_ = Button(face, "dropButton", "card_dropCard");
    dropButton_->setIconSize(QSize(AssetNames::kDropIconSide, AssetNames::kDropIconSide));
    bankButton_ = Button(face, "bankButton", "card_bank");
    sellGroup_ = new QWidget(face);
    sellGroup_->setObjectName("sellGroup");
    auto* group = new QHBoxLayout(sellGroup_);
    group->setContentsMargins(0, 0, 0, 0);
    sellButton_ = Button(sellGroup_, "sellButton", "card_sell");
    group->addWidget(sellButton_);
    stopButton_ = Button(face, "stopButton", "card_stopSell");
    buyButton_ = Button(face, "buyButton", "card_buy");
    buttons->addWidget(dropButton_);
    buttons->addWidget(bankButton_);
    buttons->addStretch(1);
    buttons->addWidget(sellGroup_);
    buttons->addWidget(stopButton_);
    buttons->addWidget(buyButton_);
    layout->addLayout(buttons);
    QObject::connect(dropButton_, &QPushButton::clicked, [this] { Drop(); });
    // The window passes itself as the one the bank is opened from, which lets the bank tie a new
    // loan to the card shown here.
    QObject::connect(bankButton_, &QPushButton::clicked, [this] {
        if (UIManager* ui = UIManager::instance())
            ui->ShowBank(nullptr, this);
    });
    QObject::connect(sellButton_, &QPushButton::clicked, [this] { OpenSellPanel(); });
    QObject::connect(stopButton_, &QPushButton::clicked, [this] { StopSell(); });
    QObject::connect(buyButton_, &QPushButton::clicked, [this] { Buy(); });
    return face;
}

// Setup comes first, so the window is already filled when it appears.
void CardView::Show(const std::shared_ptr<Card>& owned) {
    Setup(owned, nullptr);
    BaseView::Show();
    ActivateView();
}

// A null lot leads to a window without a card: DrawCard then stops after clearing the rows, and
// UpdateUI returns at once.
void CardView::Show(const std::shared_ptr<MarketLot>& shownLot) {
    Setup(shownLot ? shownLot->card : nullptr, shownLot);
    BaseView::Show();
    ActivateView();
}

void CardView::Setup(const std::shared_ptr<Card>& shown, const std::shared_ptr<MarketLot>& shownLot) {
    card = shown;
    lot = shownLot;
    const Player* player = GameManager::CurrentPlayer();
    // A held card may already be on sale. Finding its lot here makes UpdateUI offer to stop the
    // sale instead of starting a second one.
    if (!lot && card && player)
        lot = player->LotForCardOnSale(*card);
    // A price left from the previous card must not be confirmed for this one; at zero both confirm
    // buttons stay disabled until a sale panel sets a price.
    sellPrice_ = 0;
    // AddRow only appends, so the old rows have to go first. The lot is already set by now, which
    // the price row depends on.
    rows.clear();
    if (card)
        OutputCardPropertiesToRect(*card);
    DrawCard();
    UpdateUI();
}

void CardView::Relabel() {
    BaseView::Relabel();
    if (!isOn() || !card)
        return;
    // The rows are drawn again in the new language; a sale panel the player opened stays open.
    const bool selling = sellPanel_->isVisibleTo(face_);
    const bool sellingAtOnce = uncontestedSellPanel_->isVisibleTo(face_);
    rows.clear();
    OutputCardPropertiesToRect(*card);
    DrawCard();
    sellPanel_->setVisible(selling);
    uncontestedSellPanel_->setVisible(sellingAtOnce);
    // Runs after the panels are back, since an open panel is what keeps the sell button hidden.
    UpdateUI();
}

void CardView::DrawCard() {
    if (!face_)
        return;
    // Clearing comes before the card test, so a window without a card keeps no rows or open panels
    // from the last one.
    CardPropertyRows::RemoveRows(parts_.content, parts_.list);
    redNotif_->hide();
    alreadyHave_->hide();
    sellPanel_->hide();
    uncontestedSellPanel_->hide();
    if (!card)
        return;
    std::string description = Helpers::StringWithVars(card->description(), Helpers::VarsDictWithCard(*card));
    // A job with a price for quitting gets that text as an extra line under its description.
    if (card->priceQuitWork != 0)
        description +=
            "\n" + Helpers::StringWithVars(Localization::StringForKey("quitWork"), Helpers::VarsDictWithCard(*card));
    parts_.Draw(card->title(), description, card->image.value_or(""), card->isDream(), card->image.value_or(""));
    // Counting from 0 keeps the rows in their listed order and above the stretch that ends the
    // layout.
    int at = 0;
    for (const EventViewState::Row& row : rows)
        CardPropertyRows::AddRow(parts_.content, parts_.list, at++, row.title, row.value);
    face_->setStyleSheet(WindowStyle::CategoryFrame("CardView", card->category));
    // The scroll area is reused from card to card and would otherwise keep the last card's
    // position.
    parts_.scroll->verticalScrollBar()->setValue(0);
}

// The title is looked up now and stored as text, so a change of language needs the rows built
// again, as Relabel does.
void CardView::AddRow(const char* key, std::string value) {
    rows.push_back({key, Localization::StringForKey(key), std::move(value)});
}

// Appends the rows in display order: price, expense, income, time, delay, durations and returns.
// It creates no widgets. Without a player the bonus is 0 and no business plan counts, so the
// figures appear without a suffix.
void CardView::OutputCardPropertiesToRect(const Card& shown) {
    const auto BonusSuffix = &CardPropertyRows::BonusSuffix;
    const Player* player = GameManager::CurrentPlayer();
    const float bonus = player ? player->BonusForCard(shown) : 0;
    const bool plan = player && player->hasBusinessPlan();
    const bool predictable = shown.predictable;
    const int32_t delay = shown.delay();
    int32_t income = shown.income();
    // A business that has a delay and no income yet is described by its first delayed income. The
    // same replacement is made below for the hours of a time management card.
    if (income == 0 && shown.isBusiness() && delay > 0)
        income = shown.delayed.front().income;
    int32_t time = shown.time;
    if (time == 0 && shown.isTimeManagement() && delay > 0)
        time = shown.delayed.front().time;
    const int32_t price = shown.price();
    // Taken on the income after that replacement, so the bonus matches the figure it stands
    // beside.
    const int32_t bonusAmount = Helpers::MoneyCeil(bonus * static_cast<float>(income), 1.0f);

    // A negative price is what the player pays. With price -2000 and a lot price of 500, an
    // opportunity shows 500 + 2000 = 2500, another lot shows 500, and no lot shows 2000. Widening
    // to 64 bits comes first because the lowest 32-bit value has no positive counterpart.
    if (price < 0) {
        int64_t paid = -int64_t{price};
        if (lot && lot->isOpportunity())
            paid = int64_t{lot->price} - price;
        else if (lot)
            paid = lot->price;
        AddRow("card_priceNegative", Units::CurrencyFormat(paid));
    } else if (price >= 1) {
        AddRow("card_pricePositive", Units::CurrencyFormat(price));
    }

    // Reads the card's own income again: a delayed figure put into income above must not count as
    // a present expense.
    const int32_t expense = shown.income();
    if (expense < 0 && shown.bonusBasket != 0) {
        // The expense is negated so that the suffix follows the sign of the bonus: an expense of
        // -400 with a bonus of 0.25 gives 100, shown with a plus.
        const std::string suffix = BonusSuffix(
            bonus, Units::CurrencyFormat(static_cast<int64_t>(bonus * static_cast<float>(-int64_t{expense}))));
        AddRow("card_expenseInPercent", Helpers::PercentText(shown.bonusBasket));
        AddRow("card_expenseMin", Units::CurrencyFormat(shown.RealIncome()) + suffix);
        AddRow("card_expenseCurrent", Units::CurrencyFormat(expense) + suffix);
    } else if (expense < 0) {
        AddRow("card_expense", Units::CurrencyFormat(expense));
    }

    // Only a predictable business with a delay, no upgrade and no business plan on the player's
    // side gets a blurred income. If one of these fails, the next branch prints the figure itself.
    if (income > 0 && shown.isBusiness() && delay >= 1 && shown.upgradeLevel == 0 && !plan && predictable) {
        // Not randomised: the window shows the same range at every opening, the bonus by the same rule.
        const float offset = SettingsManager::blurOffsetEmotional;
        AddRow("card_income", Helpers::BlurStringFromInt(income, true, false, offset) +
                                  BonusSuffix(bonus, Helpers::BlurStringFromInt(bonusAmount, true, false, offset)));
    } else if (income > 0) {
        // For realty the main figure comes from incomeWithBonus; other cards show the plain income
        // and leave the bonus to the brackets.
        const int32_t shownIncome = shown.isRealty() ? shown.incomeWithBonus() : income;
        AddRow("card_income",
               Units::CurrencyFormat(shownIncome) + BonusSuffix(bonus, Units::CurrencyFormat(bonusAmount)));
    }

    if (time < 0)
        AddRow("card_timeNegative", CardPropertyRows::WithUnit(Helpers::GroupedNumber(-int64_t{time}), Units::time()));
    else if (time > 0)
        AddRow("card_timePositive", CardPropertyRows::WithUnit(Helpers::GroupedNumber(time), Units::time()));

    if (shown.isBusiness() && delay > 0 && shown.upgradeLevel == 0 && predictable) {
        // Unlike the income, the delay stays blurred even with a business plan; the plan only
        // selects another offset.
        const float offset = plan ? SettingsManager::blurOffsetRational : SettingsManager::blurOffsetEmotional;
        AddRow("card_delayProfit",
               CardPropertyRows::WithUnit(Helpers::BlurStringFromInt(delay, false, false, -offset), Units::month()));
    }
    if (shown.isEducational() && delay > 0)
        AddRow("card_durationEducation", CardPropertyRows::WithUnit(Helpers::GroupedNumber(delay), Units::month()));
    if (shown.duration > 0)
        AddRow("card_duration", CardPropertyRows::WithUnit(Helpers::GroupedNumber(shown.duration), Units::month()));

    // Return and hourly pay are worked out from the exact income, so printing them would give away
    // an income that was blurred above. They need either no delay, or a business plan together
    // with a predictable card.
    const bool exact = (plan && predictable) || delay == 0;
    if (!exact || income < 1 || !shown.isBusiness())
        return;
    if (price < 0) {
        // A small bonus can round to nothing: 20 a month on a cost of 10000 is 0.024 a year, which
        // becomes 0, and the suffix is dropped rather than shown as zero percent.
        const float bonusReturn = CardPropertyRows::YearlyReturn(bonusAmount, shown.cost());
        AddRow("card_roi",
               Helpers::PercentText(CardPropertyRows::YearlyReturn(income, shown.cost())) +
                   (bonusReturn == 0 ? std::string() : BonusSuffix(bonus, Helpers::PercentText(bonusReturn))));
    }
    if (time < 0) {
        // The time is negative here, so there is at least one hour to divide by. An income of 1000
        // for 30 hours gives 33, the fraction being cut off.
        const float hours = static_cast<float>(-int64_t{time});
        const auto perHour = [hours](int32_t amount) {
            return Units::CurrencyPerHourFormat(static_cast<int64_t>(static_cast<float>(amount) / hours));
        };
        AddRow("card_hourPrice", perHour(income) + BonusSuffix(bonus, perHour(bonusAmount)));
    }
}

// Derives the state of the buttons and notices from card, lot, player and sale price, so it can be
// called after any change to them. It leaves the rows alone. Open or close a sale panel before
// calling it, because the sell button depends on that.
void CardView::UpdateUI() {
    const Player* player = GameManager::CurrentPlayer();
    if (!card || !player || !face_)
        return;
    const bool tutorial = TutorialManager::TutorialEnabled;
    const bool own = lot && lot->seller == player->seat();
    const bool owned = lot && player->FindCard(lot->card->id()) != nullptr;
    // A card that cannot be rejected may be sold only by a bankrupt player, and nothing is for
    // sale during the tutorial.
    const bool sellable = !tutorial && card->price() < 0 && card->canBeSaled && (card->reject || player->isBankrupt());
    // The sell button gives way to the sale panel it opens.
    const bool selling = sellPanel_->isVisibleTo(face_) || uncontestedSellPanel_->isVisibleTo(face_);
    sellGroup_->setVisible(sellable && !lot && !selling);
    stopButton_->setVisible(sellable && own);
    const bool othersLot = lot && !own && !owned;
    buyButton_->setVisible(othersLot);
    bankButton_->setVisible(othersLot && card->price() < 0 && card->hasLoan());

    // Both notices concern a purchase, so without a lot they stay hidden.
    bool redShown = false;
    bool loan = false;
    if (lot) {
        // Negative free time counts as none. With -5 hours free and a card needing 0, the clamp
        // gives 0 < 0, which is false, so such a card is not held to be short of time.
        const int64_t free = std::clamp<int64_t>(player->time, 0, 999);
        const int64_t need = -int64_t{card->time};
        const int64_t total = lot->TotalPrice();
        loan = player->HasLoanForCard(card.get());
        const bool timeShort = free < need;
        const bool moneyShort = player->money() < total;
        // A loan already taken for the card or options still on it rule out buying. Otherwise a
        // shortage of time or money blocks only a card that can be rejected and is not work.
        const bool buyable =
            !loan && ((!timeShort && !moneyShort) || !card->reject || card->isWork()) && card->options.empty();
        buyButton_->setEnabled(buyable);
        redShown = !buyable && !own;
        std::string key;
        // The order of the tests matters. Too little money with a loan is caught by the second
        // branch, so by the third the money suffices and only time can be lacking. The last branch
        // is too little money without a loan: 100 in hand for a total of 500 gives
        // card_noMoneyNoLoan.
        if (timeShort && moneyShort && card->reject)
            key = "card_noMoneyNoTime";
        else if (moneyShort && loan)
            key = "card_noMoney";
        else if (loan || !moneyShort)
            key = timeShort ? "card_noTime" : std::string();
        else
            key = "card_noMoneyNoLoan";
        if (!key.empty())
            SetText(redNotif_, Localization::StringForKey(key));
        // A loan brings money but no hours, so the bank is closed for a rejectable card the player
        // has no time for, and also once the loan exists.
        bankButton_->setEnabled(!loan && !(timeShort && card->reject));
    }
    redNotif_->setVisible(redShown);
    alreadyHave_->setVisible(loan);

    // Only what the player holds can be given up: never another player's lot.
    const bool holds = !lot || (own && !lot->isOpportunity());
    const bool droppable = card->isWork() || card->isEducationInProcess() || card->canBeDropped();
    dropButton_->setVisible(!tutorial && holds && droppable);
    // Work is tested before education, the same order Drop follows, so the caption names the
    // action the button performs.
    const char* caption = card->isWork()          ? "card_abandonWork"
                          : card->isEducational() ? "card_abandonEducation"
                                                  : "card_dropCard";
    KeyedText::Set(dropButton_, caption);
    dropButton_->setIcon(TurnArt::DropIcon(card->isWork() || card->isEducational(), AssetNames::kDropIconSide));
    confirmButton_->setEnabled(sellPrice_ > 0);
    uncontestedConfirm_->setEnabled(sellPrice_ > 0);
}

// Keeps the stored price, both displayed sums and both confirm buttons in step, so a slider move
// needs no full UpdateUI. Without a face only the number is kept.
void CardView::SetSellPrice(int64_t price) {
    sellPrice_ = price;
    if (face_) {
        const QString shown = QString::fromStdString(Units::CurrencyFormatWhithoutSymbol(price));
        sellSum_->setText(shown);
        uncontestedSellSum_->setText(shown);
        confirmButton_->setEnabled(sellPrice_ > 0);
        uncontestedConfirm_->setEnabled(sellPrice_ > 0);
    }
}

void CardView::SetChance(float chance) {
    if (!face_)
        return;
    // Set from code: the slider's own event is for the player's moves.
    const QSignalBlocker quiet(chanceSlider_);
    chanceSlider_->setValue(static_cast<int>(std::lround(chance * static_cast<float>(kChanceSteps))));
    chanceLabel_->setText(QString::fromStdString(Helpers::PercentText(chance)));
}

void CardView::OpenSellPanel() {
    const Player* player = GameManager::CurrentPlayer();
    if (!card || !player)
        return;
    // A card that goes on the market starts at its own price, with the slider at the chance that
    // price has. Any other card gets the fixed price for a sale at once.
    if (SellOwnedCard::GoesOnMarket(*player, *card)) {
        const int32_t price = Helpers::SafeIntAddition(std::llabs(int64_t{card->price()}), 0);
        SetSellPrice(price);
        SetChance(Marketplace::ChanceForPrice(price, *card));
        if (face_)
            sellPanel_->show();
    } else {
        SetMinSellPrice();
        if (face_)
            uncontestedSellPanel_->show();
    }
    UpdateUI();
}

void CardView::SetMinSellPrice() {
    if (!card)
        return;
    // Asks for the price at which the chance is 1. The chance is then computed back from that
    // price, so slider and label show what the price really gives.
    const int32_t price = Marketplace::PriceForChance(1, *card);
    SetSellPrice(price);
    SetChance(Marketplace::ChanceForPrice(price, *card));
}

// Turns a slider move by the player into a price. The label follows at once, even when the price
// is kept.
void CardView::PriceSliderValueChanged(float chance) {
    if (!card)
        return;
    if (face_)
        chanceLabel_->setText(QString::fromStdString(Helpers::PercentText(chance)));
    const int32_t current = static_cast<int32_t>(std::clamp<int64_t>(sellPrice_, INT32_MIN, INT32_MAX));
    // If the current price has a chance of 0.50, a slider at 0.505 is 0.005 away and changes
    // nothing, while 0.53 leads to a new price.
    if (std::fabs(chance - Marketplace::ChanceForPrice(current, *card)) <= kChanceTolerance)
        return;
    const int32_t price =
        Helpers::MoneyRound(Helpers::MoneyRound(Marketplace::PriceForChance(chance, *card), 1.0f), 1.0f);
    if (price != sellPrice_)
        SetSellPrice(price);
}

void CardView::ConfirmSell() {
    Player* player = GameManager::CurrentPlayer();
    SellOwnedCard sale(player, card, static_cast<int32_t>(std::clamp<int64_t>(sellPrice_, 0, INT32_MAX)));
    // A result from check() means the sale is refused: the window stays as it is. Player and card
    // are dereferenced only past this point.
    if (sale.check())
        return;
    if (!SellOwnedCard::GoesOnMarket(*player, *card)) {
        Hide();
        sale.run();
        lot = sale.lot();
        return;
    }
    sale.run();
    // Keeping the new lot lets UpdateUI offer the stop button and hold back the sell button.
    lot = sale.lot();
    if (UIManager* ui = UIManager::instance()) {
        ui->marketView->Show();
        ui->marketView->Setup(false);
    }
    // Must precede UpdateUI, which takes a visible panel for a sale still being set up.
    if (face_)
        sellPanel_->hide();
    UpdateUI();
}

void CardView::StopSell() {
    Player* player = GameManager::CurrentPlayer();
    if (!player || !lot)
        return;
    player->RemoveLotFromMarket(lot);
    if (UIManager* ui = UIManager::instance())
        ui->marketView->Setup(false);
    // An opportunity is not a card the player holds, so with its lot withdrawn nothing is left to
    // show. An ordinary card stays open, and clearing the lot lets the sell button return.
    if (lot->isOpportunity()) {
        Hide();
        return;
    }
    lot.reset();
    UpdateUI();
}

// Returns true only once the purchase has been handed to the player.
bool CardView::Buy() {
    Player* player = GameManager::CurrentPlayer();
    if (!player || !lot)
        return false;
    UIManager* ui = UIManager::instance();
    // A copy of its own keeps the lot alive through Hide and BuyLot, whatever happens to the
    // member.
    const std::shared_ptr<MarketLot> bought = lot;
    const Marketplace* market = Marketplace::instance();
    // Without a marketplace the list is empty, so the lot counts as no longer available.
    const std::vector<std::shared_ptr<MarketLot>> listed =
        market ? market->lots() : std::vector<std::shared_ptr<MarketLot>>{};
    const bool inParty = GameManager::PlayerInSeat(bought->seller) != nullptr;
    const bool available = std::find(listed.begin(), listed.end(), bought) != listed.end() && !bought->onTransit &&
                           bought->seller != player->seat() && inParty && bought->card;
    if (!available) {
        // Sold, withdrawn or its seller gone since the window opened: nothing is paid.
        Debug::LogWarning("CardView::Buy: the lot of " + (bought->card ? bought->card->id() : std::string("no card")) +
                          " is no longer for sale");
        Hide();
        if (ui) {
            ui->ShowNotification(Wording(), Wording::Key("card_lotNotAvailable"));
            ui->marketView->Setup(false);
        }
        return false;
    }
    Hide();
    player->BuyLot(bought);
    // Set up after the purchase, so the market view works from the lots as BuyLot left them.
    if (ui)
        ui->marketView->Setup(false);
    return true;
}

void CardView::Drop() {
    Player* player = GameManager::CurrentPlayer();
    if (!player || !card)
        return;
    // Holds the card for the calls below, which take it by reference and may make the player let
    // go of it.
    const std::shared_ptr<Card> dropped = card;
    Hide();
    if (dropped->isWork())
        player->FireFromWork(*dropped, true, false);
    else if (dropped->isEducational())
        player->LeaveEducation(*dropped);
    else
        player->DropCard(*dropped);
}

std::string CardView::GetDebugInfo() const {
    // The lot comes first because an offered card is set in both members.
    if (lot && lot->card)
        return " [Lot: " + lot->card->id() + "]";
    if (card)
        return " [Card: " + card->id() + "]";
    return " [Card: None]";
}
