/*
 * Works out what a card shows, costs and earns from its raw fields, the realty market factor and
 * the current player's income. Other figures such as koi, stockSum, isActive and isPassive go
 * through price() or income(), so they can change while the card's fields stay the same. Texts
 * come from dictionaries that copies of a card share, with fallbacks when one is missing.
 * UpdateForOption and UpdateForDelayed change the card in place, and DeepCopy gives a card its own
 * numbers and lists first.
 */
#include "cards/Card.h"

#include "cards/BasketCard.h"
#include "cards/CardTexts.h"
#include "cards/PartyFigures.h"
#include "cards/RealtyIndex.h"
#include "config/SettingsManager.h"
#include "utils/Helpers.h"
#include "utils/SafeConvert.h"
#include "utils/UnicodeText.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Both ends are included and the test relies on the declaration order of CardCategory: a category
// inserted between two bounds joins that group.
bool InRange(CardCategory category, CardCategory first, CardCategory last) {
    return category >= first && category <= last;
}

// Compares whole items exactly, so searching for "x" does not match an item "x=5".
bool AnyItemEquals(const std::string& list, std::string_view item) {
    const std::vector<std::string> items = Helpers::SeparateString(list);
    return std::find(items.begin(), items.end(), item) != items.end();
}

// The single-precision product of a factor and an amount, truncated toward zero.
int32_t TruncatedProduct(float factor, int32_t amount) {
    return SafeConvert::ToInt32(factor * static_cast<float>(amount));
}

}  // namespace

Card::Card(std::string_view id) {
    setId(id);
}

// Ids are kept in lower case, as targets are, so the exact item comparison can match one with the
// other.
void Card::setId(std::string_view id) {
    id_ = UnicodeText::ToLower(id);
}

std::string Card::title() const {
    return WithPriceShown(FirstTextOrId(CardTexts::Of(title_), CardTexts::Of(subtitle_)));
}
std::string Card::subtitle() const {
    return WithPriceShown(FirstTextOrId(CardTexts::Of(subtitle_), CardTexts::Of(title_)));
}

// Works on a copy, because the dictionary behind title_ may be shared with other cards and must
// keep its price marker.
LanguageTexts Card::TitleTextsShown() const {
    LanguageTexts texts = CardTexts::Of(title_);
    for (auto& [language, text] : texts)
        text = WithPriceShown(std::move(text));
    return texts;
}

std::string Card::WithPriceShown(std::string text) const {
    return CardTexts::NamesPrice(text) ? CardTexts::WithPrice(std::move(text), price()) : text;
}

// An empty text counts as missing, so a blank title still lets the subtitle through before the id
// is shown.
std::string Card::FirstTextOrId(const LanguageTexts& first, const LanguageTexts& second) const {
    for (const LanguageTexts* texts : {&first, &second}) {
        if (const std::string* text = CardTexts::NonEmptyText(*texts))
            return *text;
    }
    return "#" + CardTexts::CurrentLanguage() + ":" + id_;
}

std::string Card::subcategory() const {
    return CardTexts::TextOrMarker(CardTexts::Of(subcategory_), ":subcategory");
}
bool Card::hasSubcategory() const {
    return CardTexts::NonEmptyText(CardTexts::Of(subcategory_)) != nullptr;
}
std::string Card::description() const {
    return CardTexts::TextOrMarker(CardTexts::Of(description_), ":description");
}
std::string Card::logTaked() const {
    return CardTexts::TextOrEmpty(CardTexts::Of(logTaked_));
}
std::string Card::logReject() const {
    return CardTexts::TextOrEmpty(CardTexts::Of(logReject_));
}

std::string Card::titleInvariant() const {
    const std::string* text = CardTexts::Of(title_).find("ru");
    return text ? *text : std::string();
}

std::string Card::subcategoryInvariant() const {
    const std::string* text = CardTexts::Of(subcategory_).find("ru");
    return text ? *text : std::string();
}

void Card::SetTitleDict(SharedLanguageTexts texts) {
    title_ = CardTexts::Shared(std::move(texts));
}
void Card::SetSubtitleDict(SharedLanguageTexts texts) {
    subtitle_ = CardTexts::Shared(std::move(texts));
}
void Card::SetSubcategoryDict(SharedLanguageTexts texts) {
    subcategory_ = CardTexts::Shared(std::move(texts));
}
void Card::SetDescriptionDict(SharedLanguageTexts texts) {
    description_ = CardTexts::Shared(std::move(texts));
}
void Card::SetLogTakedDict(SharedLanguageTexts texts) {
    logTaked_ = CardTexts::Shared(std::move(texts));
}
void Card::SetLogRejectDict(SharedLanguageTexts texts) {
    logReject_ = CardTexts::Shared(std::move(texts));
}

void Card::setTargets(std::string_view targets) {
    targets_ = UnicodeText::ToLower(targets);
}

