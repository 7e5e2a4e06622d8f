// CardsDeck: which base card a player meets.
#include "cards/CardsDeck.h"

#include "config/Localization.h"
#include "engine/Random.h"
#include "game/GameManager.h"
#include "player/Player.h"

#include <algorithm>

namespace {

// Null while there is no GameManager or no current player; the draws below then neither filter the
// cards nor remember the last one.
Player* CurrentPlayer() {
    const GameManager* game = GameManager::instance();
    return game ? game->currentPlayerScript : nullptr;
}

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

// A bot rate of 0 keeps a card from bots only. With any other rate canGetACard still decides, and
// the rate has no part in the card's weight here.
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
    // Written as a negation so that a NaN total also gives null, as an empty list does.
    if (!(total > 0))
        return nullptr;
    const float drawn = Random::Range(0.0f, total);
    float runningSum = 0;
    for (const auto& card : cards) {
        runningSum += card->chance;
        // With chances 1 and 3 the total is 4: a draw of 0.5 takes the first card, 2.5 passes the
        // sum 1 and takes the second at 4. The strict comparison keeps a card of chance 0 from
        // winning on a draw of 0.
        if (runningSum > drawn)
            return card;
    }
    // The draw landed on the total itself, or the sums overflowed: the last card that can win.
    const auto last = std::find_if(cards.rbegin(), cards.rend(), [](const auto& card) { return card->chance > 0; });
    // A total above 0 needs at least one chance above 0, so the search always finds a card to
    // dereference.
    return *last;
}

}  // namespace

std::shared_ptr<Card> CardsDeck::GetEmptyCard() {
    auto card = std::make_shared<Card>();
    card->category = CardCategory::Other;
    card->SetTitleDict(NewLanguageTexts(Localization::DictionaryForKey("emptyCardTitle")));
    card->SetDescriptionDict(NewLanguageTexts(Localization::DictionaryForKey("emptyCardDescription")));
    card->duration = 0;
    return card;
}

CardSet CardsDeck::GetAllowedDeck(CardCategory category, const Player* player) const {
    const CardSet& base = decks_[CategoryIndex(category)];
    const Player* current = CurrentPlayer();
    // Without a current player the whole set is returned unfiltered, even when a player was given.
    if (!current)
        return base;
    const Player& chooser = player ? *player : *current;
    CardSet allowed;
    for (const std::shared_ptr<Card>& card : base)
        if (MayBeOffered(chooser, *card))
            allowed.Add(card);
    return allowed;
}

// The list is taken by value, so leaving a card out does not touch the caller's. The first card's
// category stands for the whole list, so lists should not mix categories.
std::shared_ptr<Card> CardsDeck::GetRandomCardInList(std::vector<std::shared_ptr<Card>> cards) {
    if (cards.empty())
        return nullptr;
    Player* player = CurrentPlayer();
    const CardCategory category = cards.front()->category;
    const bool avoidsRepeats = player && AvoidsRepeats(category);
    const int32_t categoryKey = static_cast<int32_t>(category);
    // A single card is kept even when it was the last one, since leaving it out would leave
    // nothing to draw.
    if (avoidsRepeats && cards.size() > 1) {
        if (const std::shared_ptr<Card>* last = player->lastDropCards.find(categoryKey)) {
            // Compared by pointer, so only the same card object counts as a repeat, not a DeepCopy
            // of it.
            const auto found = std::find(cards.begin(), cards.end(), *last);
            if (found != cards.end())
                cards.erase(found);
        }
    }
    std::shared_ptr<Card> drawn = WeightedDraw(cards);
    // One card per category is remembered, so the one before it may come again. A null draw is
    // stored too and then excludes nothing.
    if (avoidsRepeats)
        player->lastDropCards.insert_or_assign(categoryKey, drawn);
    return drawn;
}

std::shared_ptr<Card> CardsDeck::GetRandomCardInCategory(CardCategory category, const Player* player) const {
    return GetRandomCardInList(GetAllowedDeck(category, player).cards());
}
