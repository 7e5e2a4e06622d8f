/*
 * Builds Card objects from parsed JSON. A card starts with the defaults of its category, present
 * keys overwrite them, and load rules then settle what depends on several fields at once: loan
 * limits, how long the card is kept and which event completes it. Options, upgrades and delayed
 * events inherit values from the card read so far, so they are read after its plain fields and
 * before the load rules change those. Keys that were never looked up are collected in a list
 * shared by all these steps, while a value of the wrong kind ends the card through JsonFields.
 */
#include "cards/CardFileParser.h"

#include "cards/CardFileError.h"
#include "cards/CardsDeck.h"
#include "cards/JsonFields.h"
#include "cards/RealtyIndex.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "utils/EnumText.h"
#include "utils/Helpers.h"
#include "utils/UnicodeText.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>

namespace {

// The magnitude as a 32-bit amount: the lowest int32 has none, so it saturates.
int32_t Negated(int32_t value) {
    return Helpers::SafeIntMultiply(value, -1);
}

// What an option or upgrade without a price of its own costs. A realty card's price property
// follows the market from its base price, which is not known until the card is read, so the
// price from the file stands in; otherwise an upgrade could set the property to 0.
int32_t PriceFromFile(const Card& card) {
    return card.isRealty() || card.realtyFactor ? card.priceOriginal() : card.price();
}

// A card that costs money can be financed up to its price, and never below the least loan.
void ClampLoanTerms(int32_t price, const std::function<int32_t()>& loanSumMax,
                    const std::function<void(int32_t)>& setLoanSumMax, int32_t loanSumMin, int32_t loanYearsMin,
                    int32_t& loanYearsMax) {
    // A negative price is a cost and a negative maximum means none was given: price -500 with
    // maximum -1 allows a loan of 500. A maximum from the file is kept, even one above the price.
    if (price < 0 && loanSumMax() < 0)
        setLoanSumMax(Negated(price));
    // Runs after the price step and reads the maximum again, so the minimum wins: with a least
    // loan of 1000, the 500 derived from the price becomes 1000.
    if (loanSumMax() < loanSumMin)
        setLoanSumMax(loanSumMin);
    if (loanYearsMax < loanYearsMin)
        loanYearsMax = loanYearsMin;
}

// Takes a trend by name or by number. The call to fail has to leave by an exception, since the
// optional is dereferenced right after it.
StockTrend TrendOf(const JsonFields& fields, const JsonValue& value) {
    const std::string name(fields.textOf(value, "trend"));
    const auto trend = EnumFromNameOrNumber<StockTrend>(name, kStockTrendCount, StockTrendName);
    if (!trend)
        fields.fail("trend", "names no trend: " + name, &value);
    return *trend;
}

void ReadCardTexts(const JsonFields& fields, Card& card) {
    // A missing key leaves the dictionary of the card as it was; a present one replaces it as a
    // whole, not language by language.
    const auto languages = [&](JsonKey key, void (Card::*set)(SharedLanguageTexts)) {
        if (const JsonValue* texts = fields.find(key))
            (card.*set)(CardFileParser::ParseMultiLanguageProperty(*texts, fields.ownerName()));
    };
    languages("title", &Card::SetTitleDict);
    languages("subtitle", &Card::SetSubtitleDict);
    languages("subcategory", &Card::SetSubcategoryDict);
    languages("description", &Card::SetDescriptionDict);
    languages("log", &Card::SetLogTakedDict);
    languages("logReject", &Card::SetLogRejectDict);
}

void ReadFlags(const JsonFields& fields, Card& card) {
    // Only a present key writes to the field, so the category defaults for reject and canBeSaled
    // survive in a card that doesn't mention them.
    const auto flag = [&](JsonKey key, bool& field) {
        if (auto value = fields.flag(key))
            field = *value;
    };
    flag("reuse", card.reuse);
    flag("reject", card.reject);
    if (auto rejectGive = fields.text("rejectGive"))
        card.rejectGive = *rejectGive;
    flag("holy", card.holy);
    flag("sale", card.canBeSaled);
    flag("book", card.book);
    flag("predictable", card.predictable);
    flag("forAll", card.forAllPlayers);
    flag("realtyFactor", card.realtyFactor);
}

void ReadConditions(const JsonFields& fields, Card& card) {
    // Called directly: the setters of the shared condition type are members of a base class.
    if (auto value = fields.text("give"))
        card.setGive(*value);
    if (auto value = fields.text("need"))
        card.setNeed(*value);
    if (auto value = fields.text("shield"))
        card.setShield(*value);
    if (auto value = fields.text("remove"))
        card.setRemove(*value);
    if (auto value = fields.text("target"))
        card.setTargets(*value);
}

// These keys are read for a card of any category. What a missing key leaves in place for a stock
// are the settings that DefaultCardForCategory copied in.
void ReadStockTerms(const JsonFields& fields, Card& card) {
    if (const JsonValue* trend = fields.find("trend"))
        card.stockTrend = TrendOf(fields, *trend);
    const auto number = [&](JsonKey key, float& field) {
        if (auto value = fields.number(key))
            field = *value;
    };
    number("trendOffset", card.stockTrendFactor);
    number("offsetUp", card.stockDefaultOffsetUp);
    number("offsetDown", card.stockDefaultOffsetDown);
    number("trendChance", card.stockDefaultChance);
    card.dividendMax = fields.integer("dividendMax").value_or(card.dividendMax);
    card.zeroDividendChance = fields.integer("zeroDividendChance").value_or(card.zeroDividendChance);
    card.mutualMember = fields.flag("mutualMember").value_or(card.mutualMember);
    card.shortPosition = fields.flag("shortPosition").value_or(card.shortPosition);
    card.stockMaxPrice = fields.integer("priceMax").value_or(card.stockMaxPrice);
}

void ReadLoanTerms(const JsonFields& fields, Card& card) {
    card.loanSumMin = fields.integer("loanSumMin").value_or(card.loanSumMin);
    // Without this key the maximum stays at the -1 set by DefaultCardForCategory, which
    // ClampLoanTerms later takes as "not given".
    if (auto loanSumMax = fields.integer("loanSumMax"))
        card.setLoanSumMax(*loanSumMax);
    card.loanYearsMin = fields.integer("loanYearsMin").value_or(card.loanYearsMin);
    card.loanYearsMax = fields.integer("loanYearsMax").value_or(card.loanYearsMax);
    card.loanPercent = fields.number("loanPercent").value_or(card.loanPercent);
}

void ReadOwnershipCounters(const JsonFields& fields, Card& card) {
    card.hasOwnCard = fields.flag("hasOwnCard").value_or(card.hasOwnCard);
    card.resetOwnCard = fields.flag("resetOwnCard").value_or(card.resetOwnCard);
    card.maxOwnCardInMonths = fields.integer("maxOwnCardTime").value_or(card.maxOwnCardInMonths);
    if (auto setter = fields.text("ownCardSetter"))
        card.ownCardSetter = *setter;
    // Lower-cased here because this field has no setter that does it, and the variables of the
    // players are lower-cased.
    if (auto variable = fields.text("hasOwnVar"))
        card.hasOwnVar = UnicodeText::ToLower(*variable);
    card.resetOwnVar = fields.flag("resetOwnVar").value_or(card.resetOwnVar);
    card.maxOwnVarInMonths = fields.integer("maxOwnVarTime").value_or(card.maxOwnVarInMonths);
    if (auto setter = fields.text("ownVarSetter"))
        card.ownVarSetter = *setter;
}

// A job's terms: looked for on any card, so that they are known keys, and read only for a job.
void ReadJobTerms(const JsonFields& fields, Card& card) {
    const auto jobTerm = [&](JsonKey key) -> std::optional<int32_t> {
        const JsonValue* value = fields.find(key);
        // The lookup comes before the test for a job, and the conversion after it. On other cards
        // the value is therefore not even checked for its kind and can't fail the card.
        if (!value || !card.isWork())
            return std::nullopt;
        return fields.integerOf(*value, key.name());
    };
    const std::optional<int32_t> actionInterval = jobTerm("actionInterval");
    const std::optional<int32_t> priceQuit = jobTerm("priceQuit");
    const std::optional<int32_t> priceFired = jobTerm("priceFired");
    if (!card.isWork())
        return;
    // Falls back to the setting rather than to the value in the card, because
    // DefaultCardForCategory doesn't fill this field. The two prices below keep what the card
    // already holds.
    card.actionInterval = actionInterval.value_or(SettingsManager::actionInterval);
    card.priceQuitWork = priceQuit.value_or(card.priceQuitWork);
    card.priceFiredWork = priceFired.value_or(card.priceFiredWork);
}

// The keys of a card object, in the order their defaults depend on each other.
void ReadCardKeys(const JsonFields& fields, Card& card, float realtyFactor, UnknownKeys& unknown) {
    ReadCardTexts(fields, card);
    if (auto image = fields.text("image"))
        card.image = *image;
    if (auto price = fields.integer("price"))
        card.setPrice(*price);
    // Has to come before the options, upgrades and delayed events, which use the income as their
    // default. The same holds for price and time.
    card.setIncome(fields.integer("income").value_or(card.RealIncome()));
    card.time = fields.integer("time").value_or(card.time);
    card.duration = fields.integer("duration").value_or(card.duration);
    ReadJobTerms(fields, card);
    ReadFlags(fields, card);
    if (auto action = fields.text("action"))
        card.action = CardsDeck::DelegateParse(std::string(*action));
    ReadConditions(fields, card);
    card.bonusBusiness = fields.number("bonusBusiness").value_or(card.bonusBusiness);
    card.bonusSalary = fields.number("bonusSalary").value_or(card.bonusSalary);
    card.bonusBasket = fields.number("bonusBasket").value_or(card.bonusBasket);
    card.bonusMood = fields.integer("bonusMood").value_or(card.bonusMood);
    ReadStockTerms(fields, card);
    ReadLoanTerms(fields, card);
    ReadOwnershipCounters(fields, card);
    if (auto cost = fields.integer("costInPoints"))
        card.costInPoints = *cost;
    card.isNamedCard = fields.flag("isNamedCard").value_or(card.isNamedCard);
    // Options take over price, income, time, loan terms, basket bonus and targets from the card,
    // so the calls above must have filled these. ApplyLoadRules must not have run yet: it can set
    // the income of a business to 0, and the options would then inherit that 0.
    if (const JsonValue* options = fields.find("options"))
        card.options = CardFileParser::ParseCardOptionsProperty(*options, card, realtyFactor, unknown);
    if (const JsonValue* upgrades = fields.find("upgrades"))
        card.upgrades = CardFileParser::ParseUpgradesProperty(*upgrades, card, unknown);
    if (const JsonValue* delayed = fields.find("delayed"))
        card.delayed = CardFileParser::ParseDelayedProperty(*delayed, card, card.income(), card.time, unknown);
    // The completion of a card set up over months; negative until the completion rules below.
    if (auto delay = fields.integer("delay")) {
        // Appended after the "delayed" list is assigned, because that assignment would discard it.
        // A "delay" of 3 is stored as -3, which tells this event apart from those of the list,
        // where ParseDelayedProperty keeps positive delays only. MoveToCompletion turns it back
        // into 3.
        DelayedEvent completion;
        completion.delay = Negated(*delay);
        card.delayed.push_back(std::move(completion));
    }
}

bool HasCompletionEvents(const Card& card) {
    return card.isBusiness() || card.isEducational();
}

// A completion event takes over what the card gives only once it is complete.
void MoveToCompletion(Card& card, DelayedEvent& event) {
    // Removes the completion mark: -3 becomes a delay of 3 months.
    event.delay = Negated(event.delay);
    if (card.isBusiness()) {
        if (card.income() != 0) {
            event.SetLogDict(Localization::SharedDictionaryForKey("logFirstIncome"));
            event.SetNotificationDict(Localization::SharedDictionaryForKey("notificationFirstIncome"));
        }
        // Copied before the card's income is cleared below. A business that earns 200 after a
        // delay of 3 thus brings 0 at first, and its event carries the 200. The time is copied but
        // also stays on the card, so it is taken up from the start.
        event.income = card.income();
        event.time = card.time;
        card.setIncome(0);
    } else {
        event.SetLogDict(Localization::SharedDictionaryForKey("logEducationDone"));
        event.SetNotificationDict(Localization::SharedDictionaryForKey("notificationEducationDone"));
        // A course brings no income on completion. Only a time management course hands its time to
        // the event and loses it on the card; other courses keep theirs on the card while the
        // event carries 0.
        event.income = 0;
        event.time = card.isTimeManagement() ? card.time : 0;
        // What the card takes away moves to the event, so it is copied before the card's own list
        // is emptied below.
        event.setRemove(card.remove());
        if (card.isTimeManagement())
            card.time = 0;
        card.setRemove("");
    }
    // Both kinds hand over these bonuses. They are zeroed on the card so that they don't count
    // twice, once now and once on completion.
    event.bonusBusiness = card.bonusBusiness;
    event.bonusSalary = card.bonusSalary;
    card.bonusBusiness = 0;
    card.bonusSalary = 0;
}

// Settles the fields that depend on each other, once all keys are read. The order matters:
// basePrice comes first because the price of a realty card follows from it, and the duration is
// decided while the card still holds its income, before MoveToCompletion can take it away.
void ApplyLoadRules(Card& card, float realtyFactor) {
    card.basePrice = card.priceOriginal();
    ClampLoanTerms(
        card.priceAt(realtyFactor), [&] { return card.loanSumMaxAt(realtyFactor); },
        [&](int32_t value) { card.setLoanSumMax(value); }, card.loanSumMin, card.loanYearsMin, card.loanYearsMax);
    // A card that gives flags, and every stock, stays for good; the rest stay a month when they
    // bring money or time, and are not kept otherwise.
    if (card.duration < 0 && !card.GiveFlags() && !card.isStock()) {
        // A negative duration means the file gave none. A card with an income of 50 gets 1, one
        // with neither income nor time gets 0. Cards that give flags and stocks skip this and keep
        // the negative value.
        card.book = false;
        card.duration = card.time != 0 || card.income() != 0 ? 1 : 0;
    }
    // Catches a duration of 0 written in the file as well as one derived just above: a card that
    // isn't kept can't be booked.
    if (card.duration == 0)
        card.book = false;
    // A course completes a month after it is taken at the earliest.
    if (card.isEducational() && card.delay() == 0) {
        // Calling front on an empty vector is undefined, so an event is added first. Its -1 is the
        // completion mark, which the loop below turns into a delay of 1.
        if (card.delayed.empty())
            card.delayed.emplace_back();
        card.delayed.front().delay = -1;
    }
    if (HasCompletionEvents(card)) {
        // The end iterator stands for "no completion event found". The loop changes events in
        // place without adding or removing any, so the iterator kept in last stays valid for the
        // rotation.
        auto last = card.delayed.end();
        for (auto event = card.delayed.begin(); event != card.delayed.end(); ++event) {
            if (event->delay < 0) {
                MoveToCompletion(card, *event);
                last = event;
            }
        }
        // The first event drives delay and the in-process tests.
        if (last != card.delayed.end())
            std::rotate(card.delayed.begin(), last, last + 1);
    }
    // Points are stored with the opposite sign to the file: 3 becomes -3. The test is for
    // presence, so a card without the key stays without a cost in points.
    if (card.costInPoints)
        card.costInPoints = Negated(*card.costInPoints);
}

// Names the card in log messages and parse errors. It reads the id when called, so the id has to
// be set by then.
std::string Owner(const Card& card) {
    return "card '" + card.id() + "'";
}

// The object elements of an "options", "upgrades" or "delayed" value. Anything else adds
// nothing, and the log says so: a list written as an object would otherwise vanish unseen.
std::vector<const JsonValue*> ObjectElements(const JsonValue& value, const Card& card, const std::string& key) {
    // The pointers refer into value and own nothing, so they are good only as long as the
    // JsonValue lives unchanged.
    std::vector<const JsonValue*> elements;
    if (!value.isArray()) {
        Debug::LogWarning(Owner(card) + ": \"" + key + "\" is not an array and adds nothing: " + JsonText(value));
        return elements;
    }
    for (const JsonValue& element : value.items()) {
        if (element.isObject())
            elements.push_back(&element);
        else
            Debug::LogWarning(Owner(card) + ": an element of \"" + key +
                              "\" is not an object and is skipped: " + JsonText(element));
    }
    return elements;
}

}  // namespace

