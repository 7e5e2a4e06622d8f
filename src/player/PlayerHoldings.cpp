// Player: queries over the owned cards.
#include "player/Player.h"

#include "ai/AIManager.h"
#include "cards/CardVars.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "game/GameManager.h"
#include "player/LogManager.h"

#include <algorithm>

// Answers questions about the held cards and decides whether a card may be taken or what declining
// it does. Most queries scan the decks directly, while cards() gathers a separate set, so a caller
// can remove cards while looping over it. Permission is decided by condition texts evaluated
// against the player's state; flags in them come from the give cache, so UpdateBalance must have
// run since the holdings last changed. RejectCard applies the consequences of a refusal and then
// lets the queue go on.
CardSet Player::cards() const {
    CardSet all;
    for (const CardSet& set : decks)
        for (const auto& card : set)
            all.Add(card);
    return all;
}

// Searches all decks and not just one category, since a card may be filed outside its own. Null
// when the id is not held.
std::shared_ptr<Card> Player::FindCard(std::string_view id) const {
    for (const CardSet& set : decks)
        for (const auto& card : set)
            if (card->id() == id)
                return card;
    return nullptr;
}

// Takes the first card of the work deck; null means the player has no job.
std::shared_ptr<Card> Player::GetWork() const {
    const CardSet& work = deck(CardCategory::Work);
    return work.empty() ? nullptr : *work.begin();
}

CardSet Player::GetRealty() const {
    CardSet realty;
    for (CardCategory category : {CardCategory::RealtySmall, CardCategory::RealtyMedium, CardCategory::RealtyBig})
        for (const auto& card : deck(category))
            realty.Add(card);
    return realty;
}

// FireFromWork sets the variable on a resignation, and TakeCard clears it with the next job.
bool Player::HasLeftWorkManually() const {
    return VariableValueForKey(SettingsManager::kByeWork) > 0;
}

// Started means an income above 0, so a business that yields nothing or loses money is passed
// over. Categories other than the three business sizes give null.
std::shared_ptr<Card> Player::GetStartedBusiness(CardCategory category) const {
    if (category != CardCategory::BusinessSmall && category != CardCategory::BusinessMedium &&
        category != CardCategory::BusinessBig)
        return nullptr;
    for (const auto& business : deck(category))
        if (business->income() > 0)
            return business;
    return nullptr;
}

bool Player::isStudying(CardCategory category) const {
    const CardSet& courses = deck(category);
    return std::any_of(courses.begin(), courses.end(),
                       [](const auto& course) { return course->isEducationInProcess(); });
}

// Asks for readiness, so a plan whose card is still in process does not count.
bool Player::hasBusinessPlan() const {
    return hasVar(SettingsManager::businessPlanVar, true);
}

bool Player::canGetACard(const Card& card) const {
    // Computer opponents trade only a few stocks, whatever the stock's conditions say.
    if (isBot && card.isStock())
        return AIManager::IsStockGoldSilverOrPIF(card);
    // A card that is not reusable is refused only while it is held; once it has left it can be
    // taken again.
    const bool reusable = card.reuse || !HasCard(card.id());
    const bool needed = ConditionStringToBool(card.need(), true);
    // A flag whose card is still in process already shields.
    const bool shielded = !card.shield().empty() && ConditionStringToBool(card.shield(), false);
    // A card without options passes; with options, one that is available is enough.
    const bool anOption =
        card.options.empty() || std::any_of(card.options.begin(), card.options.end(),
                                            [this](const CardOption& option) { return canGetACardOption(option); });
    return reusable && needed && !shielded && anOption;
}

// Needs and shields read unfinished cards differently: a course in process that gives "degree"
// does not meet the need "degree", but it does trigger the shield "degree".
bool Player::canGetACardOption(const CardOption& option) const {
    if (!ConditionStringToBool(option.need(), true))
        return false;
    return option.shield().empty() || !ConditionStringToBool(option.shield(), false);
}

// The flags only ever turn from false to true here. A weekend card sets workaholic when its gives
// change the mood by more than 0; without a mood entry the flag stays as it is.
void Player::CheckCardForAchievements(const Card& card) {
    if (!workaholic && card.isWeekend())
        if (const std::optional<int32_t> mood = GetCardVarsValue(card.give(), SettingsManager::kMood))
            workaholic = *mood > 0;
    investedInBusiness = investedInBusiness || card.isBusiness();
    investedInRealEstate = investedInRealEstate || card.isRealty();
    investedInStocks = investedInStocks || card.isStock();
}

// An empty reject text falls back to a general one, with separate wording for businesses and
// realty.
void Player::RejectCard(const Card& card) {
    std::string text = card.logReject();
    if (text.empty())
        text = card.isBusiness() || card.isRealty() ? Localization::StringForKey("logRejectedPurchase")
                                                    : Localization::StringForKey("logRejectedOther");
    // Declining such a card changes the player's variables; it never changes cash.
    if (card.reject && card.rejectGive && !card.rejectGive->empty()) {
        Debug::Log("Дадим/измением vars игрока из поля rejectGive: " + *card.rejectGive);
        ReadCustomVariables(*card.rejectGive);
    }
    if (LogManager* log = LogManager::instance())
        log->Message(text, Helpers::VarsDictWithCard(card));
    else
        Debug::LogError("RejectCard: no LogManager in the scene, the declined card is not in the game log");
    // Comes last, so the next queued step already sees the variables that the refusal changed.
    if (GameManager* game = GameManager::instance())
        game->ResumeQueue();
}
