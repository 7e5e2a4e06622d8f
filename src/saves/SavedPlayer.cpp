/*
 * Copies a player into a save and gives the saved members to a new player. The constructor and
 * RebuildInto only start the record traits, which call the static functions here for the avatar,
 * the decks and the lots. Cards are deep-copied on the way in and made as loaded copies on the way
 * out. The decks have to be given before the lots, because an asset lot looks for its card among
 * those the seller already holds.
 */
#include "saves/SavedPlayer.h"

#include "cards/CardsDeck.h"
#include "cards/CharacterAvatars.h"
#include "cards/ConsumerBasketCard.h"
#include "engine/Debug.h"
#include "player/DividendDay.h"
#include "player/MarketLot.h"
#include "player/Player.h"
#include "saves/LoadedCard.h"
#include "saves/SaveStateRecords.h"
#include "utils/Helpers.h"

namespace {

// A share is priced from the market's stock of its base id: one whose stock left the card
// database has no price. The hidden card of pending dividend lifts is no market stock by design.
bool StockLeftTheGame(const Card& card, const CardsDeck* deck) {
    // Without a card database nothing can be looked up, so the share is kept.
    if (!card.isStock() || card.id() == DividendDay::kDividendLiftCardId || !deck)
        return false;
    // When no base id can be read from the card's id, the whole id is looked up instead.
    const std::optional<std::string> base = Helpers::idFromRandomString(card.id());
    return !deck->GetCardByID(base.value_or(card.id()));
}

}  // namespace

SavedPlayer::SavedPlayer(const Player& player) {
    SavedRecord::Snapshot(*this, player);
}

void SavedPlayer::RebuildInto(Player& player) const {
    SavedRecord::Rebuild(*this, player);
}

std::vector<std::vector<std::shared_ptr<Card>>> SavedPlayer::DecksOf(const Player& player) {
    std::vector<std::vector<std::shared_ptr<Card>>> decks;
    decks.reserve(player.decks.size());
    for (const CardSet& set : player.decks) {
        std::vector<std::shared_ptr<Card>>& saved = decks.emplace_back();
        saved.reserve(set.size());
        // Null cards and empty sets keep their places, since a set's position is what tells
        // GiveDecks its category.
        for (const std::shared_ptr<Card>& card : set)
            saved.push_back(card ? card->DeepCopy() : nullptr);
    }
    return decks;
}

std::vector<SavedMarketLot> SavedPlayer::LotsOf(const Player& player) {
    std::vector<SavedMarketLot> lots;
    lots.reserve(player.lots.size());
    for (const std::shared_ptr<MarketLot>& lot : player.lots)
        if (lot)
            lots.emplace_back(*lot);
    return lots;
}

// An unknown avatar does not stop the load: the default one is shown and the change is logged.
void SavedPlayer::GiveAvatar(Player& player, const SavedPlayer& saved) {
    if (CharacterAvatars::IsKnown(saved.avatar)) {
        player.avatarName = saved.avatar;
        return;
    }
    Debug::LogWarning("LoadGame: " + saved.title + " has the avatar '" + saved.avatar +
                      "', which is not one of the avatars; " + CharacterAvatars::kDefault + " is shown");
    player.avatarName = CharacterAvatars::kDefault;
}

void SavedPlayer::GiveDecks(Player& player, const SavedPlayer& saved) {
    // Cards the new player came with are removed, or they would stand beside the saved ones.
    for (CardSet& set : player.decks)
        set.clear();
    const CardsDeck* deck = CardsDeck::instance();
    // Neither the index nor the card pointers are tested here. The save must have passed
    // SavedGameCheck, which limits the number of sets and refuses null cards.
    for (std::size_t i = 0; i < saved.decks.size(); ++i) {
        for (const std::shared_ptr<Card>& card : saved.decks[i]) {
            if (StockLeftTheGame(*card, deck)) {
                Debug::Log("LoadGame: the share " + card->id() + " is dropped, its stock is no longer in the game");
                continue;
            }
            player.decks[i].Add(LoadedCard::CopyOf(*card));
        }
    }
    // The basket is looked up once the decks are filled, so that ConsumerBasket and the deck share
    // one card. If none is found, or the card found is of another type, a new basket is put into
    // the Other deck.
    std::shared_ptr<BasketCard> basket =
        std::dynamic_pointer_cast<BasketCard>(player.FindCard(ConsumerBasketCard::kId));
    if (!basket) {
        basket = ConsumerBasketCard::New();
        player.decks[CategoryIndex(CardCategory::Other)].Add(basket);
    }
    player.ConsumerBasket = basket;
}

void SavedPlayer::GiveLots(Player& player, const SavedPlayer& saved) {
    for (const SavedMarketLot& savedLot : saved.lots) {
        auto lot = std::make_shared<MarketLot>(nullptr, &player, 0, -1);
        savedLot.RebuildInto(*lot, player);
        // This also happens when the asset on sale is a share that GiveDecks has just dropped.
        if (!lot->card) {
            Debug::Log("LoadGame: the lot of " + savedLot.card->id() + " is dropped, its card is no longer held");
            continue;
        }
        // Lots are added to those already there, so the player must come without lots, or old ones
        // would remain.
        player.lots.push_back(std::move(lot));
    }
}