// Makes the card that a file then overwrites key by key; whatever is set here is what a missing
// key means for that category.
std::shared_ptr<Card> CardFileParser::DefaultCardForCategory(CardCategory category) {
    auto card = std::make_shared<Card>();
    card->category = category;
    card->image = std::string(CardCategoryName(category));
    const auto index = CategoryIndex(category);
    // The range test relies on the numeric order of the enum. It runs from 9 (BusinessSmall) to 18
    // (Stock) and so takes in the realty cards, HighEducation, Workshop and TimeManagement, but
    // not Loan at 19. A category inserted between them would become rejectable by default too.
    card->reject = category == CardCategory::Dream || category == CardCategory::Work ||
                   (index >= CategoryIndex(CardCategory::BusinessSmall) && index <= CategoryIndex(CardCategory::Stock));
    card->canBeSaled = card->isBusiness() || card->isRealty();
    if (card->isStock()) {
        card->stockDefaultChance = SettingsManager::stockDefaultChance;
        card->stockDefaultOffsetDown = SettingsManager::stockDefaultOffsetDown;
        card->stockDefaultOffsetUp = SettingsManager::stockDefaultOffsetUp;
        card->stockMaxPrice = SettingsManager::stockMaxPrice;
        card->shortPosition = true;
        card->mutualMember = true;
    }
    // The negative maximum marks "not given", so that ClampLoanTerms can derive one from the
    // price. A default of 0 would not be replaced by the price.
    card->setLoanSumMax(-1);
    card->loanSumMin = SettingsManager::loanSumMin;
    card->loanPercent = SettingsManager::loanPercent;
    card->loanYearsMin = SettingsManager::loanYearsMin;
    card->loanYearsMax = SettingsManager::loanYearsMax;
    return card;
}

