// CardDraws: the career events of a job holder and the job offer to a jobless player.
#include "player/CardDraws.h"

#include "cards/CardsDeck.h"
#include "player/CardOffer.h"

#include "cards/CardVars.h"
#include "cards/WorkEventImages.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "config/TutorialMode.h"
#include "engine/Debug.h"
#include "engine/Notices.h"
#include "engine/NotificationHub.h"
#include "engine/Random.h"
#include "player/Player.h"
#include "player/TemplateText.h"

#include <string>

namespace {

// A reference to the player's own set, not a copy: a job removed from the player is gone from it
// at once.
const CardSet& Jobs(const Player& player) {
    return player.decks[CategoryIndex(CardCategory::Work)];
}

// One of the player's jobs, each as likely; null for a jobless player.
std::shared_ptr<Card> RandomJob(const Player& player) {
    const CardSet& jobs = Jobs(player);
    // Tested before the draw, since an empty set has no index to draw.
    if (jobs.empty())
        return nullptr;
    return jobs.cards()[static_cast<std::size_t>(Random::Range(0, static_cast<int32_t>(jobs.size())))];
}

// The tutorial scripts the work event, so its rolls are fixed.
int32_t PercentRoll(int32_t tutorialRoll) {
    // ActionWork passes 5 and then 6, so in the tutorial an event comes when chanceWork is above
    // 5, and a job holder is promoted when chanceUp is above 6.
    return TutorialMode::TutorialEnabled ? tutorialRoll : Random::Range(0, 100);
}

std::string MoodAssignment(int32_t mood) {
    return SettingsManager::kMood + "=" + std::to_string(mood);
}

}  // namespace

// The result has exactly the languages of the template texts; a language found only in the card's
// descriptions is left out.
LanguageTexts CardDraws::TextsWithCardVars(const LanguageTexts& texts, const Card& card, bool appendDescription) {
    const OrderedMap<std::string, std::string> vars = Helpers::VarsDictWithCard(card);
    const LanguageTexts descriptions = card.GetDescriptionDict();
    LanguageTexts filled;
    for (const auto& [language, text] : texts) {
        std::string result = Helpers::StringWithVars(text, vars);
        // A card without a description in that language gets the offer text alone.
        if (const std::string* description = appendDescription ? descriptions.find(language) : nullptr)
            result += "\n\n" + *description;
        filled[language] = std::move(result);
    }
    return filled;
}

// Null when no job can be offered, so the caller has to check. The offer text goes on a copy,
// which leaves the drawn card's own description as it was.
std::shared_ptr<Card> CardDraws::GetWorkInvitation(const Player* player) const {
    const std::shared_ptr<Card> job = GetRandomCardInCategory(CardCategory::Work, player);
    if (!job) {
        Debug::Log("GetWorkInvitation: no job the player may get, nothing is offered");
        return nullptr;
    }
    std::shared_ptr<Card> offer = job->DeepCopy();
    // The texts are built from the copy's present description before the call replaces it, giving
    // the offer text, a blank line and the job's own description.
    offer->SetDescriptionDict(NewLanguageTexts(
        TextsWithCardVars(Localization::DictionaryForKey("workOfferBeforeDescription"), *offer, true)));
    return offer;
}

// Two rolls decide: the first whether a work event comes at all, the second which one. True means
// that a card was offered; false covers a missed roll as well as an event that could not be
// carried out.
bool CardDraws::ActionWork(Player& player, bool callMonth) const {
    const std::shared_ptr<Card> job = player.GetWork();
    if (job)
        Debug::Log("событие работы вызвано = " + std::to_string(player.kLastActionWork) +
                   " >= " + std::to_string(job->actionInterval));
    const int32_t eventRoll = PercentRoll(5);
    Debug::Log("шанс на выпадение работы = " + std::to_string(SettingsManager::chanceWork) + " > " +
               std::to_string(eventRoll) + "?");
    if (eventRoll >= SettingsManager::chanceWork)
        return false;
    // The three are cut-offs on a single scale, not separate chances. With 10, 15 and 18, a roll
    // of 9 promotes, 12 demotes, 16 fires and 18 does nothing, so demotion has 5 in 100. For a
    // jobless player all three are 0, which no roll is below.
    const int32_t up = job ? SettingsManager::chanceUp : 0;
    const int32_t down = job ? SettingsManager::chanceDown : 0;
    const int32_t fired = job ? SettingsManager::chanceFired : 0;
    const int32_t roll = PercentRoll(6);
    Debug::Log(std::to_string(roll) + "-шанс " + std::to_string(up) + "-повышение " + std::to_string(down) +
               "-понижение " + std::to_string(fired) + "-увольнение ");
    // Thresholds on one roll, tested in turn: a threshold not above the one before never wins.
    if (roll < up)
        return BoostOnWork(player, true, callMonth);
    if (roll < down)
        return BoostOnWork(player, false, callMonth);
    if (roll < fired) {
        const bool shown = FireFromWork(player, callMonth);
        // Raised here and not in FireFromWork, so a firing that an action card runs directly does
        // not raise it.
        if (player.isFirst())
            NotificationHub::Global().Raise(SpecialAchievementOccasion{player, "FireFromWork2"});
        return shown;
    }
    return false;
}

