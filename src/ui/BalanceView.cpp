/*
 * Builds the rows of a player's balance sheet for the chosen tab and redraws them when that
 * player's balance changes. UpdateUI clears the rows, lets SetupBalanceList settle the tab and the
 * player and call that tab's setup, then shows the result; the setups append to rows through the
 * Output methods. The booking window's mode decides whether a row drags or opens its card. An
 * amount in tempItems and the card in tempCard are laid over the player's own figures as a
 * preview, until ClearPreview drops them.
 */
#include "ui/BalanceView.h"

#include "config/AmountText.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Notices.h"
#include "engine/NotificationHub.h"
#include "engine/Scene.h"
#include "game/GameManager.h"
#include "player/BalanceCategories.h"
#include "player/Player.h"
#include "tutorial/TutorialManager.h"
#include "ui/BookkeeperView.h"
#include "utils/Helpers.h"
#include "utils/UnicodeText.h"

#include <QCollator>
#include <QLocale>
#include <QWidget>

#include <algorithm>
#include <array>
#include <optional>

namespace {

using units = Localization::units;

// Needs the tabs from Income to Time to stay contiguous in the enum: FlashOf and RectOfButton
// subtract Income to get their array index, and this check keeps that index in range.
bool HasTabButton(BalanceState tab) {
    return tab >= BalanceState::Income && tab <= BalanceState::Time;
}

std::string MonthSuffix(int32_t months) {
    return " (" + std::to_string(months) + " " + units::month() + ")";
}

// A loan owes its monthly principal for each month left, which the rounding of the monthly part
// may put a little above the sum borrowed: its liability row says so.
std::string OwedSuffix(const Card& card) {
    if (!card.isLoan() || card.duration <= 0)
        return {};
    // A loan of 1000 over 12 months with a monthly part of 84 shows 12 months × 84, which comes to
    // 1008.
    return " (" + std::to_string(card.duration) + " " + units::month() + " × " +
           units::CurrencyFormat(card.loanMonthlyMain) + ")";
}

}  // namespace

// tempItems points at a table from the start, since the preview lookups and ClearPreview use it
// without a null check.
BalanceView::BalanceView() : tempItems(&ownItems_) {}

void BalanceView::OnCreate() {
    // The tab buttons made with the face take their lights.
    for (auto& flash : flashes_)
        flash = std::make_unique<SimpleFlashImage>(*this);
    BaseView::OnCreate();
    balanceChanged_ = NotificationHub::Global().Subscribe<BalanceChanged>([this](const BalanceChanged& notice) {
        // Only the player shown changes what the sheet shows: during an opponent's turn the sheet
        // keeps the last human, whom the opponent's changes leave as they were.
        if (&notice.player == shownPlayer())
            UpdateUI(BalanceState::Undefined);
    });
}

void BalanceView::OnFirstRun() {
    if (BookkeeperView* view = bookkeeper())
        view->RowDragBegin = [this](BalanceState target) { OnBookkeeperViewRowDragBegin(target); };
}

// The handler set in OnFirstRun holds this view's address, so it is replaced by one that does
// nothing before the view goes away; a drag begun later can still call it.
void BalanceView::OnDestroy() {
    BaseView::OnDestroy();
    balanceChanged_.disconnect();
    if (BookkeeperView* view = bookkeeper())
        view->RowDragBegin = [](BalanceState) {};
}

BookkeeperView* BalanceView::bookkeeper() const {
    // Looked up once: every row asks how the booking window books.
    if (!_bookkeeperView || _bookkeeperView->isDestroyed())
        _bookkeeperView = Scene::current().find<BookkeeperView>();
    return _bookkeeperView;
}

Player* BalanceView::seated() const {
    return GameManager::PlayerInSeat(seat);
}

// The seat may be empty before the first refresh, or its player gone; the player whose turn it is
// then stands in, the same choice SetupBalanceList makes.
Player* BalanceView::shownPlayer() const {
    Player* shown = seated();
    return shown ? shown : GameManager::CurrentPlayer();
}

bool BalanceView::IsCardForBalanceList(const Card& card, BalanceState state) {
    return BalanceCategories::IsCardForBalanceList(card, state);
}

