#pragma once

#include "cards/Card.h"
#include "engine/SceneInstance.h"
#include "player/MarketLot.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Player;

// What a seat's own rules ask of the computer opponents' decisions: at a computer opponent's turn
// begin, the lot to buy and the loan to repay; a name for a new child when nobody types one; and
// which stocks an opponent trades at all. The opponents' decision rules answer; a scene without
// them has none, and each caller says what happens then.
class OpponentDecisions : public SceneInstance<OpponentDecisions> {
public:
    // Whether the stock is one the opponents trade: gold, silver or the mutual fund.
    static bool IsStockGoldSilverOrPIF(const Card& card);

    // The lot to buy among every player's lots, or null.
    virtual std::shared_ptr<MarketLot> ChooseMarketLotForBuying(const std::vector<std::shared_ptr<MarketLot>>& lots,
                                                                Player& player) = 0;
    // The loan to repay in full, or null.
    virtual std::shared_ptr<Card> ChooseLoanForClosing(Player& player) = 0;
    // Names for new children from the packaged list of the current language.
    virtual std::vector<std::string> GetChildNames(int32_t childCount) = 0;
};
