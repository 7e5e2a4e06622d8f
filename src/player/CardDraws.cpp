// CardDraws: which base card a player meets.
#include "player/CardDraws.h"

#include "cards/CardsDeck.h"
#include "player/CardOffer.h"

#include "config/Localization.h"
#include "config/TutorialMode.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "party/Party.h"
#include "player/Player.h"
#include "utils/Helpers.h"

#include <algorithm>

namespace {

// The categories a cell draws from turn after turn, where meeting the same card twice running
// would show.
bool AvoidsRepeats(CardCategory category) {
    switch (category) {
        case CardCategory::Weekend:
        case CardCategory::Routine:
        case CardCategory::News:
        case CardCategory::Happening:
        case CardCategory::BusinessSmall:
        case CardCategory::BusinessMedium:
        case CardCategory::BusinessBig:
        case CardCategory::RealtySmall:
        case CardCategory::RealtyMedium:
        case CardCategory::RealtyBig:
        case CardCategory::Stock:
            return true;
        default:
            return false;
    }
}

bool MayBeOffered(const Player& player, const Card& card) {
    if (player.isBot && card.botRate == 0)
        return false;
    return player.canGetACard(card);
}

// Each card wins with the share of its chance in the total; none when the total is not above 0.
std::shared_ptr<Card> WeightedDraw(const std::vector<std::shared_ptr<Card>>& cards) {
    float total = 0;
    for (const auto& card : cards)
        total += card->chance;
    if (!(total > 0))
        return nullptr;
    const float drawn = Random::Range(0.0f, total);
    float runningSum = 0;
    for (const auto& card : cards) {
        runningSum += card->chance;
        if (runningSum > drawn)
            return card;
    }
    // The draw landed on the total itself, or the sums overflowed: the last card that can win.
    const auto last = std::find_if(cards.rbegin(), cards.rend(), [](const auto& card) { return card->chance > 0; });
    return *last;
}

// Enough to keep a frame short on a phone, with the card files the game ships.
constexpr int32_t kCardsExaminedPerFrame = 100;

// A free coroutine with its own copy of the base set, so that it never reads the database after
// it starts and dies with the component that runs it.
Task PrepareAllowedDeck(CardSet base, Player* player) {
    if (!player) {
        Debug::LogError("GetAllowedDeckProcess player is null!");
        co_return;
    }
    // The cell event waits while there is nothing here.
    player->cardPerTurn.reset();
    CardSet allowed;
    int32_t examined = 0;
    for (const std::shared_ptr<Card>& card : base) {
        if (MayBeOffered(*player, *card))
            allowed.Add(card);
        if (++examined % kCardsExaminedPerFrame == 0) {
            co_await NextFrameWait{};
            // A player kicked meanwhile is destroyed at the end of that frame.
            const Party* party = Party::instance();
            if (!party || !party->IsInParty(player))
                co_return;
        }
    }
    if (allowed.empty())
        allowed.Add(CardsDeck::GetEmptyCard());
    player->cardPerTurn = std::move(allowed);
}

}  // namespace

CardSet CardDraws::GetAllowedDeck(CardCategory category, const Player* player) const {
    const CardSet& base = deck_.BaseSet(category);
    const Player* current = Party::CurrentPlayer();
    if (!current)
        return base;
    const Player& chooser = player ? *player : *current;
    CardSet allowed;
    for (const std::shared_ptr<Card>& card : base)
        if (MayBeOffered(chooser, *card))
            allowed.Add(card);
    return allowed;
}

std::shared_ptr<Card> CardDraws::GetRandomCardInList(std::vector<std::shared_ptr<Card>> cards) {
    if (cards.empty())
        return nullptr;
    Player* player = Party::CurrentPlayer();
    const CardCategory category = cards.front()->category;
    const bool avoidsRepeats = player && AvoidsRepeats(category);
    const int32_t categoryKey = static_cast<int32_t>(category);
    if (avoidsRepeats && cards.size() > 1) {
        if (const std::shared_ptr<Card>* last = player->lastDropCards.find(categoryKey)) {
            const auto found = std::find(cards.begin(), cards.end(), *last);
            if (found != cards.end())
                cards.erase(found);
        }
    }
    std::shared_ptr<Card> drawn = WeightedDraw(cards);
    if (avoidsRepeats)
        player->lastDropCards.insert_or_assign(categoryKey, drawn);
    return drawn;
}

std::shared_ptr<Card> CardDraws::GetRandomCardInCategory(CardCategory category, const Player* player) const {
    return GetRandomCardInList(GetAllowedDeck(category, player).cards());
}

Task CardDraws::GetAllowedDeckProcess(CardCategory category, Player* player) const {
    return PrepareAllowedDeck(deck_.BaseSet(category), player);
}

std::shared_ptr<Card> CardDraws::GetWeekendCard(const Player* player) const {
    std::vector<std::shared_ptr<Card>> cards = GetAllowedDeck(CardCategory::Weekend, player).cards();
    const CardSet people = GetAllowedDeck(CardCategory::People, player);
    cards.insert(cards.end(), people.begin(), people.end());
    return GetRandomCardInList(std::move(cards));
}

std::shared_ptr<Card> CardDraws::GetMonthCard(int32_t month) const {
    const bool known = month >= 1 && month <= static_cast<int32_t>(Helpers::months.size());
    const std::string name(Helpers::months[known ? static_cast<std::size_t>(month - 1) : 0]);
    const CardSet& monthCards = deck_.BaseSet(CardCategory::Month);
    if (TutorialMode::TutorialEnabled) {
        const std::string tutorialId = name + " tutorial";
        for (const std::shared_ptr<Card>& card : monthCards)
            if (card->id() == tutorialId)
                return card;
    }
    std::vector<std::shared_ptr<Card>> matches;
    for (const std::shared_ptr<Card>& card : monthCards)
        if (card->id() == name)
            matches.push_back(card);
    if (matches.empty())
        return nullptr;
    // Every card of the month may come up, the last one loaded too.
    return matches[static_cast<std::size_t>(Random::Range(0, static_cast<int32_t>(matches.size())))];
}

void CardDraws::ShowMonthCard(int32_t month) const {
    if (CardOffer::CanOffer("ShowMonthCard"))
        CardOffer::ToCurrentSeat(GetMonthCard(month));
}
