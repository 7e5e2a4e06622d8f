/*
 * Holds two separate generators, each built with DefaultSeed on first use.
 */
#include "engine/Random.h"

RandomGenerator& Random::Rules() {
    static RandomGenerator generator;
    return generator;
}

RandomGenerator& Random::Presentation() {
    static RandomGenerator generator;
    return generator;
}
