#pragma once

#include "cards/Card.h"
#include "cards/CardCategory.h"
#include "engine/SceneInstance.h"
#include "party/ChoiceType.h"
#include "player/MarketLot.h"
#include "player/OpponentDecisions.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AIDecision;
class Player;

// The computer opponents' decision rules. A computer opponent never sees a window: where a window
// would ask a human, it asks one of these rules and acts on the answer at once. The rules keep
// nothing between calls and draw from the shared generator at fixed places, whether the result of
// a draw is used or not, so that a seed replays a party. Each rule explains itself in a decision
// trace (AIDecision).
class AIManager : public SceneInstance<AIManager, OpponentDecisions> {
public:
    // Offers (AIManagerOffers.cpp).
    // Whether to take the offered card (with the option the window applied); a business or realty
    // card the bot cannot pay may be financed by a loan taken here and now.
    bool TakeOrRejectCard(const Card& card, Player& player);
    bool TakeOrRejectRealty(const Card& card, Player& player);
    bool TakeOrRejectWork(const Card& card, Player& player);
    // Half of the time (by likelihood), the declined offer goes to the marketplace as the bot's
    // opportunity lot.
    bool RandomlyAddLotToMarket(const Card& card, Player& player, AIDecision& trace, float costPercent,
                                float likelihood, int32_t lifetime, bool autoLifetime);
    // The shares to buy; 0 or less buys none.
    int32_t StockCountForTaking(const Card& card, Player& player);
    // An asking mark-up for an opportunity lot.
    int32_t PriceForSaleOpportunity(const Card& card, Player& player);

    // The answers to what a turn offers (AIManagerAnswers.cpp).
    void AnswerOffer(Player& player, const std::shared_ptr<Card>& offer, int32_t sharePrice) override;
    std::optional<int32_t> ChoiceIndex(Player& player, ChoiceType type) override;
    std::shared_ptr<Card> PickCourse(CardCategory category, Player& player) override;

    // Choices (AIManagerChoices.cpp).
    // HighEducation, Workshop or TimeManagement.
    CardCategory ChooseEducationType(Player& player);
    IncomeType ChooseIncomeType(Player& player);
    IncomeScale ChooseBusinessScale(Player& player);
    IncomeScale ChooseRealtyScale(Player& player);
    // The course to study from the window's list, or null to cancel.
    std::shared_ptr<Card> ChooseEducationCard(CardCategory category, const std::vector<std::shared_ptr<Card>>& cards,
                                              Player& player);
    std::shared_ptr<Card> ChooseHighEducationCard(const std::vector<std::shared_ptr<Card>>& cards, Player& player,
                                                  AIDecision& trace);
    std::shared_ptr<Card> ChooseWorkshopCard(const std::vector<std::shared_ptr<Card>>& cards, Player& player,
                                             AIDecision& trace);
    std::shared_ptr<Card> ChooseTimeManagementCard(const std::vector<std::shared_ptr<Card>>& cards, Player& player,
                                                   AIDecision& trace);

    // Monthly review and turn begin (AIManagerReview.cpp).
    // The review on a Month card: may quit the job, list businesses and sell realty; always true.
    bool TakeOrRejectMonth(const Card& card, Player& player);
    std::shared_ptr<MarketLot> ChooseMarketLotForBuying(const std::vector<std::shared_ptr<MarketLot>>& lots,
                                                        Player& player) override;
    std::shared_ptr<Card> ChooseLoanForClosing(Player& player) override;
    // The sum the bot would put on a long deposit.
    int32_t LongDepositOperation(Player& player);

    // Rescue and names (AIManagerRescue.cpp).
    // Sells one thing after another while the cash is below zero and something can be sold.
    void FailureSales(Player& player);
    // The name of the step that raised money, or "false" when nothing could be done.
    std::string SellSomething(Player& player);
    std::vector<std::string> GetChildNames(int32_t childCount) override;

    // A dump of the player into the trace, or into a trace of its own without one.
    void DescribePlayer(const Player& player, AIDecision* trace);

    // More sales than this in one rescue means a step keeps succeeding without helping.
    static constexpr int32_t kMaxRescueSales = 100;

private:
    // The loan that finances an unaffordable business or realty card, in the offer's trace.
    bool LoanPlan(const Card& card, Player& player, AIDecision& trace);
    // Lists an owned card at a share of its value, unless it is on sale already.
    std::shared_ptr<MarketLot> ListOwnedCard(const std::shared_ptr<Card>& card, Player& player, float percent);
    // Whether the player already offers a card of that id on the marketplace.
    static bool IsOnSale(const Player& player, const Card& card);
    // The monthly review's realty sales.
    void ReviewRealty(Player& player, AIDecision& trace);
};