void BalanceView::ClearPreview() {
    // Empties the table in use before pointing back at the view's own one, so a table lent by
    // another owner is cleared too; in the other order its amounts would stay.
    tempItems->clear();
    tempItems = &ownItems_;
    tempCard.reset();
}

SimpleFlashImage* BalanceView::FlashOf(BalanceState tab) {
    if (!HasTabButton(tab))
        return nullptr;
    return flashes_[static_cast<std::size_t>(tab) - static_cast<std::size_t>(BalanceState::Income)].get();
}

QWidget* BalanceView::RectOfButton(BalanceState tab) const {
    if (!HasTabButton(tab))
        return nullptr;
    return tabButtons_[static_cast<std::size_t>(tab) - static_cast<std::size_t>(BalanceState::Income)].data();
}

namespace {

bool WidgetContains(const QWidget* widget, QPoint screenPosition) {
    return widget && widget->isVisible() && widget->rect().contains(widget->mapFromGlobal(screenPosition));
}

}  // namespace

bool BalanceView::ButtonContains(BalanceState tab, QPoint screenPosition) const {
    return WidgetContains(RectOfButton(tab), screenPosition);
}

bool BalanceView::SheetContains(QPoint screenPosition) const {
    return WidgetContains(sheetWidget(), screenPosition);
}

// Widgets and rows are paired by index. Their counts can differ, so the search stops at the
// shorter list. The pointer returned is good only until rows changes.
const BalanceRow* BalanceView::RowOfWidget(const QWidget* widget) const {
    if (!widget)
        return nullptr;
    for (std::size_t index = 0; index < rowWidgets_.size() && index < rows.size(); ++index)
        if (rowWidgets_[index] == widget)
            return &rows[index];
    return nullptr;
}

void BalanceView::UpdateUIFromButton(int32_t button) {
    // The tutorial hears of the press before the sheet changes tab. The button's number is the
    // BalanceState value itself.
    if (TutorialManager::TutorialEnabled)
        if (TutorialManager* tutorial = TutorialManager::instance())
            tutorial->handleStatClicks(button);
    UpdateUI(static_cast<BalanceState>(button));
}

void BalanceView::UpdateUI(BalanceState newState) {
    ClearRows();
    SetupBalanceList(newState);
    ShowRows();
    const BookkeeperView* view = bookkeeper();
    scrollWidthOffset = view && view->isRemoving() ? kScrollWidthOffsetRemoving : kScrollWidthOffset;
    FitToDevice();
    // Docked beside the board whatever the layer's size now.
    MoveToOrigin();
}

void BalanceView::SetupBalanceList(BalanceState newState) {
    // Undefined means a refresh of the tab already shown.
    if (newState != BalanceState::Undefined)
        state = newState;
    ShowTabLooks();
    // Opening a tab puts out the light that called for it.
    if (SimpleFlashImage* flash = FlashOf(state))
        flash->Disable();
    Player* player = seated();
    // With nobody in the seat, the sheet takes the seat of the current player and stays with it on
    // later refreshes, even when the turn passes on. With no current player either, the seat is
    // reset and no rows are put out.
    if (!player) {
        player = GameManager::CurrentPlayer();
        seat = player ? player->seat() : SeatId();
    }
    if (!player)
        return;
    switch (state) {
        case BalanceState::Common:
            SetupCommonTab(*player);
            break;
        case BalanceState::Income:
        case BalanceState::Expense:
        case BalanceState::Active:
        case BalanceState::Passive:
            SetupMoneyTab(*player, state);
            break;
        case BalanceState::Time:
            SetupTimeTab(*player);
            break;
        case BalanceState::Character:
            SetupCharacterTab(*player);
            break;
        case BalanceState::Undefined:
            break;
    }
}

void BalanceView::OnBookkeeperViewRowDragBegin(BalanceState target) {
    // The tab that would be lit is already open.
    if (target == state)
        return;
    if (SimpleFlashImage* flash = FlashOf(target))
        flash->Flash();
}

// Needs the lights made in OnCreate, as they are used here without a null check.
void BalanceView::PutOutFlashes() {
    for (auto& flash : flashes_)
        flash->Disable();
}

