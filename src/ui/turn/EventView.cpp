/*
 * Works out what the window of an offered card shows and which of its buttons can be pressed.
 * SetupCard copies the card and resets the state, Refresh recomputes the options, property rows
 * and buttons for the current player, and Redraw hands the finished state to the window. Choosing
 * an option, a changed balance or a change of language leads through Refresh again. Stock cards
 * add a share count, which CountShares clamps and prices. UpdateButtons has the final word on the
 * buttons and makes sure that some answer remains possible.
 */
#include "ui/turn/EventView.h"

#include "cards/CardVars.h"
#include "cards/CardsDeck.h"
#include "commands/BuyShares.h"
#include "config/AmountText.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Notices.h"
#include "engine/NotificationHub.h"
#include "engine/Random.h"
#include "game/GameManager.h"
#include "market/StockManager.h"
#include "player/CardOffer.h"
#include "player/Player.h"
#include "player/TemplateText.h"
#include "tutorial/TutorialManager.h"
#include "ui/Draggable.h"
#include "ui/UIManager.h"
#include "ui/turn/BankView.h"
#include "ui/turn/CardPropertyRows.h"
#include "ui/turn/EventWindow.h"
#include "utils/Helpers.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Units = Localization::units;
// Short local names for the helpers that format the property rows.
constexpr auto BonusSuffix = &CardPropertyRows::BonusSuffix;
constexpr auto WithUnit = &CardPropertyRows::WithUnit;
constexpr auto YearlyReturn = &CardPropertyRows::YearlyReturn;

}  // namespace

void EventView::OnCreate() {
    // The window can be dragged aside to look at the board; the base takes the handle it finds.
    if (!gameObject()->getComponent<Draggable>())
        gameObject()->addComponent<Draggable>();
    BaseView::OnCreate();
    // The model tells of every recomputed balance; only the current player's concerns the window.
    balanceChanged_ = NotificationHub::Global().Subscribe<BalanceChanged>([this](const BalanceChanged& notice) {
        if (isOn() && &notice.player == GameManager::CurrentPlayer())
            UpdateUI();
    });
}

// The widget is only a view: it gets its content from Redraw, as an EventViewState.
QWidget* EventView::MakeWidget(QWidget* canvas) {
    window_ = new EventWindow(canvas, *this);
    return window_;
}

// During the tutorial the usual activation is skipped.
void EventView::ActivateView() {
    if (TutorialManager::TutorialEnabled)
        return;
    BaseView::ActivateView();
}

bool EventView::loanTaked() const {
    const Player* player = GameManager::CurrentPlayer();
    return player && card && player->HasLoanForCard(card.get());
}

// The card is set up before the window is shown, so the old card does not appear first.
void EventView::ShowWithCard(const std::shared_ptr<const Card>& offered) {
    SetupCard(offered);
    BaseView::Show();
    if (UIManager* ui = UIManager::instance())
        ui->ActivateView(*this);
}

void EventView::SetupCard(const std::shared_ptr<const Card>& offered) {
    // The tutorial hears of one option press per offered card, so the flag starts again here.
    _btnHandledForTutorial = false;
    // The window works on a copy, so an option chosen here never reaches the database's card.
    card = offered ? offered->DeepCopy() : CardsDeck::GetEmptyCard();
    // Nothing of the previous card may survive: a kept option index, for example, would be applied
    // to the new card by Refresh.
    stockPrice = 0;
    stockCount = 0;
    optionIndex = -1;
    state_ = EventViewState{};

    Player* player = GameManager::CurrentPlayer();
    // The price stays 0 when there is no player or no market. The code below reads a price of 0 or
    // more as having no share price, because real ones are negative, as costs.
    if (card->isStock() && player)
        if (const StockManager* market = StockManager::instance())
            stockPrice = market->StockPriceForID(card->id());
    TakeCardTexts();
    state_.category = card->category;
    state_.dreamShown = card->isDream();
    if (card->isDream()) {
        // A dream shows its own image separately, and the ordinary picture is named after its
        // category.
        state_.dreamPicture = card->image.value_or("");
        state_.picture = std::string(CardCategoryName(card->category));
    } else {
        state_.picture = card->image.value_or("");
    }

    state_.markupMin = 0;
    state_.markupMax = card->cost();
    // The default mark-up is a share of the cost, cut to a whole number. With a share of 0.25 and
    // a cost of 1000 it starts at 250.
    state_.markupValue =
        static_cast<int64_t>(SettingsManager::marketOpportunityDefaultPtice * static_cast<float>(card->cost()));
    // The default mark-up counts as a typed one: a default of 0 leaves confirm off.
    state_.confirmInteractable = state_.markupValue > 0;

    if (card->isStock() && player)
        SetupStock(*player);
    else
        state_.ok.shown = true;
    Refresh();
    // The full draw, which also puts the card's own texts on the window.
    Redraw(true);
}

