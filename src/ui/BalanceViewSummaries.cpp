// BalanceView: the tabs that sum a player up instead of listing money cards: the key figures, the
// monthly budget of free hours, and the checklist of the dream win with the character's life cards.
#include "ui/BalanceView.h"

#include "config/AmountText.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "player/Player.h"
#include "player/TemplateText.h"

#include <algorithm>

namespace {

using units = Localization::units;

std::string Key(const char* key) {
    return Localization::StringForKey(key);
}
// The "^R" and "^G" tags are turned into rich text here, so callers pass plain text and don't add
// tags.
std::string Red(const std::string& text) {
    return Localization::RichStrFromTaggedStr("^R" + text);
}
std::string Green(const std::string& text) {
    return Localization::RichStrFromTaggedStr("^G" + text);
}
std::string Marked(bool met, const std::string& text) {
    return met ? Green(text) : Red(text);
}

}  // namespace

// Money, hour price, mood and age come straight from the player; the sums that belong to a tab
// take that tab's preview first.
void BalanceView::SetupCommonTab(const Player& shown) {
    OutputHeaderRow(shown.title);
    OutputCategoryRow(TitleForState(BalanceState::Common));
    // While a card is booked it counts only through the preview: the key figures take it as the
    // other tabs do, so that they agree with them.
    const int64_t income = WithPreview(BalanceState::Income, shown.income);
    const int64_t expense = WithPreview(BalanceState::Expense, shown.expense);
    const int64_t time = WithPreview(BalanceState::Time, shown.time);
    OutputElementRow(Key("balance_money"), units::CurrencyFormat(shown.money()));
    // Expense is held as a negative sum, so adding gives the balance: income 5000 and expense
    // -3200 leave 1800. With expense -5600 it is -600 and both title and figure turn red; exactly
    // 0 stays plain.
    const int64_t cashflowSum = income + expense;
    const std::string cashflow = units::CurrencyFormat(cashflowSum);
    if (cashflowSum < 0)
        OutputElementRow(Red(Key("balance_cashflow")), Red(cashflow));
    else
        OutputElementRow(Key("balance_cashflow"), cashflow);
    OutputElementRow(Key("balance_income"), units::CurrencyFormat(income));
    OutputElementRow(Key("balance_expense"), units::CurrencyFormat(expense));
    OutputElementRow(Key("balance_active"), units::CurrencyFormat(WithPreview(BalanceState::Active, shown.active)));
    OutputElementRow(Key("balance_passive"), units::CurrencyFormat(WithPreview(BalanceState::Passive, shown.passive)));
    // The sign picks the caption as well as the colour, and the figure keeps its minus: -12 goes
    // out under the need caption, 0 or more under the free one.
    if (time < 0)
        OutputElementRow(Red(Key("balance_timeNeed")), Red(std::to_string(time) + units::time()));
    else
        OutputElementRow(Key("balance_timeFree"), time, units::time());
    OutputElementRow(Key("balance_hourPrice"), units::CurrencyPerHourFormat(shown.hourPrice()));
    const std::string mood = Localization::StringFromMood(shown.mood());
    // The limit is inclusive: a mood of 10 is red, 11 is plain.
    if (shown.mood() <= 10)
        OutputElementRow(Red(Key("balance_mood")), Red(mood));
    else
        OutputElementRow(Key("balance_mood"), mood);
    OutputElementRow(Key("balance_moodCoeff"), Localization::StringFromMoodCoeff(shown.MoodCoeff));
    OutputElementRow(Key("balance_year"), shown.yearsPassedToString());
    OutputElementRow(Key("balance_age"), int64_t{shown.Age}, units::yearForValue(shown.Age));
}

