// Player: cash changes and the recomputation of the monthly figures from the owned cards.
#include "player/Player.h"

#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "engine/Notices.h"
#include "engine/NotificationHub.h"
#include "market/StockManager.h"
#include "party/Party.h"
#include "player/TokenAnimation.h"
#include "utils/Helpers.h"
#include "utils/Others.h"
#include "utils/UnicodeText.h"

#include <algorithm>

namespace {

// Applies cash changes and rebuilds the monthly figures from the held cards. UpdateBalance is the
// hub: it first writes market prices and earned bonuses into the cards, then BalanceFromCards
// reads those cards without changing them, and the results are copied into the player's fields.
// The give cache is rebuilt in the same run, because conditions look flags up there instead of in
// the cards. BalanceChanged goes out after the new figures are in place. Cards under booking stay
// out of both the figures and the cache.
bool InProcess(const Card& card) {
    return card.isBusinessInProcess() || card.isEducationInProcess();
}

// A 32-bit amount negated without overflow: values of cards count as positive sums.
int64_t Negated(int32_t amount) {
    // The widening comes before the minus: -2147483648 becomes 2147483648, which 32 bits cannot
    // hold.
    return -int64_t{amount};
}

}  // namespace

// CashChanged goes out before UpdateBalance, so its listeners get the new cash beside the income,
// expense and time of the previous recomputation. The recomputation runs for a value of 0 too.
void Player::moneyOp(int64_t value, bool sound) {
    MoneyOpValue(value);
    NotificationHub::Global().Raise(CashChanged{*this, money_});
    MoneyEffect(value, sound);
    UpdateBalance();
}

// The sound flag silences the floating text as well as the cue.
void Player::MoneyEffect(int64_t value, bool sound) {
    if (!sound || value == 0 || isBot)
        return;
    NotificationHub::Global().Raise(SoundCued{SoundCue::Money});
    // The negative text carries its own minus sign; the token shows it in red.
    animation_->animatedStringsQueue.push_back((value > 0 ? "+" : "") + Localization::units::CurrencyFormat(value));
}

void Player::UpdateBalance() {
    RepriceHeldStocks();
    WriteEarnedBonuses();
    const BalanceFigures figures = BalanceFromCards();
    income = figures.income;
    expense = figures.expense;
    active = figures.active;
    passive = figures.passive;
    time = figures.time;
    RebuildGiveCache();
    // bonusBasket has to be set before BasketDescription, which prints it. The cost is stored as a
    // negative income: a basket of 300 gives the card -300.
    if (ConsumerBasket) {
        ConsumerBasket->bonusBasket = SettingsManager::basketDefaultPercent;
        ConsumerBasket->SetDescriptionDict(NewLanguageTexts(BasketDescription()));
        ConsumerBasket->setIncome(-figures.basket);
    }

    // The balance sheet, the bankruptcy sums and the open card windows redraw themselves from it.
    NotificationHub::Global().Raise(BalanceChanged{*this});

    const Party* party = Party::instance();
    if (party && party->state != GameState::NoGame && isFirst() && !isBot)
        NotificationHub::Global().Raise(HumanGivesGathered{*this, giveCache});
}

// Two passes are needed: GetExpense takes the total income, so the income must be complete before
// the first expense is asked for. In one pass the result would depend on the order of the cards.
BalanceFigures Player::BalanceFromCards() const {
    // The basket's own income is its living cost, which is taken from the final income at the end:
    // in the sums it counts as a card without income.
    const auto earns = [this](const Card& card) { return !IsUnderBooking(card) && &card != ConsumerBasket.get(); };
    BalanceFigures figures;
    ForEachOwnedCard([&](const Card& card) {
        // The bare income decides whether a card counts here; the bonus only affects the amount
        // added.
        if (earns(card) && card.income() >= 1)
            figures.income = Helpers::SafeIntAddition(figures.income, card.incomeWithBonus());
    });

    int32_t hours = SettingsManager::timeFree;
    ForEachOwnedCard([&](const Card& card) {
        if (IsUnderBooking(card))
            return;
        // Hours are added ahead of the earns test, so a basket met in this loop still counts with
        // its time.
        hours = Helpers::SafeIntAddition(hours, card.time);
        if (!earns(card))
            return;
        if (card.income() < 0)
            figures.expense = Helpers::SafeIntAddition(figures.expense, card.GetExpense(figures.income));
        if (card.isActive()) {
            // Ordinary assets enter with their sign turned: a price of -5000 adds 5000. A short
            // position keeps the sign of its stockSum.
            const int64_t value = !card.isStock()      ? Negated(card.price())
                                  : card.shortPosition ? int64_t{card.stockSum()}
                                                       : Negated(card.stockSum());
            figures.active = Helpers::SafeIntAddition(figures.active, value);
        } else if (card.isPassive()) {
            figures.passive = Helpers::SafeIntAddition(figures.passive, Negated(card.price()));
        }
    });
    // With a mood bonus of 10, 100 hours and a fine of 5 the free time is 105. Bonus and hours are
    // added in 64 bits.
    figures.time = Helpers::SafeIntAddition(int64_t{TimeBonusByMood()} + hours, -int64_t{AgePassiveFine});

    if (ConsumerBasket) {
        // The living cost grows with income, but never below the minimum basket.
        figures.basket = std::max(
            Helpers::MoneyRound(SettingsManager::basketDefaultPercent * static_cast<float>(figures.income), 1.0f),
            SettingsManager::basketMinSize);
        // The cost is subtracted: an expense of -700 and a basket of 300 give -1000.
        figures.expense = Helpers::SafeIntAddition(figures.expense, -int64_t{figures.basket});
    }
    return figures;
}