void EventView::TakeCardTexts() {
    state_.title = card->subtitle();
    state_.description = Helpers::StringWithVars(card->description(), Helpers::VarsDictWithCard(*card));
}

// The card, the chosen option and the loan stay as they are, but Refresh sets the share count of a
// stock back to 1.
void EventView::Relabel() {
    BaseView::Relabel();
    if (!isOn() || !card)
        return;
    TakeCardTexts();
    // Drawn as a new card is: its own texts are drawn only then.
    if (Refresh())
        Redraw(true);
}

void EventView::SetupStock(const Player& player) {
    // A stock the market does not hold has no share price to size a panel with: only the decline.
    if (stockPrice >= 0)
        return;
    state_.stockShown = true;
    state_.stockUp.shown = true;
    // Selling short is offered only by cards that allow it, while buying is always there for a
    // priced stock.
    state_.stockDown.shown = card->shortPosition;
    state_.sliderMax = BuyShares::AffordableShares(player, stockPrice);
    state_.sliderValue = 1;
    // Fills the price, sum and count texts for one share, so the panel has values before the
    // slider is moved.
    CountShares(1);
}

// The window's slider reports here; it redraws only if the count applied to a priced stock.
void EventView::StockCountChanged(float value) {
    if (CountShares(value))
        Redraw(false);
}

bool EventView::CountShares(float value) {
    if (!card || !card->isStock() || stockPrice >= 0)
        return false;
    if (value <= 0)
        value = 1;
    // Rounds up and keeps the count between 1 and the affordable number. With a maximum of 10, a
    // value of 2.3 gives 3 and a value of 14 gives 10. With a maximum of 0 the upper bound is
    // raised to 1, so the range stays valid and the money check below switches the buttons off.
    state_.sliderValue =
        static_cast<int32_t>(std::clamp(std::ceil(value), 1.0f, static_cast<float>(std::max(state_.sliderMax, 1))));
    stockCount = state_.sliderValue;
    state_.stockPriceText = Units::CurrencyFormat(-int64_t{stockPrice});
    // Price and sum are negative as costs, so they are negated for display.
    state_.stockSumText = Units::CurrencyFormat(-stockSum());
    state_.stockCountText =
        Helpers::StringWithVars(Localization::StringForKey("card_stockSum"), {{"count", std::to_string(stockCount)}});
    const Player* player = GameManager::CurrentPlayer();
    // A short sale asks for the same cover as a purchase, although it pays nothing.
    const bool covered = player && player->money() >= -stockSum();
    state_.stockUp.interactable = covered;
    state_.stockDown.interactable = covered;
    // The other buttons depend on whether the stock can be bought or sold, because a decline is
    // forced when nothing else can be pressed.
    if (player)
        UpdateButtons(*player);
    return true;
}

// The index starts at -1 for no choice, and it is checked against the present options before it is
// used.
bool EventView::ChosenOptionValid() const {
    return card && !card->options.empty() && optionIndex >= 0 &&
           optionIndex < static_cast<int32_t>(card->options.size());
}

void EventView::UpdateUI() {
    if (Refresh())
        Redraw(false);
}