// Parses one card at the current realty factor and logs its unknown keys. If parsing throws, the
// exception passes through to the caller and the keys collected so far aren't logged.
std::shared_ptr<Card> CardFileParser::ParseCard(const std::string& cardId, const JsonValue& cardValue,
                                                CardCategory category) {
    UnknownKeys unknown;
    std::shared_ptr<Card> card = ParseCard(cardId, cardValue, category, RealtyIndex::realtyFactor(), unknown);
    for (const UnknownKey& key : unknown)
        Debug::LogWarning(key.Warning());
    return card;
}

// Does the work for a given realty factor and adds unknown keys to the caller's list instead of
// logging them. A value that isn't an object yields null, so the result must be tested before use;
// a bad value inside the object surfaces as an exception.
std::shared_ptr<Card> CardFileParser::ParseCard(const std::string& cardId, const JsonValue& cardValue,
                                                CardCategory category, float realtyFactor, UnknownKeys& unknown) {
    if (!cardValue.isObject()) {
        Debug::LogError("JSON: card " + cardId + " is not object");
        return nullptr;
    }
    std::shared_ptr<Card> card = DefaultCardForCategory(category);
    card->setId(cardId);
    // The owner text is built only when it is called for. The lambda holds a reference to the
    // card, which the shared pointer above keeps alive for as long as fields is in use.
    const JsonFields fields(cardValue, [&card = *card] { return Owner(card); });
    // The realty card is never drawn, whatever its file says.
    const JsonValue* chance = fields.find("chance");
    // The lookup above is made for the realty card too, so that "chance" counts as a known key
    // there, although its value is neither read nor checked.
    if (card->id() == SettingsManager::realtyCardID)
        card->chance = 0;
    else if (chance)
        card->chance = fields.numberOf(*chance, "chance");
    card->botRate = fields.number("botRate").value_or(1.0f);
    ReadCardKeys(fields, *card, realtyFactor, unknown);
    // Must follow the last lookup in this object, since a key not asked for by then is noted as
    // unknown. That is why the readers look up their keys even where the value goes unused.
    fields.NoteUnknownKeys(unknown);
    // Comes last because the rules compare finished fields and rewrite some that the options and
    // events had to inherit unchanged.
    ApplyLoadRules(*card, realtyFactor);
    return card;
}

