// StockManager: the dividend day, and the lifts that bring a paying stock back up after its gap.
#include "market/StockManager.h"

#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "player/LogManager.h"
#include "player/Player.h"
#include "player/PlayerVars.h"
#include "utils/Helpers.h"
#include "utils/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// While it is stored, every dividend stock pays 10% on every dividend day.
constexpr std::string_view kDivDebug = "DivDebug";
const std::string kCrisis = "кризис";

std::string Number(float value) {
    return NumberText::FromFloat(value);
}

// The price gap of a paying stock: the dividend per share, rounded up.
float GapFor(const Card& stock, int32_t percent) {
    const float sharePrice = static_cast<float>(std::llabs(int64_t{stock.price()}));
    return std::ceil(sharePrice / 100.0f * static_cast<float>(percent));
}

// A held share's id is the stock's id, "#" and a random suffix; a share held under the bare id is
// the stock's too. Titles are not used: they follow the display language and need not be unique.
bool IsShareOf(const Card& holding, const Card& stock) {
    const std::optional<std::string> base = Helpers::idFromRandomString(holding.id());
    return base && *base == stock.id();
}

void GameLog(const std::string& text, const OrderedMap<std::string, std::string>& vars) {
    LogManager::Write(text, vars, "UpdateDividends");
}

// The player that keeps the lifts: the first player, or the head of the list when none of it is.
Player* LiftHolder(const std::vector<Player*>& players) {
    const auto first = std::find_if(players.begin(), players.end(), [](const Player* p) { return p && p->isFirst(); });
    if (first != players.end())
        return *first;
    const auto head = std::find_if(players.begin(), players.end(), [](const Player* p) { return p != nullptr; });
    return head != players.end() ? *head : nullptr;
}

}  // namespace

StockManager::StockDivData::StockDivData(std::shared_ptr<Card> stock) : stock_(std::move(stock)) {
    // Drawn for every stock, so the sequence of draws does not depend on which stocks pay.
    const int32_t roll = Random::Range(0, 100);
    isDividendsStock_ = stock_->dividendMax > 0;
    if (!isDividendsStock_)
        return;
    hasDividends_ = roll >= stock_->zeroDividendChance;
    percent_ = Random::Range(0, stock_->dividendMax);
    if (Prefs::HasKey(kDivDebug)) {
        percent_ = 10;
        hasDividends_ = true;
    }
}