std::string BalanceView::TitleForState(BalanceState tab) const {
    // Indexed by the enum's value, so the keys must stay in the order of BalanceState; a value
    // past the end gets the title for \"?\".
    static constexpr std::array<const char*, 8> kKeys = {"?",
                                                         "balance_common",
                                                         "balance_income",
                                                         "balance_expense",
                                                         "balance_active",
                                                         "balance_passive",
                                                         "balance_time",
                                                         "balance_character"};
    const auto index = static_cast<std::size_t>(tab);
    return index < kKeys.size() ? Localization::StringForKey(kKeys[index]) : Localization::StringForKey("?");
}

void BalanceView::OutputHeaderRow(const std::string& text) {
    OutputTextRow(BalanceRow::Kind::Header, text);
}

void BalanceView::OutputCategoryRow(const std::string& text) {
    OutputTextRow(BalanceRow::Kind::Category, text);
}

void BalanceView::OutputTextRow(BalanceRow::Kind kind, const std::string& text) {
    BalanceRow row;
    row.kind = kind;
    row.title = text;
    row.balanceSheet = state;
    rows.push_back(std::move(row));
}

void BalanceView::OutputElementRow(const std::string& title, const std::string& value, bool onlyTitle,
                                   std::shared_ptr<Card> openCard, bool draggable) {
    OutputElementRow(title, value, std::string(), onlyTitle, std::move(openCard), draggable);
}

void BalanceView::OutputElementRow(const std::string& title, int64_t value, const std::string& unit, bool onlyTitle,
                                   std::shared_ptr<Card> openCard, bool draggable) {
    // The number becomes text here, so every element row ends in the overload that takes value and
    // unit as text.
    OutputElementRow(title, Helpers::GroupedNumber(value), unit, onlyTitle, std::move(openCard), draggable);
}

void BalanceView::OutputElementRow(const std::string& title, const std::string& value, const std::string& unit,
                                   bool onlyTitle, std::shared_ptr<Card> openCard, bool draggable) {
    BalanceRow row;
    row.kind = BalanceRow::Kind::Element;
    row.title = title;
    row.openCard = std::move(openCard);
    row.balanceSheet = state;
    if (!onlyTitle)
        row.value = unit.empty() ? value : value + " " + unit;
    const BookkeeperView* view = bookkeeper();
    // The booking window's mode comes first. While it takes a card in, no row responds; while it
    // removes one, draggable rows give up their button for the handle. Otherwise a row opens its
    // card if it has one, and this also holds during a removal for rows that may not be dragged,
    // such as those of the Character tab.
    if (view && view->isTaking()) {
        // The sheet is the drop target now; its rows neither drag nor open.
        row.draggable = false;
        row.buttonOn = true;
        row.interactable = false;
    } else if (draggable && view && view->isRemoving()) {
        row.draggable = true;
        row.buttonOn = false;
        row.interactable = false;
    } else {
        row.draggable = false;
        row.buttonOn = true;
        row.interactable = row.openCard != nullptr;
    }
    rows.push_back(std::move(row));
}

// Null means that the tab has no preview, which is not the same as a preview of 0: the money tab
// lists the previewed card even when its amount is 0.
const int32_t* BalanceView::PreviewAmount(BalanceState tab) const {
    return tempItems->find(tab);
}

int64_t BalanceView::WithPreview(BalanceState tab, int64_t sum) const {
    const int32_t* preview = PreviewAmount(tab);
    return preview ? sum + *preview : sum;
}

// Cards that the seated player has under booking are kept out of the deck's rows; with nobody
// seated nothing is left out.
bool BalanceView::IsLeftOut(const Card& card) const {
    const Player* player = seated();
    return player && player->IsUnderBooking(card);
}

void BalanceView::SortByTitle(std::vector<std::shared_ptr<Card>>& cards) {
    // A collator is costly to make, and every refresh sorts each card set: one per language.
    static std::string language;
    static std::optional<QCollator> collator;
    if (!collator || language != Localization::currentLanguage()) {
        language = Localization::currentLanguage();
        collator.emplace(QLocale(UnicodeText::ToQString(language)));
    }
    std::vector<std::pair<QString, std::shared_ptr<Card>>> titled;
    titled.reserve(cards.size());
    // Titles are converted once here instead of at each comparison. The title is read before the
    // card moves into the pair, and the loop after the sort moves the cards back, so no entry of
    // cards stays empty. Cards with equal titles keep their deck order.
    for (auto& card : cards)
        titled.emplace_back(UnicodeText::ToQString(card->title()), std::move(card));
    std::stable_sort(titled.begin(), titled.end(),
                     [](const auto& a, const auto& b) { return collator->compare(a.first, b.first) < 0; });
    for (std::size_t i = 0; i < titled.size(); ++i)
        cards[i] = std::move(titled[i].second);
}

