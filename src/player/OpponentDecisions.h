#pragma once

#include "cards/Card.h"
#include "cards/CardCategory.h"
#include "engine/SceneInstance.h"
#include "party/ChoiceType.h"
#include "player/MarketLot.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Player;

// What a seat's own rules ask of the computer opponents' decisions: at a computer opponent's turn
// begin, the lot to buy and the loan to repay; a name for a new child when nobody types one; the
// answers to an offered card, a choice and a course catalogue; and which stocks an opponent trades
// at all. The opponents' decision rules answer; a scene without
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

    // A computer opponent's answers to what its turn offers it.
    // The offered card (a copy, with the market's share price for a stock): buys shares, takes it
    // with the first option the rules accept, or declines.
    virtual void AnswerOffer(Player& player, const std::shared_ptr<Card>& offer, int32_t sharePrice) = 0;
    // The button index of the pick in a choice; none declines (the education choice when every
    // kind is being studied).
    virtual std::optional<int32_t> ChoiceIndex(Player& player, ChoiceType type) = 0;
    // The course to study among those of the category the player may take now, or null.
    virtual std::shared_ptr<Card> PickCourse(CardCategory category, Player& player) = 0;
};