// Reads an object of language names and texts into a shared dictionary. A value that isn't an
// object is logged and gives an empty dictionary, so the card still loads; a repeated language or
// a text that isn't a string fails it.
SharedLanguageTexts CardFileParser::ParseMultiLanguageProperty(const JsonValue& value, const JsonFields::Owner& owner) {
    if (!value.isObject()) {
        Debug::Log("JSON parsing error, not object: '" + JsonText(value) + "'");
        return NewLanguageTexts();
    }
    LanguageTexts texts;
    texts.reserve(value.members().size());
    for (const auto& [name, text] : value.members()) {
        // Lets a file carry a remark beside its texts; the entry is skipped before the checks, so
        // it may be repeated or be of any kind.
        if (name == "comment")
            continue;
        std::string language(name);
        // The checks of JsonFields, made only when a text fails them: every card has several of
        // these dictionaries.
        if (texts.contains(language))
            JsonFields(value, owner).fail(language, "is a language given twice", &text);
        if (!text.isString())
            JsonFields(value, owner).textOf(text, language);
        // The language name is moved away here, so both checks that use it have to come before.
        texts.append(std::move(language),
                     Localization::RichStrFromTaggedStr(std::string(text.asString()), text.isKnownValidUtf8()));
    }
    return NewLanguageTexts(std::move(texts));
}

