#pragma once

#include "cards/Card.h"
#include "engine/SceneInstance.h"
#include "player/MarketLot.h"

#include <cstdint>
#include <memory>
#include <vector>

// The marketplace: it lists every player's lots and holds the price rules of a sale. An asset's
// asking sum lies in a band around its value; the lower the sum, the likelier the asset sells at
// the seller's next turn begin. It keeps no state of its own.
class Marketplace : public SceneInstance<Marketplace> {
public:
    // A snapshot of every player's lots, the players in party order: changing the list changes no
    // player's lots.
    std::vector<std::shared_ptr<MarketLot>> lots() const;

    // The half-width of the card's sale price band, as a share of its value.
    static float SellPriceOffsetForCard(const Card& card);
    // The asking sum that gives a sale chance: chance 1 the band's bottom, chance 0 its top.
    static int32_t PriceForChance(float chance, const Card& card);
    // The sale chance, 0 to 1, of an asking sum.
    static float ChanceForPrice(int32_t price, const Card& card);
    // The seller's turns a new opportunity lot for the card lasts.
    static int32_t LifetimeForOpportunity(const Card& card);

private:
    struct PriceBand {
        int32_t low;
        int32_t high;
    };
    static PriceBand SalePriceBand(const Card& card);
};
