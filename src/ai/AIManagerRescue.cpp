// AIManager: what a computer opponent in debt sells to stay in the game, and its children's names.
#include "ai/AIDecision.h"
#include "ai/AIManager.h"

#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Random.h"
#include "player/Marketplace.h"
#include "player/Player.h"
#include "utils/RandomNames.h"
#include "utils/SafeConvert.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

namespace {

// The card that lifts share prices back after a dividend day holds no shares of its own.
constexpr std::string_view kDividendLiftId = "delayedstockfactor";
constexpr std::string_view kShortDepositId = "@deposit_short";

const CardSet& Deck(const Player& player, CardCategory category) {
    return player.decks[CategoryIndex(category)];
}

std::shared_ptr<Card> FirstSaleable(const Player& player, CardCategory category) {
    const CardSet& deck = Deck(player, category);
    const auto found = std::find_if(deck.begin(), deck.end(), [](const auto& card) { return card->canBeSaled; });
    return found == deck.end() ? nullptr : *found;
}

// Sold at once at the price whose sale is certain.
void SellAtOnce(Player& player, const std::shared_ptr<Card>& card) {
    player.SellLot(std::make_shared<MarketLot>(card, &player, Marketplace::PriceForChance(1, *card), -1));
}

}  // namespace

void AIManager::FailureSales(Player& player) {
    AIDecision trace(&player);
    trace.Begin("Нет денег : Отчаянно пытаемся что-то провернуть");
    std::string result;
    int32_t sales = 0;
    do {
        result = SellSomething(player);
        trace.Note("Что-то удалось: " + result + ", player.money = " + std::to_string(player.money()));
        ++sales;
    } while (player.money() < 0 && result != "false" && sales < kMaxRescueSales);
    trace.End();
}

std::string AIManager::SellSomething(Player& player) {
    if (const CardSet& deposits = Deck(player, CardCategory::Deposit); !deposits.empty()) {
        const std::shared_ptr<Card> deposit = *deposits.begin();
        if (deposit->id() == kShortDepositId) {
            // The whole balance: the card's price is the negated balance.
            if (player.ShortDepositOperation(deposit->price()))
                return "ShortDepositOperation";
        } else {
            player.CloseLongDeposit(*deposit);
            return "CloseLongDeposit";
        }
    }

    const CardSet& stocks = Deck(player, CardCategory::Stock);
    const auto held = std::find_if(stocks.begin(), stocks.end(), [](const auto& card) {
        return card->stockCount > 0 && card->id() != kDividendLiftId;
    });
    if (held != stocks.end()) {
        const std::shared_ptr<Card> stock = *held;
        if (player.SellStock(*stock, stock->stockCount))
            return "SellStock";
    }

    if (const std::shared_ptr<Card> routine = FirstSaleable(player, CardCategory::Routine)) {
        SellAtOnce(player, routine);
        return "SellLot(routine)";
    }

    // A loan whose monthly cost the cash flow still carries.
    const int32_t loan = player.MaxAllowedLoanForCard(nullptr, 0);
    const int32_t years = SettingsManager::loanYearsMax;
    if (loan >= 1 && years >= 1) {
        const float sum = static_cast<float>(loan);
        const int32_t monthly =
            SafeConvert::ToInt32(sum / static_cast<float>(years) / 12.0f +
                                 SettingsManager::loanPercent * sum * SettingsManager::loanPercentCoeff / 12.0f);
        if (player.cashflow() > monthly && player.TakeLoan(loan, years, nullptr))
            return "TakeLoan";
    }

    static constexpr std::array<std::pair<CardCategory, const char*>, 6> kAssets{{
        {CardCategory::BusinessSmall, "SellLot(businessS)"},
        {CardCategory::BusinessMedium, "SellLot(businessM)"},
        {CardCategory::BusinessBig, "SellLot(businessB)"},
        {CardCategory::RealtySmall, "SellLot(realtyS)"},
        {CardCategory::RealtyMedium, "SellLot(realtyM)"},
        {CardCategory::RealtyBig, "SellLot(realtyB)"},
    }};
    for (const auto& [category, result] : kAssets) {
        if (const std::shared_ptr<Card> asset = FirstSaleable(player, category)) {
            SellAtOnce(player, asset);
            return result;
        }
    }
    return "false";
}

std::vector<std::string> AIManager::GetChildNames(int32_t childCount) {
    const std::optional<RandomNames> lists = RandomNames::Load();
    const std::vector<std::string> list =
        lists ? lists->ForLanguage(Localization::currentLanguage()) : std::vector<std::string>{};
    std::vector<std::string> names;
    if (list.empty() || childCount <= 0)
        return names;

    // Every name of the list may be drawn; no name twice while unused ones remain.
    const std::size_t distinct = std::set<std::string>(list.begin(), list.end()).size();
    const std::size_t wanted = static_cast<std::size_t>(childCount);
    while (names.size() < std::min(wanted, distinct))
        names.push_back(RandomNames::DrawNotIn(list, names).value_or(list.front()));
    // More names than the list holds: the list again from its start.
    for (std::size_t i = 0; names.size() < wanted; ++i)
        names.push_back(list[i % list.size()]);
    return names;
}