void BalanceView::SetupMoneyTab(const Player& player, BalanceState tab) {
    OutputHeaderRow(TitleForState(tab));
    // The total takes in the preview: an income of 500 with a preview of 120 shows 620. It comes
    // from the player's own totals, not from adding up the rows below.
    const int64_t total = WithPreview(tab, tab == BalanceState::Income    ? player.income
                                           : tab == BalanceState::Expense ? player.expense
                                           : tab == BalanceState::Active  ? player.active
                                                                          : player.passive);
    const int32_t* preview = PreviewAmount(tab);
    OutputElementRow(Localization::StringForKey("balance_total") + ":", units::CurrencyFormat(total));

    for (std::size_t index = 0; index < player.decks.size(); ++index) {
        // A deck's index is its category, so the order of the decks sets the order of the
        // captions.
        const auto category = static_cast<CardCategory>(index);
        std::vector<std::shared_ptr<Card>> listed;
        for (const auto& card : player.decks[index])
            if (!IsLeftOut(*card) && IsCardForBalanceList(*card, tab))
                listed.push_back(card);
        // The previewed card may not be in the deck yet, or may have been left out above as under
        // booking. It is added to its own category, once, before the sort, so that it lands in its
        // place by title.
        if (preview && tempCard && tempCard->category == category &&
            std::find(listed.begin(), listed.end(), tempCard) == listed.end())
            listed.push_back(tempCard);
        if (listed.empty())
            continue;
        SortByTitle(listed);

        // Stocks split into two groups under captions of their own, and a group with no cards gets
        // no caption. Both loops run over the sorted list, so each group stays in title order.
        if (category == CardCategory::Stock) {
            const auto isShort = [](const std::shared_ptr<Card>& card) { return card->shortPosition; };
            if (std::any_of(listed.begin(), listed.end(), [&](const auto& card) { return !isShort(card); })) {
                OutputCategoryRow(Localization::StringForKey(std::string(CardCategoryName(category))));
                for (const auto& card : listed)
                    if (!isShort(card))
                        AddCardToBalanceList(card, tab);
            }
            if (std::any_of(listed.begin(), listed.end(), isShort)) {
                OutputCategoryRow(Localization::StringForKey("ShortPosition"));
                for (const auto& card : listed)
                    if (isShort(card))
                        AddCardToBalanceList(card, tab);
            }
            continue;
        }
        OutputCategoryRow(Localization::StringForKey(std::string(CardCategoryName(category))));
        for (const auto& card : listed) {
            // The previewed card shows the preview's amount instead of its own. This row does not
            // go through AddCardToBalanceList, so a loan's owed suffix has to be added here.
            if (preview && card == tempCard)
                OutputElementRow(card->title() + (tab == BalanceState::Passive ? OwedSuffix(*card) : std::string()),
                                 units::CurrencyFormat(*preview), false, card, true);
            else
                AddCardToBalanceList(card, tab);
        }
    }
}

std::string BalanceView::NamedTitle(const Card& card, const std::string& title) const {
    // A child still waiting for its name keeps the card's own title.
    if (!card.isNamedCard || !card.name || card.name->empty())
        return title;
    // The age comes from the card's own months or, failing that, from the player's variable of
    // that name, in whole years: 30 months give 2. A variable not found counts as 0, and a card
    // with neither source keeps its title.
    int32_t years = 0;
    if (card.hasOwnCard)
        years = card.ownCardInMonths / 12;
    else if (card.hasOwnVar && !card.hasOwnVar->empty()) {
        const Player* player = seated();
        const int32_t* months = player ? player->OwnVarsTimes.find(*card.hasOwnVar) : nullptr;
        years = months ? *months / 12 : 0;
    } else
        return title;
    // The no-break space keeps the number and its word on one line.
    return *card.name + ", " + std::to_string(years) + "\u00a0" + units::yearForValue(years);
}