// Builds the options in file order. Money, time and loan terms fall back to those of the card,
// while need, shield, give and remove start empty and are not inherited.
std::vector<CardOption> CardFileParser::ParseCardOptionsProperty(const JsonValue& value, const Card& card,
                                                                 float realtyFactor, UnknownKeys& unknown) {
    std::vector<CardOption> options;
    for (const JsonValue* element : ObjectElements(value, card, "options")) {
        // Counts the options read so far, from 1. Elements skipped by ObjectElements don't count,
        // so the number can be lower than the position in the file.
        const JsonFields fields(*element, [&card, number = options.size() + 1] {
            return Owner(card) + " option " + std::to_string(number);
        });
        CardOption option;
        if (const JsonValue* title = fields.find("title"))
            option.SetTitleDict(ParseMultiLanguageProperty(*title, fields.ownerName()));
        const JsonValue* log = fields.find("log");
        // Without a log of its own the option shares the card's dictionary, so choosing it logs
        // the same text as the card.
        option.SetLogTakedDict(log ? ParseMultiLanguageProperty(*log, fields.ownerName()) : card.SharedLogTakedDict());
        option.price = fields.integer("price").value_or(PriceFromFile(card));
        option.income = fields.integer("income").value_or(card.income());
        option.time = fields.integer("time").value_or(card.time);
        option.setNeed(fields.text("need").value_or(""));
        option.setShield(fields.text("shield").value_or(""));
        option.setGive(fields.text("give").value_or(""));
        option.setRemove(fields.text("remove").value_or(""));
        option.loanSumMin = fields.integer("loanSumMin").value_or(card.loanSumMin);
        // The card's maximum can still be negative here, as ApplyLoadRules hasn't run yet. The
        // clamp below then derives it from the option's own price: -300 allows a loan of 300,
        // whatever the card itself costs.
        option.loanSumMax = fields.integer("loanSumMax").value_or(card.loanSumMaxAt(realtyFactor));
        option.loanYearsMax = fields.integer("loanYearsMax").value_or(card.loanYearsMax);
        option.loanYearsMin = fields.integer("loanYearsMin").value_or(card.loanYearsMin);
        option.loanPercent = fields.number("loanPercent").value_or(card.loanPercent);
        // Events fall back to the income and time of the option, not of the card, so both are read
        // before this call.
        if (const JsonValue* delayed = fields.find("delayed"))
            option.delayed = ParseDelayedProperty(*delayed, card, option.income, option.time, unknown);
        option.bonusBasket = fields.number("bonusBasket").value_or(card.bonusBasket);
        fields.NoteUnknownKeys(unknown);
        ClampLoanTerms(
            option.price, [&] { return option.loanSumMax; }, [&](int32_t sum) { option.loanSumMax = sum; },
            option.loanSumMin, option.loanYearsMin, option.loanYearsMax);
        options.push_back(std::move(option));
    }
    return options;
}