std::string StockManager::UpdateDividends(const std::vector<Player*>& players) {
    std::string result;
    std::vector<StockDivData> day;
    for (const std::shared_ptr<Card>& stock : stockCards)
        if (stock)
            day.emplace_back(stock);

    // One lift per paying stock, whatever the number of players: each lift raises the price once.
    Player* liftHolder = LiftHolder(players);

    for (Player* player : players) {
        if (!player)
            continue;
        const CardSet& holdings = player->decks[CategoryIndex(CardCategory::Stock)];
        std::string longs;
        std::string shorts;
        int64_t total = 0;
        int32_t held = 0;
        int32_t unpaid = 0;

        for (const StockDivData& data : day) {
            if (!data.IsDividendsStock())
                continue;
            const Card& stock = *data.Stock();
            std::vector<std::shared_ptr<Card>> shares;
            std::copy_if(holdings.begin(), holdings.end(), std::back_inserter(shares),
                         [&stock](const std::shared_ptr<Card>& holding) { return IsShareOf(*holding, stock); });
            if (shares.empty())
                continue;
            if (player->haveVarCache(kCrisis)) {
                Debug::Log("Кризис - диведенды не выплачиваются");
                continue;
            }
            ++held;
            const std::string title = stock.title();
            const std::string percent = std::to_string(data.Percent());
            float longSum = 0;
            float shortSum = 0;
            if (!data.HasDividends()) {
                ++unpaid;
                Debug::Log("Нет диведендов по акициям " + title);
            } else {
                Debug::Log("Есть диведенды по акициям " + title);
                if (data.Percent() == 0) {
                    Debug::Log("Процент диведендов: " + percent + " -> игнорируем");
                    ++unpaid;
                } else {
                    const int64_t sharePrice = std::llabs(int64_t{stock.price()});
                    Debug::Log("Процент диведендов: " + percent + " падение на " +
                               Number(GapFor(stock, data.Percent())) + " (текущая цена " + std::to_string(sharePrice) +
                               ")");
                    for (const std::shared_ptr<Card>& share : shares) {
                        // In 64 bits: a large holding's value leaves the 32-bit range.
                        const int64_t value = sharePrice * share->stockCount;
                        const float dividend = static_cast<float>(value) / 100.0f * static_cast<float>(data.Percent());
                        (share->shortPosition ? shortSum : longSum) += dividend;
                        Debug::Log(
                            "У игрока " + std::to_string(share->stockCount) +
                            (share->shortPosition ? " акций короткой позиции, по " : " акций длинной позиции, по ") +
                            std::to_string(sharePrice) + " = " + std::to_string(value) + ", диведендов " +
                            Number(dividend));
                    }
                }
            }
            // Rounded after every stock, so the next one adds to the rounded total.
            total = Helpers::MoneyRound(longSum + static_cast<float>(total) - shortSum, 1.0f);

            int64_t shareCount = 0;
            for (const std::shared_ptr<Card>& share : shares)
                shareCount += share->stockCount;
            const float perShare = shareCount != 0 ? (longSum + shortSum) / static_cast<float>(shareCount) : 0.0f;
            Debug::Log("На акцию диведендов (Длинные+Короткие)/всего акций = (" + Number(longSum) + "+" +
                       Number(shortSum) + ")/" + std::to_string(shareCount) + "= " + Number(perShare));

            const auto line = [&](float each, float sum) {
                using units = Localization::units;
                return title + ": " + percent + "% (" + units::CurrencyFormatForDividends(each) + " " +
                       Localization::StringForKey("dividendTextBetween") + " " +
                       units::CurrencyFormatForDividends(sum) + ")\n";
            };
            if (longSum != 0)
                longs += line(perShare, longSum);
            if (shortSum != 0)
                shorts += line(-perShare, -shortSum);
        }

        if (player == liftHolder) {
            std::vector<DelayedEvent> lifts;
            for (const StockDivData& data : day) {
                if (!data.HasDividends() || data.Percent() == 0)
                    continue;
                Card& stock = *data.Stock();
                const float gap = GapFor(stock, data.Percent());
                Debug::Log("Тренд " + std::string(StockTrendName(stock.stockTrend)) + " прерывается, дивгеп");
                stock.duration = 1;
                stock.stockTrend = StockTrend::DividendsDown;
                stock.stockTrendFactor = gap;
                DelayedEvent lift;
                lift.delay =
                    Random::Range(SettingsManager::stockDivUpTrendDelayMin, SettingsManager::stockDivUpTrendDelayMax);
                lift.setTargets(stock.id());
                lift.trend = StockTrend::DividendsUp;
                lift.trendFactor = gap;
                lifts.push_back(std::move(lift));
            }
            if (!lifts.empty())
                GiveDividendLifts(*player, lifts);
        }

        if (total != 0) {
            Debug::Log("Итого после диведендов, игрок получает/теряет " + std::to_string(total));
            player->moneyOp(total, true);
            std::string report;
            if (!longs.empty())
                report += Localization::StringForKey("dividendTextForLongs") + "\n" + longs;
            if (!shorts.empty())
                report += Localization::StringForKey("dividendTextForShorts") + "\n" + shorts;
            if (player->isFirst())
                result = report;
            else
                GameLog(Localization::StringForKey("logDividends") + "\n" + report,
                        Helpers::VarsDictWithPlayer(*player));
        } else if (held >= 1 && held == unpaid) {
            Debug::Log("Нет дивидендов по всем акциям");
            if (player->isFirst())
                result = Localization::StringForKey("dividendText");
            else
                GameLog(Localization::StringForKey("logDividends"), Helpers::VarsDictWithPlayer(*player));
        }
    }
    return result;
}

void StockManager::GiveDividendLifts(Player& player, const std::vector<DelayedEvent>& lifts) {
    // Taking a card with an id already held adds nothing, so later days join the card held.
    if (const std::shared_ptr<Card> held = player.FindCard(kDividendLiftCardId)) {
        held->delayed.insert(held->delayed.end(), lifts.begin(), lifts.end());
        return;
    }
    Card hidden(kDividendLiftCardId);
    hidden.category = CardCategory::Stock;
    hidden.delayed = lifts;
    player.TakeCard(hidden, false);
}

void StockManager::PassDividendLifts(Player& from, Player& to) {
    if (&from == &to)
        return;
    const std::shared_ptr<Card> held = from.FindCard(kDividendLiftCardId);
    if (!held || held->delayed.empty())
        return;
    // Moved, not copied: a lift raised twice would lift the price twice.
    const std::vector<DelayedEvent> lifts = std::move(held->delayed);
    held->delayed.clear();
    GiveDividendLifts(to, lifts);
}