// Returns false without a card or player, and callers then skip the redraw. It changes the state
// only and never draws, so SetupCard and UpdateUI can each choose the kind of draw.
bool EventView::Refresh() {
    if (!card)
        return false;
    Player* player = GameManager::CurrentPlayer();
    if (!player)
        return false;
    // The chosen option is applied to the window's copy first, since the rows and button checks
    // below read their numbers from that card.
    if (ChosenOptionValid())
        card->UpdateForOption(card->options[static_cast<std::size_t>(optionIndex)]);
    const bool locked = loanTaked();
    state_.options.clear();
    for (std::size_t i = 0; i < card->options.size(); ++i) {
        const int32_t index = static_cast<int32_t>(i);
        // Options the player may not have are left out. Once a loan is held for the card, only the
        // chosen option stays, and it can no longer be pressed.
        if (!player->canGetACardOption(card->options[i]) || (locked && index != optionIndex))
            continue;
        // The index is the position in card->options and not among the buttons: if option 0 is
        // left out, the first button still carries 1.
        state_.options.push_back({index, card->options[i].title(), !locked, index == optionIndex});
    }

    state_.rows.clear();
    // A card with options shows no properties until one is chosen, because its terms depend on the
    // choice.
    if (ChosenOptionValid() || card->options.empty())
        FillRows(*player);

    // The affordable number moves with the balance, so a refresh sets the slider back to one share
    // instead of keeping a count that may be out of reach.
    if (state_.stockShown) {
        state_.sliderMax = BuyShares::AffordableShares(*player, stockPrice);
        state_.sliderValue = 1;
        CountShares(1);
    }
    UpdateButtons(*player);
    return true;
}

// On the card a negative price, income or time is a cost and a positive one a gain. The sign picks
// the caption, and costs of money and time are shown without it. A value of 0 gets no row.
void EventView::FillRows(Player& player) {
    const auto row = [this](const char* key, std::string value) {
        state_.rows.push_back({key, Localization::StringForKey(key), std::move(value)});
    };
    const float bonus = player.BonusForCard(*card);
    const int32_t income = CardOffer::OfferedIncome(*card);
    const bool predictable = card->predictable;
    const bool plan = player.hasBusinessPlan();
    // A predictable business shows ranges instead of exact figures to a player without a business
    // plan. With the plan the same card shows exact figures and the return rows at the end.
    const bool blurred = card->isBusiness() && !plan && predictable;
    const bool exactWithPlan = plan && predictable;
    const int32_t price = card->price();
    const int32_t time = card->time;
    // Blurred ranges are drawn from the presentation generator: a redraw never moves a party's draws.
    RandomGenerator& looks = Random::Presentation();
    // The bonus is a fraction of the income, rounded up: 0.15 of 50 is 7.5 and shows as 8.
    const int32_t bonusAmount = Helpers::MoneyCeil(bonus * static_cast<float>(income), 1.0f);

    if (card->isStock())
        state_.stockPriceText = Units::CurrencyFormat(-int64_t{stockPrice});
    else if (price < 0)
        row("card_priceNegative", Units::CurrencyFormat(-int64_t{price}));
    else if (price > 0)
        row("card_pricePositive", Units::CurrencyFormat(price));

    if (income < 0) {
        // An expense keeps its minus sign, unlike the price and time rows.
        row("card_expense", Units::CurrencyFormat(income));
    } else if (income > 0 && blurred) {
        row("card_income",
            Helpers::BlurStringFromInt(income, true, true, SettingsManager::blurOffsetEmotional, &looks) +
                BonusSuffix(bonus, Helpers::BlurStringFromInt(bonusAmount, true, true,
                                                              SettingsManager::blurOffsetEmotional, &looks)));
    } else if (income > 0) {
        CardOffer::PriceRealty(*card, income);
        // Realty shows the income with its bonus already included, other cards the plain income.
        const int32_t shown = card->isRealty() ? card->incomeWithBonus() : income;
        row("card_income", Units::CurrencyFormat(shown) + BonusSuffix(bonus, Units::CurrencyFormat(bonusAmount)));
    }

    if (time < 0 && blurred)
        row("card_timeNegative",
            WithUnit(Helpers::BlurStringFromInt(-time, false, true, -SettingsManager::blurOffsetEmotional, &looks),
                     Units::time()));
    else if (time < 0)
        row("card_timeNegative", WithUnit(Helpers::GroupedNumber(-int64_t{time}), Units::time()));
    else if (time > 0)
        row("card_timePositive", WithUnit(Helpers::GroupedNumber(time), Units::time()));

    if (card->isBusinessInProcess() && predictable) {
        // The delay stays a range even with a business plan; the plan only switches to another
        // offset.
        const float offset = plan ? SettingsManager::blurOffsetRational : SettingsManager::blurOffsetEmotional;
        row("card_delayProfit",
            WithUnit(Helpers::BlurStringFromInt(card->delay(), false, true, -offset, &looks), Units::month()));
    }
    if (card->duration > 0)
        row("card_duration", WithUnit(Helpers::GroupedNumber(card->duration), Units::month()));

    // The remaining rows rate an investment, so they need a business with positive income and
    // exact figures.
    if (!exactWithPlan || !card->isBusiness() || income <= 0)
        return;
    // The return compares income with the money paid, so a business that costs nothing has none to
    // show.
    if (price < 0) {
        const float bonusReturn = YearlyReturn(bonusAmount, card->cost());
        row("card_roi", Helpers::PercentText(YearlyReturn(income, card->cost())) +
                            (bonusReturn == 0 ? std::string() : BonusSuffix(bonus, Helpers::PercentText(bonusReturn))));
    }
    // Only a card that takes time gets this row, which also keeps the divisor above 0. An income
    // of 900 for a time of -40 gives 22.5, cut to 22 per hour.
    if (time < 0) {
        const float hours = static_cast<float>(-int64_t{time});
        const auto perHour = [hours](int32_t amount) {
            return Units::CurrencyPerHourFormat(static_cast<int64_t>(static_cast<float>(amount) / hours));
        };
        row("card_hourPrice", perHour(income) + BonusSuffix(bonus, perHour(bonusAmount)));
    }
}

