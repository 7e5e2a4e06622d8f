#pragma once

#include "cards/ActionCard.h"
#include "cards/BusinessUpgrade.h"
#include "cards/CardCategory.h"
#include "cards/CardConditions.h"
#include "cards/CardOption.h"
#include "cards/CardTexts.h"
#include "cards/DelayedEvent.h"
#include "cards/LanguageTexts.h"
#include "cards/StockTrend.h"
#include "utils/statefile/StateRecordTraits.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One card of the game: a job, a course, a business, a stock, a loan, a dream and the rest.
// Money is in the base currency unit with the player's sign: a negative price is a cost or an
// asset's value, a negative income an expense. The members are declared in save order, the
// condition lists of CardConditions apart. Cards are compared by identity; a player's card is a
// DeepCopy of a database card.
class Card : public CardConditions {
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

    explicit Card(std::string_view id);

    // Texts in the current language, with visible fallbacks ("#", the language code and a name)
    // when a text is missing.
    const std::string& id() const { return id_; }
    void setId(std::string_view id);
    // A title's "@price" shows the price as it stands (the cost the card's rows show).
    std::string title() const;
    std::string subtitle() const;
    // The title of every language as shown now, its price filled: for a record that outlives
    // the card's price (the loan taken for it).
    LanguageTexts TitleTextsShown() const;
    std::string subcategory() const;
    bool hasSubcategory() const;
    std::string description() const;
    std::string logTaked() const;
    std::string logReject() const;
    // The "ru" texts whatever the current language: language-independent keys; "" without one.
    std::string titleInvariant() const;
    std::string subcategoryInvariant() const;

    // The setters share the given dictionary; the getters return a copy.
    void SetTitleDict(SharedLanguageTexts texts);
    LanguageTexts GetTitleDict() const { return CardTexts::Of(title_); }
    const SharedLanguageTexts& SharedTitleDict() const { return title_; }
    void SetSubtitleDict(SharedLanguageTexts texts);
    LanguageTexts GetSubtitleDict() const { return CardTexts::Of(subtitle_); }
    void SetSubcategoryDict(SharedLanguageTexts texts);
    void SetDescriptionDict(SharedLanguageTexts texts);
    LanguageTexts GetDescriptionDict() const { return CardTexts::Of(description_); }
    void SetLogTakedDict(SharedLanguageTexts texts);
    LanguageTexts GetLogTakedDict() const { return CardTexts::Of(logTaked_); }
    // The dictionary itself, for a record that starts with the card's texts.
    const SharedLanguageTexts& SharedLogTakedDict() const { return logTaked_; }
    void SetLogRejectDict(SharedLanguageTexts texts);
    LanguageTexts GetLogRejectDict() const { return CardTexts::Of(logReject_); }

    // The targets list, stored lower-cased like the condition lists.
    const std::string& targets() const { return targets_; }
    void setTargets(std::string_view targets);

    // Money and time.
    int32_t price() const;
    // The price when the realty market stands at the given factor; price() asks the market for it.
    // A load reads the factor once for all its cards, since finding the market is a scene search.
    int32_t priceAt(float realtyFactor) const;
    // A stock also records the price, capped by stockMaxPrice, in its history.
    void setPrice(int32_t price);
    int32_t priceOriginal() const;
    // What the card costs, as a positive amount (64 bits: the lowest price has no 32-bit magnitude).
    int64_t cost() const { return -int64_t{price()}; }
    int32_t RealIncome() const { return income_; }
    // The income with the basket rule applied for the current player's income.
    int32_t income() const;
    void setIncome(int32_t income) { income_ = income; }
    // An expense that grows to the share bonusBasket of the player's income.
    int32_t GetExpense(int32_t playerIncome) const;
    int32_t incomeWithBonus() const;
    // Yearly return on the price.
    float koi() const;
    int32_t hourPrice() const;
    // The value of the shares held, clamped to the 32-bit range.
    int32_t stockSum() const;
    int32_t loanSumMax() const;
    int32_t loanSumMaxAt(float realtyFactor) const;
    void setLoanSumMax(int32_t loanSumMax) { loanSumMax_ = loanSumMax; }
    float realLoanPercent() const;
    bool hasLoan() const;

    // State.
    int32_t delay() const;
    bool isBusinessInProcess() const;
    bool isEducationInProcess() const;
    bool canBeDropped() const;
    bool isActive() const;
    bool isPassive() const;
    // Whether give holds a flag, not only assignments.
    bool GiveFlags() const;

    bool isDream() const { return category == CardCategory::Dream; }
    bool isWork() const { return category == CardCategory::Work; }
    bool isWeekend() const { return category == CardCategory::Weekend; }
    bool isPeople() const { return category == CardCategory::People; }
    bool isRoutine() const { return category == CardCategory::Routine; }
    bool isNews() const { return category == CardCategory::News; }
    bool isHappening() const { return category == CardCategory::Happening; }
    bool isBusiness() const;
    bool isRealty() const;
    bool isEducational() const;
    bool isTimeManagement() const { return category == CardCategory::TimeManagement; }
    bool isStock() const { return category == CardCategory::Stock; }
    bool isLoan() const { return category == CardCategory::Loan; }
    bool isDeposit() const { return category == CardCategory::Deposit; }
    bool isFamily() const { return category == CardCategory::Family; }

    // Give and target queries over the comma lists.
    bool IsCardGiveVar(std::string_view searchVar) const;
    bool IsCardGiveVarForAchievement(std::string_view searchVar) const;
    bool IsCardGivesVarForAchievement(const std::vector<std::string>& searchVars) const;
    // True for every id when the card names no targets.
    bool IsCardHaveTarget(std::string_view searchTarget) const;

    // A new card of the same kind with its own numbers, lists and records; the text
    // dictionaries and the action are shared with this card.
    std::shared_ptr<Card> DeepCopy() const;
    // Makes the card the chosen variant.
    void UpdateForOption(const CardOption& option);
    // Applies a due deferred effect.
    void UpdateForDelayed(const DelayedEvent& delayedEvent);

protected:
    // Saved games write and read the private fields too.
    friend struct StateRecordTraits<Card>;

    Card(const Card&) = default;
    Card& operator=(const Card&) = default;

private:
    // The first of the two texts found and not empty, else "#", the language, ":" and the id.
    std::string FirstTextOrId(const LanguageTexts& first, const LanguageTexts& second) const;
    std::string WithPriceShown(std::string text) const;
};
