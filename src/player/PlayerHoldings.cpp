// Player: queries over the owned cards.
#include "player/Player.h"

#include "config/SettingsManager.h"

CardSet Player::cards() const {
    CardSet all;
    for (const CardSet& set : decks)
        for (const auto& card : set)
            all.Add(card);
    return all;
}

std::shared_ptr<Card> Player::FindCard(std::string_view id) const {
    for (const CardSet& set : decks)
        for (const auto& card : set)
            if (card->id() == id)
                return card;
    return nullptr;
}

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

bool Player::HasLeftWorkManually() const { return VariableValueForKey(SettingsManager::kByeWork) > 0; }