// An empty result means "leave the stored bonus alone", which differs from 0, a value that gets
// written.
std::optional<float> Player::EarnedBonus(const Card& card) const {
    const bool business = card.isBusiness();
    if ((!business && !card.isWork()) || IsUnderBooking(card) || card.income() == 0)
        return std::nullopt;
    // A business still in process earns 0 even when other cards would contribute to it.
    return business && card.isBusinessInProcess() ? 0 : BonusForCard(card);
}

// The order of the cards does not matter: bonuses are written only into jobs and businesses, and
// ContributedBonus takes nothing from those, so no result feeds another.
void Player::WriteEarnedBonuses() {
    ForEachOwnedCard([this](Card& card) {
        if (const std::optional<float> bonus = EarnedBonus(card))
            (card.isBusiness() ? card.bonusBusiness : card.bonusSalary) = *bonus;
    });
}

// Built from nothing each time, so the flags of a card that has left disappear with it.
void Player::RebuildGiveCache() {
    giveCache.clear();
    ForEachOwnedCard([this](const Card& card) {
        if (IsUnderBooking(card))
            return;
        // Items with "=" are left out. A give of "Degree" enters as "degree", or as "!degree"
        // while its card is in process; hasVar accepts the marked form only when readiness is not
        // asked for.
        for (const std::string& item : Helpers::SeparateString(card.give()))
            if (item.find('=') == std::string::npos)
                giveCache.insert((InProcess(card) ? "!" : "") + UnicodeText::ToLower(item));
    });
    giveCache.insert(Others::GetVarNameByDifficulty(Difficulty));
}

// "gold#3" gives "gold"; "gold" and "#3" give nothing. The view points into the card's id, so it
// must not outlive the card.
std::optional<std::string_view> Player::MarketIdOfShare(const Card& share) {
    const std::size_t hash = share.id().find('#');
    if (hash == std::string::npos || hash == 0)
        return std::nullopt;
    return std::string_view(share.id()).substr(0, hash);
}

void Player::RepriceHeldStocks() {
    StockManager* market = StockManager::instance();
    for (const auto& stock : deck(CardCategory::Stock)) {
        const std::optional<std::string_view> marketId = MarketIdOfShare(*stock);
        if (!marketId)
            continue;
        // Checked inside the loop, so a missing market is reported only when some held share needs
        // a price, and only once per call.
        if (!market) {
            Debug::LogError("UpdateBalance: no stock market, held stocks keep their prices");
            return;
        }
        const int32_t marketPrice = market->StockPriceForID(*marketId);
        // Every write of a stock's price lengthens its history.
        if (marketPrice != stock->price())
            stock->setPrice(marketPrice);
    }
}

// Needs ConsumerBasket to be set; UpdateBalance tests that before calling.
OrderedMap<std::string, std::string> Player::BasketDescription() const {
    const std::string line =
        "\n• " + ConsumerBasket->title() + "\u00A0" + Helpers::PercentText(ConsumerBasket->bonusBasket);
    OrderedMap<std::string, std::string> texts = Localization::DictionaryForKey("basketCardDescription");
    for (auto& [language, text] : texts)
        text += line;
    return texts;
}

// On a job or business the bonus fields hold what it receives, so counting them here would feed
// results back into the sum.
float Player::ContributedBonus(const Card& owned, const Card& card, bool toBusiness) {
    if (owned.isWork() || owned.isBusiness())
        return 0;
    const float bonus = toBusiness ? owned.bonusBusiness : owned.bonusSalary;
    return bonus != 0 && owned.IsCardHaveTarget(card.id()) ? bonus : 0;
}

CardSet Player::BonusCardsForCard(const Card& card) const {
    CardSet contributors;
    const bool business = card.isBusiness();
    if (!business && !card.isWork())
        return contributors;
    for (const auto& owned : cards())
        if (ContributedBonus(*owned, card, business) != 0)
            contributors.Add(owned);
    return contributors;
}

// The floor applies to the finished sum, not to single cards: 0.5 and -2 make -1.5, which becomes
// -1.
float Player::BonusForCard(const Card& card) const {
    const bool business = card.isBusiness();
    if (!business && !card.isWork())
        return 0;
    // Summed in place: the balance asks it of every job and business at each recomputation.
    float bonus = 0;
    ForEachOwnedCard([&](const Card& owned) { bonus += ContributedBonus(owned, card, business); });
    return std::max(bonus, -1.0f);
}

// Relies on the thresholds being in ascending order, since the search starts from the back. With
// thresholds 0, 50 and 80 a mood of 60 takes the hours of 50; a mood below the lowest gets 0.
int32_t Player::TimeBonusByMood() const {
    const int32_t mood = moodWithBonus();
    // The largest threshold not above the mood gives its hours.
    const auto& bonuses = SettingsManager::moodTimeBonuses;
    for (auto it = bonuses.rbegin(); it != bonuses.rend(); ++it)
        if (it->first <= mood)
            return it->second;
    return 0;
}
