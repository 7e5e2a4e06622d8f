#pragma once

#include "cards/ActionCard.h"
#include "cards/BusinessUpgrade.h"
#include "cards/CardCategory.h"
#include "cards/CardOption.h"
#include "cards/DelayedEvent.h"
#include "cards/LanguageTexts.h"
#include "market/StockTrend.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One card of the game: a job, a course, a business, a stock, a loan, a dream and the rest.
// Money is in the base currency unit with the player's sign: a negative price is a cost or an
// asset's value, a negative income an expense. The members are declared in save order.
// Cards are compared by identity; a player's card is a DeepCopy of a database card.
class Card {
public:
    Card() = default;
    virtual ~Card() = default;

    CardCategory category = CardCategory::Dream;

private:
    std::string id_ = "id0";

public:
    std::optional<std::string> image;

private:
    SharedLanguageTexts title_ = NewLanguageTexts();
    SharedLanguageTexts subtitle_ = NewLanguageTexts();
    SharedLanguageTexts subcategory_ = NewLanguageTexts();
    SharedLanguageTexts description_ = NewLanguageTexts();
    SharedLanguageTexts logTaked_ = NewLanguageTexts();
    SharedLanguageTexts logReject_ = NewLanguageTexts();

public:
    int32_t basePrice = 0;

private:
    int32_t price_ = 0;

public:
    int32_t stockMaxPrice = std::numeric_limits<int32_t>::max();
    bool realtyFactor = false;

private:
    int32_t income_ = 0;

public:
    int32_t time = 0;
    float bonusBasket = 0;
    float bonusBusiness = 0;
    float bonusSalary = 0;
    float bonusRealty = 0;
    int32_t bonusMood = 0;
    int32_t takedCellIndex = 0;
    int32_t actionInterval = 2;
    int32_t duration = -1;
    float chance = 1;
    bool forAllPlayers = false;
    bool holy = false;
    bool predictable = true;
    bool canBeSaled = false;
    int32_t priceQuitWork = 0;
    int32_t priceFiredWork = 0;
    bool book = true;
    std::vector<CardOption> options;
    bool reject = false;
    std::optional<std::string> rejectGive;
    bool reuse = false;

private:
    std::string give_;
    std::string need_;
    std::string shield_;
    std::string remove_;

public:
    // Shared with every copy of the card; null when the card has no action.
    std::shared_ptr<const ActionCard> action;
    int32_t upgradeLevel = 0;
    std::vector<BusinessUpgrade> upgrades;
    std::vector<DelayedEvent> delayed;
    float botRate = 0;
    int32_t loanSumMin = 0;

private:
    int32_t loanSumMax_ = 0;

public:
    int32_t loanYearsMin = 1;
    int32_t loanYearsMax = 3;
    float loanPercent = 0.2f;
    int32_t loanMonthlyMain = 0;
    int32_t loanMonthlyPercent = 0;

private:
    std::string targets_;

public:
    bool shortPosition = false;
    bool mutualMember = false;
    StockTrend stockTrend = StockTrend::Free;
    float stockDefaultChance = 0;
    float stockDefaultOffsetDown = 0;
    float stockDefaultOffsetUp = 0;
    float stockTrendFactor = 1;
    std::vector<int32_t> stockHistory;
    int32_t stockCount = 0;
    int32_t buyedStockPrice = 0;
    int32_t dividendMax = 0;
    int32_t zeroDividendChance = 0;
    bool hasOwnCard = false;
    bool resetOwnCard = false;
    int32_t maxOwnCardInMonths = 0;
    std::optional<std::string> ownCardSetter;
    int32_t ownCardInMonths = 0;
    std::optional<std::string> hasOwnVar;
    bool resetOwnVar = false;
    int32_t maxOwnVarInMonths = 0;
    std::optional<std::string> ownVarSetter;
    std::optional<int32_t> costInPoints;
    bool isNamedCard = false;
    std::optional<std::string> name;

    const std::string& id() const { return id_; }
    const std::string& give() const { return give_; }
    const std::string& need() const { return need_; }
    const std::string& shield() const { return shield_; }
    const std::string& remove() const { return remove_; }
    const std::string& targets() const { return targets_; }
    int32_t RealIncome() const { return income_; }

protected:
    Card(const Card&) = default;
    Card& operator=(const Card&) = default;
};
