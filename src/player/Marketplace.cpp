/*
 * Gathers the lots of the party's players and turns asking sums into sale chances and back. Both
 * directions use the same price band, so they undo each other up to rounding. The band and the
 * lifetime of a lot depend on the kind of card.
 */
#include "player/Marketplace.h"

#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "party/Party.h"
#include "player/Player.h"
#include "utils/Helpers.h"
#include "utils/SafeConvert.h"

#include <algorithm>

std::vector<std::shared_ptr<MarketLot>> Marketplace::lots() const {
    const Party* party = Party::instance();
    if (!party) {
        Debug::LogError("Marketplace: no GameManager in the scene, no lots");
        return {};
    }
    std::vector<std::shared_ptr<MarketLot>> all;
    // The list is new but the lots are shared with the players: changing a lot through it changes
    // the player's own.
    for (const Player* player : party->players)
        all.insert(all.end(), player->lots.begin(), player->lots.end());
    return all;
}

float Marketplace::SellPriceOffsetForCard(const Card& card) {
    if (card.isBusiness())
        return SettingsManager::marketPriceOffsetBusiness;
    if (card.isRealty())
        return SettingsManager::marketPriceOffsetRealty;
    return SettingsManager::marketPriceOffsetOther;
}

Marketplace::PriceBand Marketplace::SalePriceBand(const Card& card) {
    const float offset = SellPriceOffsetForCard(card);
    // The card's value: its price is negative for an asset (realty already scaled by the index).
    const float value = -static_cast<float>(card.price());
    // With an offset of 0.25, a card priced at -1000 gets the band 750 to 1250.
    return {SafeConvert::ToInt32((1 - offset) * value), SafeConvert::ToInt32((offset + 1) * value)};
}

int32_t Marketplace::PriceForChance(float chance, const Card& card) {
    const PriceBand band = SalePriceBand(card);
    // The difference is taken in 64 bits, as two 32-bit ends can lie further apart than 32 bits
    // hold.
    const float width = static_cast<float>(int64_t{band.high} - band.low);
    // In the band 750 to 1250, a chance of 0.75 gives 750 + 0.25 * 500 = 875.
    return Helpers::SafeIntAddition(band.low, SafeConvert::ToInt32((1 - chance) * width));
}

float Marketplace::ChanceForPrice(int32_t price, const Card& card) {
    const PriceBand band = SalePriceBand(card);
    // A band of no width (a card worth nothing): a sum at or below it sells for sure, any other never.
    if (band.high == band.low)
        return price <= band.low ? 1.0f : 0.0f;
    const float chance =
        1 - static_cast<float>(int64_t{price} - band.low) / static_cast<float>(int64_t{band.high} - band.low);
    // Sums outside the band land here: 1500 in the band 750 to 1250 works out at -0.5 and becomes
    // 0.
    return std::clamp(chance, 0.0f, 1.0f);
}

int32_t Marketplace::LifetimeForOpportunity(const Card& card) {
    switch (card.category) {
        case CardCategory::BusinessSmall:
        case CardCategory::RealtySmall:
            return 3;
        case CardCategory::BusinessMedium:
        case CardCategory::RealtyMedium:
            return 4;
        case CardCategory::BusinessBig:
        case CardCategory::RealtyBig:
            return 5;
        default:
            return 2;
    }
}