// Builds the upgrades of a card. Price, income and time fall back to the card's values, so an
// upgrade that should bring no income has to say 0. There are no loan terms to clamp here.
std::vector<BusinessUpgrade> CardFileParser::ParseUpgradesProperty(const JsonValue& value, const Card& card,
                                                                   UnknownKeys& unknown) {
    std::vector<BusinessUpgrade> upgrades;
    for (const JsonValue* element : ObjectElements(value, card, "upgrades")) {
        const JsonFields fields(*element, [&card, number = upgrades.size() + 1] {
            return Owner(card) + " upgrade " + std::to_string(number);
        });
        BusinessUpgrade upgrade;
        upgrade.price = fields.integer("price").value_or(PriceFromFile(card));
        upgrade.pricePercent = fields.integer("pricePercent").value_or(0);
        upgrade.income = fields.integer("income").value_or(card.income());
        upgrade.time = fields.integer("time").value_or(card.time);
        // A missing delay means 1, unlike in a delayed event, where it means 0 and drops the
        // event.
        upgrade.delay = fields.integer("delay").value_or(1);
        upgrade.setNeed(fields.text("need").value_or(""));
        if (const JsonValue* delayed = fields.find("delayed"))
            upgrade.delayed = ParseDelayedProperty(*delayed, card, upgrade.income, upgrade.time, unknown);
        fields.NoteUnknownKeys(unknown);
        upgrades.push_back(std::move(upgrade));
    }
    return upgrades;
}