void BalanceView::AddCardToBalanceList(const std::shared_ptr<Card>& card, BalanceState tab) {
    const Card& shown = *card;
    const Player* player = seated();
    std::string title = shown.title();
    switch (tab) {
        case BalanceState::Income: {
            // A business still being set up earns nothing yet, so it shows 0 and a blurred delay.
            // The emotional offset applies when the card is predictable with an income of 0 and
            // the player has no business plan; otherwise the rational one does.
            if (shown.isBusinessInProcess()) {
                const bool emotional =
                    shown.predictable && shown.income() == 0 && !(player && player->hasBusinessPlan());
                const float offset =
                    emotional ? SettingsManager::blurOffsetEmotional : SettingsManager::blurOffsetRational;
                title += " (" + Helpers::BlurStringFromInt(shown.delay(), false, false, -offset) + " " +
                         units::month() + ")";
                OutputElementRow(title, units::CurrencyFormat(0), false, card, true);
            } else
                OutputElementRow(title, units::CurrencyFormat(shown.incomeWithBonus()), false, card, true);
            break;
        }
        case BalanceState::Expense: {
            if (shown.delay() > 0)
                title += MonthSuffix(shown.delay());
            else if (shown.duration > 0)
                title += MonthSuffix(shown.duration);
            // Comes after the months: a card shown by name and age drops them, while the basket's
            // percentage, added later, stays for both.
            title = NamedTitle(shown, title);
            if (shown.bonusBasket != 0)
                title += " (" + Helpers::PercentText(shown.bonusBasket) + ")";
            // The share of the basket grows with the income of the player shown, who need not be
            // the one whose turn it is.
            const bool withBonus = shown.isWork() || shown.isRealty() || shown.isBusiness();
            const int32_t value = withBonus ? shown.incomeWithBonus() : shown.GetExpense(player ? player->income : 0);
            OutputElementRow(title, units::CurrencyFormat(value), false, card, true);
            break;
        }
        case BalanceState::Active: {
            // Prices change sign for this tab: a price of -5000 shows as 5000. Widening to 64 bits
            // before the minus keeps the lowest 32-bit value from overflowing.
            int64_t value = -int64_t{shown.price()};
            if (shown.isStock()) {
                // Both factors are widened before they are multiplied: 50000 shares at 50000 make
                // 2500000000, more than 32 bits hold. An original price of -100 with 20 shares
                // shows as 2000.
                title +=
                    " (" + units::CurrencyFormat(int64_t{shown.priceOriginal()} * -int64_t{shown.stockCount}) + ")";
                if (shown.shortPosition)
                    title += MonthSuffix(shown.duration);
                // A short position keeps the sign of its sum, where a holding has it turned round.
                value = shown.shortPosition ? int64_t{shown.stockSum()} : -int64_t{shown.stockSum()};
            } else if (shown.isRealty())
                title += " (" + units::CurrencyFormat(-int64_t{shown.priceOriginal()}) + ")";
            OutputElementRow(title, units::CurrencyFormat(value), false, card, true);
            break;
        }
        case BalanceState::Passive: {
            title += OwedSuffix(shown);
            const int64_t value = shown.isStock() ? -int64_t{shown.stockSum()} : -int64_t{shown.price()};
            OutputElementRow(title, units::CurrencyFormat(value), false, card, true);
            break;
        }
        case BalanceState::Time: {
            if (shown.isEducationInProcess())
                title += MonthSuffix(shown.delay());
            else if (shown.duration > 0)
                title += MonthSuffix(shown.duration);
            title = NamedTitle(shown, title);
            // Hours that an education will give count as 0 until it is finished, while hours it
            // takes show at once: during the course 5 becomes 0 and -5 stays -5.
            const int64_t hours = shown.isEducationInProcess() && shown.time > 0 ? 0 : shown.time;
            OutputElementRow(title, hours, units::time(), false, card, true);
            break;
        }
        case BalanceState::Character: {
            if (shown.isEducationInProcess())
                title += MonthSuffix(shown.delay());
            // Title only, and not draggable, so a removal cannot pick a card from this tab.
            OutputElementRow(title, std::string(), true, card, false);
            break;
        }
        case BalanceState::Undefined:
        case BalanceState::Common:
            break;
    }
}