// Swaps one random job for the neighbouring rung of its ladder. Every check comes before the first
// change, so on false the player keeps both the job and the event counter. The offer goes to the
// seat whose turn it is, so the player passed in has to be the one in that seat; otherwise one
// player would lose the job and another be offered the new one.
bool CardDraws::BoostOnWork(Player& player, bool boostUp, bool callMonth) const {
    Debug::Log("Повышение на работе ");
    const std::shared_ptr<Card> job = RandomJob(player);
    if (!job)
        return false;
    const std::shared_ptr<Card> card = GetBoostCard(*job, boostUp, player);
    if (!card || !player.canGetACard(*card))
        return false;
    // The old job goes only when the new one can be offered.
    if (!CardOffer::CanOffer("BoostOnWork"))
        return false;
    // Only a call with callMonth set restarts the counter; the steps of an action card pass false
    // and leave it running.
    if (callMonth) {
        player.kLastActionWork = 0;
        Debug::Log(std::string(boostUp ? "событие повышение" : "событие понижение") +
                   ", счетчик обнулился = " + std::to_string(player.kLastActionWork));
    }
    // The local shared pointer keeps the old card alive while the player's set drops it.
    player.RemoveCardWithID(job->id(), false, true);
    Debug::Log("ShowEvent for: " + card->id());
    CardOffer::ToCurrentSeat(card);
    return true;
}

// Unlike BoostOnWork, this removes nothing itself: the job stays with the player until the offered
// card, which carries the removal, is taken.
bool CardDraws::FireFromWork(Player& player, bool callMonth) const {
    if (Jobs(player).empty())
        return false;
    if (!CardOffer::CanOffer("FireFromWork"))
        return false;
    if (callMonth) {
        player.kLastActionWork = 0;
        Debug::Log("событие увольнение, счетчик обнулился = " + std::to_string(player.kLastActionWork));
    }
    // RandomJob gives null only for an empty set, which the first check has ruled out.
    CardOffer::ToCurrentSeat(GetFireCard(*RandomJob(player)));
    return true;
}

// Null when there is no rung to move to. Otherwise the result is a fresh copy of the neighbouring
// rung, dressed with the texts, mood change and image of the event.
std::shared_ptr<Card> CardDraws::GetBoostCard(const Card& workCard, bool boostUp, const Player& player) const {
    // The ladder: the jobs of the same subcategory in load order; jobs without one share the
    // fallback text and so one ladder.
    const std::string subcategory = workCard.subcategory();
    std::vector<std::shared_ptr<Card>> ladder;
    for (const std::shared_ptr<Card>& card : deck_.BaseSet(CardCategory::Work))
        if (card->subcategory() == subcategory)
            ladder.push_back(card);
    // Stays 0 when the job's id is not on the ladder, so such a job counts as the lowest rung.
    int32_t position = 0;
    for (std::size_t i = 0; i < ladder.size(); ++i)
        if (ladder[i]->id() == workCard.id())
            position = static_cast<int32_t>(i);
    // On a ladder of three, a promotion from position 2 aims at 3 and gives null. A demotion from
    // position 1 aims at 0, which a human gets and a bot does not.
    const int32_t target = position + (boostUp ? 1 : -1);
    // Bots are never moved onto the lowest rung.
    if (target < 0 || target >= static_cast<int32_t>(ladder.size()) || (target == 0 && player.isBot))
        return nullptr;
    const Card& rung = *ladder[static_cast<std::size_t>(target)];
    // The rung belongs to the deck, so everything below is set on a copy; set on the rung itself,
    // it would show up in later draws.
    std::shared_ptr<Card> card = rung.DeepCopy();
    card->reject = false;
    if (boostUp) {
        card->SetDescriptionDict(NewLanguageTexts(
            TextsWithCardVars(Localization::DictionaryForKey("boostUpBeforeDescription"), *card, true)));
        card->SetLogTakedDict(Localization::SharedDictionaryForKey("boostUpCardLogTaked"));
        // A promotion adds the mood to what the rung already gives, so the new job keeps its own
        // effects.
        card->setGive(rung.give() + ", " + MoodAssignment(SettingsManager::moodBoostUp));
        card->image = std::string(WorkEventImages::kBoostUp);
    } else {
        card->SetDescriptionDict(NewLanguageTexts(
            TextsWithCardVars(Localization::DictionaryForKey("boostDownBeforeDescription"), *card, true)));
        card->SetLogTakedDict(Localization::SharedDictionaryForKey("boostDownCardLogTaked"));
        // A demotion takes the mood down and keeps none of the rung's own flags.
        card->setGive(MoodAssignment(SettingsManager::moodBoostDown));
        card->image = std::string(WorkEventImages::kBoostDown);
    }
    return card;
}

// The notification is built from nothing but the lost job's variables and id. The job's
// description is not appended, hence the false passed with the texts.
std::shared_ptr<Card> CardDraws::GetFireCard(const Card& workCard) {
    auto card = std::make_shared<Card>("@fired");
    card->category = CardCategory::Notification;
    card->SetTitleDict(Localization::SharedDictionaryForKey("firedCardTitle"));
    card->image = std::string(WorkEventImages::kFired);
    card->SetDescriptionDict(
        NewLanguageTexts(TextsWithCardVars(Localization::DictionaryForKey("firedCardDescription"), workCard, false)));
    card->duration = 0;
    // Taking the card removes the job and lowers the mood.
    card->setRemove(workCard.id());
    card->setGive(MoodAssignment(SettingsManager::moodFired));
    return card;
}