// Builds the events of a card, an option or an upgrade. ownerIncome and ownerTime come from
// whichever of these holds the list, while targets fall back to those of the card in every case.
std::vector<DelayedEvent> CardFileParser::ParseDelayedProperty(const JsonValue& value, const Card& card,
                                                               int32_t ownerIncome, int32_t ownerTime,
                                                               UnknownKeys& unknown) {
    std::vector<DelayedEvent> events;
    int position = 0;
    for (const JsonValue* element : ObjectElements(value, card, "delayed")) {
        // Counts with its own variable rather than the size of events, because an event dropped
        // below would otherwise leave its number to the next one in the messages.
        const JsonFields fields(*element, [&card, number = ++position] {
            return Owner(card) + " delayed event " + std::to_string(number);
        });
        DelayedEvent event;
        event.delay = fields.integer("delay").value_or(0);
        event.chance = fields.number("odds").value_or(0.0f);
        event.price = fields.integer("price").value_or(0);
        if (const JsonValue* trend = fields.find("trend"))
            event.trend = TrendOf(fields, *trend);
        event.trendFactor = fields.number("trendOffset").value_or(1.0f);
        event.setRemove(fields.text("remove").value_or(""));
        event.setNeed(fields.text("need").value_or(""));
        event.setShield(fields.text("shield").value_or(""));
        // An event of an option with income 50 also gets 50 unless it gives its own; 0 has to be
        // written out to mean none.
        event.income = fields.integer("income").value_or(ownerIncome);
        event.time = fields.integer("time").value_or(ownerTime);
        event.bonusBusiness = fields.number("bonusBusiness").value_or(0.0f);
        event.bonusSalary = fields.number("bonusSalary").value_or(0.0f);
        event.setTargets(fields.text("target").value_or(card.targets()));
        event.setGive(fields.text("give").value_or(""));
        if (const JsonValue* log = fields.find("log"))
            event.SetLogDict(ParseMultiLanguageProperty(*log, fields.ownerName()));
        if (const JsonValue* notification = fields.find("notification"))
            event.SetNotificationDict(ParseMultiLanguageProperty(*notification, fields.ownerName()));
        fields.NoteUnknownKeys(unknown);
        // Drops events whose delay is missing, zero or negative, so a file can't produce the
        // negative completion mark through this list. The test comes last, so a dropped event
        // still has its values checked and its unknown keys noted.
        if (event.delay > 0)
            events.push_back(std::move(event));
    }
    return events;
}
