/*
 * Asks the scene's party, and answers 0 without one.
 */
#include "cards/PartyFigures.h"

int32_t PartyFigures::CurrentPlayerIncome() {
    const PartyFigures* party = instance();
    return party ? party->IncomeOfCurrentPlayer() : 0;
}