void EventView::UpdateButtons(const Player& player) {
    const bool locked = loanTaked();
    const bool rejectable = card->reject;
    // Free time counts from 0 to 999 hours, so 1200 is taken as 999 and a negative value as 0. A
    // card that gives time has a negative need, which is then always met.
    const int64_t free = std::clamp<int64_t>(player.time, 0, 999);
    const int64_t need = -int64_t{card->time};
    const int64_t cost = card->cost();
    const bool timeOk = free >= need;
    const bool moneyOk = player.money() >= cost;
    const bool loanPossible = player.canTakeLoanForCard(*card);
    const bool optionMet = card->options.empty() || ChosenOptionValid();
    const GameManager* game = GameManager::instance();
    const std::size_t seats = game ? game->players.size() : 0;

    // Selling the card on needs someone to sell to, so the controls appear only with more than one
    // player.
    state_.sellGroupShown = card->canBeSaled && (card->isBusiness() || card->isRealty()) && seats > 1;
    state_.bank.shown = card->price() < 0 && card->hasLoan();
    state_.cancel.shown = rejectable;

    // The first match wins. Missing both money and time is named as such only on a card that can
    // be declined. Otherwise the text depends on whether a loan could cover the price, and missing
    // time is named only when the money is there. With both at hand the key keeps its last value,
    // which does no harm because redNotice is then false.
    if (!timeOk && !moneyOk && rejectable)
        state_.redKey = "card_noMoneyNoTime";
    else if (!moneyOk && loanPossible)
        state_.redKey = "card_noMoney";
    else if (moneyOk || loanPossible) {
        if (!timeOk)
            state_.redKey = "card_noTime";
    } else
        state_.redKey = "card_noMoneyNoLoan";
    state_.redText = state_.redKey.empty() ? std::string() : Localization::StringForKey(state_.redKey);

    // A held loan always allows the press. Otherwise the player needs time and money, unless the
    // card cannot be declined or is work, and a card with options needs a chosen one.
    state_.ok.interactable = locked || (((timeOk && moneyOk) || !rejectable || card->isWork()) && optionMet);
    // A loan does not add hours, so the bank is off when time is short, except on a card that
    // cannot be declined.
    state_.bank.interactable = !(!timeOk && rejectable) && !locked;
    state_.cancel.interactable = !locked;
    state_.market.interactable = !locked;
    // The market button opens the resale controls: where they cannot be offered it would open an
    // empty panel, so it is offered only with them.
    state_.market.shown = state_.sellGroupShown;
    // An open resale panel closes as soon as a loan ties the player to the card.
    state_.marketPanelShown = state_.marketPanelShown && !locked;

    // A press that only waits for an option to be chosen is no shortage, so it brings up no red
    // notice.
    state_.redNotice = !state_.ok.interactable && optionMet;
    // Warns that the price cannot be covered by a loan, on a card the player can or must accept.
    state_.yellowNotice = !loanPossible && card->price() < 0 && ((timeOk && moneyOk) || !rejectable);
    state_.businessPlanNotice = card->isBusiness() && card->predictable && !player.hasBusinessPlan();

    // The window never sits without an answer: with nothing else a press could do, the decline is
    // offered, also on a card that is not meant to be declined.
    const bool optionPressable =
        std::any_of(state_.options.begin(), state_.options.end(),
                    [](const EventViewState::OptionButton& option) { return option.interactable; });
    const bool stockPressable = state_.stockShown && (state_.stockUp.usable() || state_.stockDown.usable());
    const bool resalePossible = state_.sellGroupShown && state_.market.usable();
    // This test reads the states set above, so it has to come after them.
    if (!optionPressable && !state_.ok.usable() && !stockPressable && !resalePossible) {
        state_.cancel.shown = true;
        state_.cancel.interactable = true;
    }
    // A stock without a share price can be declined even if another button happens to be usable.
    if (card->isStock() && stockPrice >= 0) {
        state_.cancel.shown = true;
        state_.cancel.interactable = true;
    }
}