// Splits the time cards by sign into gains and uses, lets a booked card join through its preview,
// then puts out the free hours and both lists.
void BalanceView::SetupTimeTab(const Player& shown) {
    OutputHeaderRow(TitleForState(BalanceState::Time));
    std::vector<std::shared_ptr<Card>> gains;
    std::vector<std::shared_ptr<Card>> uses;
    for (const auto& card : shown.cards()) {
        // The left-out card is passed over before the split; it can come back below as the preview
        // row, on the side its preview amount calls for.
        if (IsLeftOut(*card) || !IsCardForBalanceList(*card, BalanceState::Time))
            continue;
        (card->time > 0 ? gains : uses).push_back(card);
    }
    const int32_t* preview = PreviewAmount(BalanceState::Time);
    const auto listed = [](const std::vector<std::shared_ptr<Card>>& cards, const std::shared_ptr<Card>& card) {
        return std::find(cards.begin(), cards.end(), card) != cards.end();
    };
    // Adds the booked card when the loop above hasn't listed it, so it gets a single row. The
    // preview's sign decides the side, not the card's own hours: -6 puts it among the uses, 0 adds
    // nothing.
    if (preview && tempCard && !listed(gains, tempCard) && !listed(uses, tempCard)) {
        if (*preview > 0)
            gains.push_back(tempCard);
        else if (*preview < 0)
            uses.push_back(tempCard);
    }
    // With 20 hours and a preview of -26 this is -6: the free row shows 0 and a second row shows
    // -6 as needed.
    const int64_t freeTime = WithPreview(BalanceState::Time, shown.time);
    OutputElementRow(Key("balance_timeFree") + ":", std::max<int64_t>(freeTime, 0), units::time());
    if (freeTime < 0)
        OutputElementRow(Key("balance_timeNeed") + ":", freeTime, units::time());

    // Sorts the given list in place. The booked card shows its preview amount instead of its own
    // hours, and its row is put out as draggable.
    const auto outputCards = [this, preview](std::vector<std::shared_ptr<Card>>& cards) {
        SortByTitle(cards);
        for (const auto& card : cards) {
            if (preview && card == tempCard)
                OutputElementRow(card->title(), int64_t{*preview}, units::time(), false, card, true);
            else
                AddCardToBalanceList(card, BalanceState::Time);
        }
    };
    OutputCategoryRow(Key("balance_timeActive"));
    outputCards(gains);
    // One bonus serves both halves: above 0 it closes the gains, below 0 the uses, and 0 gives no
    // row.
    const int32_t moodBonus = shown.TimeBonusByMood();
    if (moodBonus > 0)
        OutputElementRow(Key("balance_moodGood"), int64_t{moodBonus}, units::time());
    OutputCategoryRow(Key("balance_timePassive"));
    // The hours the years take, named as such: "Age" beside hours reads as an age.
    OutputElementRow(Key("balance_ageTime"), -int64_t{shown.AgePassiveFine}, units::time());
    outputCards(uses);
    if (moodBonus < 0)
        OutputElementRow(Key("balance_moodBad"), int64_t{moodBonus}, units::time());
}

// The checklist tests the player's figures without adding a preview, unlike the common and time
// tabs.
void BalanceView::SetupCharacterTab(const Player& shown) {
    OrderedMap<std::string, std::string> vars;
    vars.insert_or_assign("winMoney", units::CurrencyFormat(SettingsManager::moneyForWin));
    vars.insert_or_assign("winTime", Helpers::GroupedNumber(SettingsManager::timeFree) + " " + units::time());

    // Stays empty when the player has no dream; the checklist still puts out its four rows then.
    std::string dreamLine;
    if (shown.dream)
        dreamLine = Marked(shown.FindCard(shown.dream->id()) != nullptr, shown.dream->title());
    else
        Debug::LogError("У игрока " + shown.title + "(" + std::to_string(shown.ChacaterCardIndx) + ") нет мечты!");
    // Money and free time are met on reaching their target, the cash flow only beyond its own:
    // with expense -3000, a cash flow of 3000 is red and 3001 green.
    const std::string moneyLine = Marked(shown.allMoney() >= SettingsManager::moneyForWin,
                                         Helpers::StringWithVars(Key("balance_winMoney"), vars));
    // As the win test has it: the cash flow must exceed the expenses' magnitude.
    const std::string cashflowLine = Marked(shown.cashflow() > -shown.expense, Key("balance_winCashflow"));
    const std::string timeLine =
        Marked(shown.time >= SettingsManager::timeFree, Helpers::StringWithVars(Key("balance_winTime"), vars));

    OutputHeaderRow(TitleForState(BalanceState::Character));
    OutputCategoryRow(Key("balance_winTitle"));
    for (const std::string& line : {dreamLine, moneyLine, cashflowLine, timeLine})
        OutputElementRow(line, std::string(), true);

    // The deck's index is cast to CardCategory for the heading, so the order of `decks` has to
    // match that enum.
    for (std::size_t index = 0; index < shown.decks.size(); ++index) {
        std::vector<std::shared_ptr<Card>> life;
        for (const auto& card : shown.decks[index])
            if (!IsLeftOut(*card) && (card->isEducational() || card->isPeople() || card->isDream() || card->isFamily()))
                life.push_back(card);
        // Without this, a deck with no life cards would leave a bare heading.
        if (life.empty())
            continue;
        OutputCategoryRow(Localization::StringForKey(std::string(CardCategoryName(static_cast<CardCategory>(index)))));
        SortByTitle(life);
        for (const auto& card : life)
            AddCardToBalanceList(card, BalanceState::Character);
    }
}