int32_t Card::price() const {
    // Mirrors the branches of priceAt, so that the market is looked up only when the factor will
    // be used. Change the two together, or a market-bound card would be priced at 1.0.
    const bool followsMarket = !(isStock() && !stockHistory.empty()) && (isRealty() || realtyFactor);
    return priceAt(followsMarket ? RealtyIndex::realtyFactor() : 1.0f);
}

// The order of the cases matters: a stock with a history answers from its last entry even when
// realtyFactor is set, and a loan with realtyFactor set is scaled like realty. With basePrice
// -50000 and a factor of 1.2, the amount is -60000 before rounding.
int32_t Card::priceAt(float factor) const {
    if (isStock() && !stockHistory.empty())
        return stockHistory.back();
    if (!isRealty() && !realtyFactor) {
        // The principal still owed; the product is symmetric-saturated, so negating it is safe.
        if (isLoan())
            return -Helpers::SafeIntMultiply(duration, loanMonthlyMain);
        return price_;
    }
    const float scaled = factor * static_cast<float>(basePrice);
    return Helpers::MoneyCeil(scaled, SettingsManager::realtyRoundFactor);
}

// For a stock, price_ keeps the number given while the history gets the capped one, which price()
// then returns. Each call adds an entry, even when the price has not changed.
void Card::setPrice(int32_t price) {
    price_ = price;
    if (isStock())
        stockHistory.push_back(std::min(price, stockMaxPrice));
}

// With a history of 10, 12, 15 this gives 12 while price() gives 15. A history of one entry falls
// through to price_.
int32_t Card::priceOriginal() const {
    if (isStock() && stockHistory.size() > 1)
        return stockHistory[1];
    if (isLoan())
        return price();
    return price_;
}

int32_t Card::income() const {
    return GetExpense(PartyFigures::CurrentPlayerIncome());
}

// The stored expense is a floor. With income_ -500 and bonusBasket 0.1, a player income of 8000
// gives -800, while 3000 gives a share of only 300 and leaves -500.
int32_t Card::GetExpense(int32_t playerIncome) const {
    if (income_ >= 0 || bonusBasket == 0)
        return income_;
    const int64_t share = Helpers::MoneyRound(bonusBasket * static_cast<float>(playerIncome), 1.0f);
    // -income_ of the lowest int32 does not fit 32 bits; the negated larger value always does.
    return static_cast<int32_t>(-std::max(share, -static_cast<int64_t>(income_)));
}

int32_t Card::incomeWithBonus() const {
    const auto withShare = [this](float bonus) {
        const int64_t sum = static_cast<int64_t>(income_) + TruncatedProduct(bonus, income_);
        return Helpers::MoneyCeil(static_cast<float>(sum), 1.0f);
    };
    if (isWork())
        return withShare(bonusSalary);
    if (isRealty())
        return withShare(bonusRealty);
    // An income of -1000 with a bonus of 0.5 becomes -500 here, where withShare would make it
    // -1500.
    if (isBusiness()) {
        // The sign of the change follows the bonus alone, also for a negative income.
        const int64_t change = std::abs(static_cast<int64_t>(TruncatedProduct(bonusBusiness, income_)));
        return Helpers::SafeIntAddition(income_, bonusBusiness < 0 ? -change : change);
    }
    return income();
}

float Card::koi() const {
    const int32_t cardPrice = price();
    if (cardPrice == 0)
        return 0;
    // The price is converted to float before it is negated, since the lowest int32 has no positive
    // counterpart. A monthly 100 on a price of -12000 gives 0.1.
    return 12.0f * static_cast<float>(incomeWithBonus()) / -static_cast<float>(cardPrice);
}

int32_t Card::hourPrice() const {
    if (time == 0)
        return 0;
    return SafeConvert::ToInt32(static_cast<float>(income()) / static_cast<float>(time));
}

int32_t Card::stockSum() const {
    return Helpers::SafeIntMultiply(price(), stockCount);
}

int32_t Card::loanSumMax() const {
    return isRealty() ? loanSumMaxAt(RealtyIndex::realtyFactor()) : loanSumMax_;
}

// Scaled and rounded in the same way as a realty price, so the loan limit moves with the market
// alongside the price.
int32_t Card::loanSumMaxAt(float factor) const {
    if (!isRealty())
        return loanSumMax_;
    const float scaled = factor * static_cast<float>(loanSumMax_);
    return Helpers::MoneyCeil(scaled, SettingsManager::realtyRoundFactor);
}

float Card::realLoanPercent() const {
    return loanPercent * SettingsManager::loanPercentCoeff;
}

bool Card::hasLoan() const {
    return loanSumMax() > 0 && loanYearsMax > 0;
}

// Only the first pending event counts, so the order of the list decides what the in-process checks
// below see.
int32_t Card::delay() const {
    return delayed.empty() ? 0 : delayed.front().delay;
}

bool Card::isBusinessInProcess() const {
    return isBusiness() && delay() > 0 && upgradeLevel == 0;
}

bool Card::isEducationInProcess() const {
    return isEducational() && delay() > 0;
}

bool Card::canBeDropped() const {
    return canBeSaled && reject && price() == 0;
}

