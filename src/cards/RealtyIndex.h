#pragma once

#include "engine/SceneInstance.h"

// The realty market's price change since the party's market started, as a factor: the price of
// a realty card, and of a card marked to follow it, moves with it. The stock market answers; a
// scene without one has the factor 1.
class RealtyIndex : public SceneInstance<RealtyIndex> {
public:
    static float realtyFactor();

protected:
    virtual float RealtyFactorOfMarket() const = 0;
};
