/*
 * Asks the scene's market; without one, prices stay unscaled.
 */
#include "cards/RealtyIndex.h"

float RealtyIndex::realtyFactor() {
    const RealtyIndex* index = instance();
    return index ? index->RealtyFactorOfMarket() : 1.0f;
}