// A card without a cost is never active. With a cost, a positive income is enough for any
// category, while the four kinds below count even when they earn nothing or lose money. A business
// with a negative income can therefore be both active and passive.
bool Card::isActive() const {
    if (price() >= 0)
        return false;
    if (income() > 0)
        return true;
    return isBusiness() || isRealty() || isStock() || isDeposit();
}

bool Card::isPassive() const {
    return price() < 0 && income() < 0 && !holy && !isEducational();
}

bool Card::GiveFlags() const {
    // Asked of every card as it loads, so the list is walked in place: an item without a value is
    // a flag. The conditions are lower-cased on setting, which leaves them valid UTF-8.
    for (std::string_view rest = give_;;) {
        // Without a further comma the position is clamped to the end, making the rest the last
        // item. "a=1, b" yields true at "b", while "a=1," ends with a blank item and yields false.
        const std::size_t comma = std::min(rest.find(','), rest.size());
        const std::string_view item = rest.substr(0, comma);
        if (item.find('=') == std::string_view::npos && !UnicodeText::TrimmedView(item).empty())
            return true;
        // Must come before the prefix is removed, as comma + 1 would run past the end on the last
        // item.
        if (comma == rest.size())
            return false;
        rest.remove_prefix(comma + 1);
    }
}

bool Card::isBusiness() const {
    return InRange(category, CardCategory::BusinessSmall, CardCategory::BusinessBig);
}
bool Card::isRealty() const {
    return InRange(category, CardCategory::RealtySmall, CardCategory::RealtyBig);
}
bool Card::isEducational() const {
    return InRange(category, CardCategory::HighEducation, CardCategory::TimeManagement);
}

bool Card::IsCardGiveVar(std::string_view searchVar) const {
    return AnyItemEquals(give_, searchVar);
}

// Unlike IsCardGiveVar, this ignores case on both sides.
bool Card::IsCardGiveVarForAchievement(std::string_view searchVar) const {
    return AnyItemEquals(UnicodeText::ToLower(give_), UnicodeText::ToLower(searchVar));
}

// One match is enough. The wanted names are lower-cased once up front, and an empty list of them
// gives false.
bool Card::IsCardGivesVarForAchievement(const std::vector<std::string>& searchVars) const {
    std::vector<std::string> wanted;
    for (const std::string& searchVar : searchVars)
        wanted.push_back(UnicodeText::ToLower(searchVar));
    const std::vector<std::string> items = Helpers::SeparateString(UnicodeText::ToLower(give_));
    return std::any_of(items.begin(), items.end(), [&](const std::string& item) {
        return std::find(wanted.begin(), wanted.end(), item) != wanted.end();
    });
}

// The searched id must already be in lower case, because targets_ is stored that way and the
// comparison is exact.
bool Card::IsCardHaveTarget(std::string_view searchTarget) const {
    return targets_.empty() || AnyItemEquals(targets_, searchTarget);
}

// The basket is tested first so that its type survives the copy. Another derived class would need
// its own branch here, or it would be sliced to a plain Card.
std::shared_ptr<Card> Card::DeepCopy() const {
    // The members are values, so a member-wise copy is deep; only the dictionaries and the
    // action, which are immutable, are shared.
    if (const auto* basket = dynamic_cast<const BasketCard*>(this))
        return std::make_shared<BasketCard>(*basket);
    // The copy constructor is protected, so make_shared could not call it; a member function can.
    return std::shared_ptr<Card>(new Card(*this));
}

// Replaces the card's values even where the option holds zero or empty ones. On a stock, setPrice
// also adds a history entry.
void Card::UpdateForOption(const CardOption& option) {
    setPrice(option.price);
    income_ = option.income;
    time = option.time;
    setGive(option.give());
    // A card that gives flags stays in the holdings.
    if (duration == 0 && GiveFlags())
        duration = -1;
    setRemove(option.remove());
    // The card's own copy: a change to a pending event of the card never reaches the option.
    delayed = option.delayed;
    loanSumMin = option.loanSumMin;
    loanSumMax_ = option.loanSumMax;
    loanYearsMin = option.loanYearsMin;
    loanYearsMax = option.loanYearsMax;
    loanPercent = option.loanPercent;
    bonusBasket = option.bonusBasket;
    // Builds a new dictionary instead of editing the current one, which other copies of the card
    // may still share.
    SetLogTakedDict(NewLanguageTexts(option.GetLogTakedDict()));
}

// The give list is extended, while income, time, the two bonuses and the targets are replaced,
// even by zero or empty values. The event is not removed from delayed here.
void Card::UpdateForDelayed(const DelayedEvent& delayedEvent) {
    income_ = delayedEvent.income;
    time = delayedEvent.time;
    if (!delayedEvent.give().empty())
        setGive(give_ + "," + delayedEvent.give());
    bonusBusiness = delayedEvent.bonusBusiness;
    bonusSalary = delayedEvent.bonusSalary;
    setTargets(delayedEvent.targets());
}
