// Player: cash changes and the recomputation of the monthly figures from the owned cards.
#include "player/Player.h"

#include "achievements/AchievementsManager.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "engine/NotificationHub.h"
#include "engine/Notices.h"
#include "game/GameManager.h"
#include "game/TokenAnimation.h"
#include "market/StockManager.h"
#include "ui/SoundManager.h"
#include "utils/Helpers.h"
#include "utils/Others.h"
#include "utils/UnicodeText.h"

#include <algorithm>

namespace {

bool InProcess(const Card& card) { return card.isBusinessInProcess() || card.isEducationInProcess(); }

// A 32-bit amount negated without overflow: values of cards count as positive sums.
int64_t Negated(int32_t amount) { return -int64_t{amount}; }

}  // namespace

void Player::moneyOp(int64_t value, bool sound) {
    MoneyOpValue(value);
    NotificationHub::Global().Raise(CashChanged{*this, money_});
    MoneyEffect(value, sound);
    UpdateBalance();
}

void Player::MoneyEffect(int64_t value, bool sound) {
    if (!sound || value == 0 || isBot)
        return;
    if (SoundManager* sounds = SoundManager::instance())
        sounds->PlayMoney();
    // The negative text carries its own minus sign; the token shows it in red.
    animation_->animatedStringsQueue.push_back((value > 0 ? "+" : "") + Localization::units::CurrencyFormat(value));
}

void Player::UpdateBalance() {
    income = 0;
    expense = 0;
    active = 0;
    passive = 0;
    RepriceHeldStocks();
    OrderedMap<std::string, std::string> basketDescription;
    if (ConsumerBasket) {
        ConsumerBasket->setIncome(0);
        ConsumerBasket->bonusBasket = SettingsManager::basketDefaultPercent;
        basketDescription = BasketDescription();
    }
    giveCache.clear();

    for (const auto& card : cards()) {
        if (IsUnderBooking(*card))
            continue;
        if (card->income() != 0) {
            if (card->isBusiness())
                card->bonusBusiness = card->isBusinessInProcess() ? 0 : BonusForCard(*card);
            else if (card->isWork())
                card->bonusSalary = BonusForCard(*card);
        }
        if (card->income() >= 1)
            income = Helpers::SafeIntAddition(income, card->incomeWithBonus());
    }

    int32_t hours = SettingsManager::timeFree;
    for (const auto& card : cards()) {
        if (IsUnderBooking(*card))
            continue;
        if (card->income() < 0)
            expense = Helpers::SafeIntAddition(expense, card->GetExpense(income));
        if (card->isActive()) {
            const int64_t value = !card->isStock() ? Negated(card->price())
                                  : card->shortPosition ? int64_t{card->stockSum()}
                                                        : Negated(card->stockSum());
            active = Helpers::SafeIntAddition(active, value);
        } else if (card->isPassive()) {
            passive = Helpers::SafeIntAddition(passive, Negated(card->price()));
        }
        hours = Helpers::SafeIntAddition(hours, card->time);
        for (const std::string& item : Helpers::SeparateString(card->give()))
            if (item.find('=') == std::string::npos)
                giveCache.insert((InProcess(*card) ? "!" : "") + UnicodeText::ToLower(item));
    }
    giveCache.insert(Others::GetVarNameByDifficulty(Difficulty));
    time = Helpers::SafeIntAddition(int64_t{TimeBonusByMood()} + hours, -int64_t{AgePassiveFine});

    if (ConsumerBasket) {
        ConsumerBasket->SetDescriptionDict(NewLanguageTexts(basketDescription));
        // The living cost grows with income, but never below the minimum basket.
        const int32_t basket = std::max(Helpers::MoneyRound(ConsumerBasket->bonusBasket * static_cast<float>(income), 1.0f),
                                        SettingsManager::basketMinSize);
        ConsumerBasket->setIncome(-basket);
        expense = Helpers::SafeIntAddition(expense, -int64_t{basket});
    }

    // The balance sheet, the bankruptcy sums and the open card windows redraw themselves from it.
    NotificationHub::Global().Raise(BalanceChanged{*this});

    const GameManager* game = GameManager::instance();
    if (game && game->state != GameState::NoGame && isFirst() && !isBot)
        if (AchievementsManager* achievements = AchievementsManager::instance())
            achievements->CheckSpecialGivesAchievement(*this, giveCache);
}

void Player::RepriceHeldStocks() {
    StockManager* market = StockManager::instance();
    for (const auto& stock : deck(CardCategory::Stock)) {
        const std::size_t hash = stock->id().find('#');
        // Only instance ids follow the market; a stock held under its bare id keeps its price.
        if (hash == std::string::npos || hash == 0)
            continue;
        if (!market) {
            Debug::LogError("UpdateBalance: no stock market, held stocks keep their prices");
            return;
        }
        const int32_t marketPrice = market->StockPriceForID(stock->id().substr(0, hash));
        // Every write of a stock's price lengthens its history.
        if (marketPrice != stock->price())
            stock->setPrice(marketPrice);
    }
}

OrderedMap<std::string, std::string> Player::BasketDescription() const {
    const std::string line = "\n• " + ConsumerBasket->title() + "\u00A0" + Helpers::PercentText(ConsumerBasket->bonusBasket);
    OrderedMap<std::string, std::string> texts = Localization::DictionaryForKey("basketCardDescription");
    for (auto& [language, text] : texts)
        text += line;
    return texts;
}

CardSet Player::BonusCardsForCard(const Card& card) const {
    CardSet contributors;
    if (!card.isBusiness() && !card.isWork())
        return contributors;
    for (const auto& owned : cards()) {
        if (owned->isBusiness() || owned->isWork())
            continue;
        const float bonus = card.isBusiness() ? owned->bonusBusiness : owned->bonusSalary;
        if (bonus != 0 && owned->IsCardHaveTarget(card.id()))
            contributors.Add(owned);
    }
    return contributors;
}

float Player::BonusForCard(const Card& card) const {
    float bonus = 0;
    for (const auto& contributor : BonusCardsForCard(card))
        bonus += card.isBusiness() ? contributor->bonusBusiness : contributor->bonusSalary;
    return std::max(bonus, -1.0f);
}

int32_t Player::TimeBonusByMood() const {
    const int32_t mood = moodWithBonus();
    // The largest threshold not above the mood gives its hours.
    const auto& bonuses = SettingsManager::moodTimeBonuses;
    for (auto it = bonuses.rbegin(); it != bonuses.rend(); ++it)
        if (it->first <= mood)
            return it->second;
    return 0;
}