void EventView::OptionSelected(int32_t index) {
    // The index counts within card->options. Selections are ignored while the window is closed.
    if (!isOn() || !card || index < 0 || index >= static_cast<int32_t>(card->options.size()))
        return;
    if (TutorialManager::TutorialEnabled && !_btnHandledForTutorial) {
        _btnHandledForTutorial = true;
        if (TutorialManager* tutorial = TutorialManager::instance())
            tutorial->handleButtonClicks(-1);
    }
    optionIndex = index;
    // An open bank is closed before UpdateUI applies the new option to the card.
    if (UIManager* ui = UIManager::instance())
        ui->bankView->Hide();
    UpdateUI();
}

void EventView::SelectRandomOption() {
    const Player* player = GameManager::CurrentPlayer();
    if (!card || !player)
        return;
    // Collects the positions of the permitted options, so the draw picks among those alone. If
    // option 1 of three is barred, the list is 0 and 2, and drawing position 1 selects option 2.
    std::vector<int32_t> allowed;
    for (std::size_t i = 0; i < card->options.size(); ++i)
        if (player->canGetACardOption(card->options[i]))
            allowed.push_back(static_cast<int32_t>(i));
    if (allowed.empty())
        return;
    // The list size serves as an excluded upper bound. The choice goes through OptionSelected, so
    // it has the same effects as a press.
    OptionSelected(allowed[static_cast<std::size_t>(Random::Range(0, static_cast<int32_t>(allowed.size())))]);
}

void EventView::OpenMarketPanel() {
    if (!isOn() || !state_.market.usable())
        return;
    // Opens the panel without a refresh, because none of the card's figures change. UpdateButtons
    // closes it again once a loan is held.
    state_.marketPanelShown = true;
    Redraw(false);
}

void EventView::OnBankButton() {
    if (!isOn())
        return;
    UIManager* ui = UIManager::instance();
    if (!ui)
        return;
    // In the tutorial a second press does nothing while the bank is open, and the window can no
    // longer be dragged once the bank has been opened.
    if (TutorialManager::TutorialEnabled) {
        if (ui->BankIsShowed())
            return;
        DisableDrag();
    }
    ui->ShowBank(nullptr, this);
}

std::string EventView::GetDebugInfo() const {
    if (!card)
        return " [Card: None, optionIndex: 0]";
    return " [Card: " + card->id() + ", optionIndex: " + std::to_string(optionIndex) + "]";
}

void EventView::Redraw(bool setup) {
    // Without a window the state is still kept up to date and only the drawing is left out.
    if (window_)
        window_->Draw(state_, setup);
}
