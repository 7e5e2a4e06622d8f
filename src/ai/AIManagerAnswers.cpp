// AIManager: a computer opponent's answers where a window would ask a human, applied through the
// same seat commands the windows' buttons run.
#include "ai/AIManager.h"

#include "cards/CardsDeck.h"
#include "commands/BuyShares.h"
#include "commands/ChooseOption.h"
#include "commands/DeclineOffer.h"
#include "commands/TakeOffer.h"
#include "player/CardDraws.h"
#include "player/Player.h"
#include "utils/CustomExtentions.h"

#include <algorithm>
#include <vector>

// Carries out the rules' verdicts for a computer player. An offer ends in one command run at once,
// a purchase, a take or a decline, while a choice comes back as an index and a course as a card,
// both left to the caller to apply. A card with permitted options is judged once per option until
// one is accepted.
void AIManager::AnswerOffer(Player& player, const std::shared_ptr<Card>& offer, int32_t sharePrice) {
    if (offer->isStock()) {
        if (sharePrice == 0) {
            DeclineOffer(&player, offer).run();
            return;
        }
        // The rule may ask for a negative count or for more than the cash covers. Wanting 7 with 4
        // affordable buys 4, and wanting -2 gives 0, which declines. The clamp needs an upper
        // bound of at least 0.
        const int64_t count = std::clamp<int64_t>(StockCountForTaking(*offer, player), 0,
                                                  BuyShares::AffordableShares(player, sharePrice));
        if (count > 0)
            BuyShares(&player, offer, sharePrice, static_cast<int32_t>(count), false).run();
        else
            DeclineOffer(&player, offer).run();
        return;
    }
    std::vector<CardOption> allowed;
    for (const CardOption& option : offer->options)
        if (player.canGetACardOption(option))
            allowed.push_back(option);
    if (allowed.empty()) {
        if (TakeOrRejectCard(*offer, player))
            TakeOffer(&player, offer).run();
        else
            DeclineOffer(&player, offer).run();
        return;
    }
    CustomExtentions::Shuffle(allowed);
    for (const CardOption& option : allowed) {
        // The option must be on the card before the rule judges it, and the accepted one is still
        // applied when TakeOffer runs.
        offer->UpdateForOption(option);
        if (TakeOrRejectCard(*offer, player)) {
            TakeOffer(&player, offer).run();
            return;
        }
    }
    DeclineOffer(&player, offer).run();
}

std::optional<int32_t> AIManager::ChoiceIndex(Player& player, ChoiceType type) {
    switch (type) {
        case ChoiceType::Education: {
            const auto& kinds = ChooseOption::kEducationKinds;
            if (std::all_of(kinds.begin(), kinds.end(), [&](CardCategory kind) { return player.isStudying(kind); }))
                return std::nullopt;
            // The index counts from the first kind, so the kinds must be consecutive enum values
            // in list order.
            return static_cast<int32_t>(ChooseEducationType(player)) - static_cast<int32_t>(kinds.front());
        }
        case ChoiceType::Income:
            return static_cast<int32_t>(ChooseIncomeType(player));
        case ChoiceType::Business:
            return static_cast<int32_t>(ChooseBusinessScale(player));
        case ChoiceType::Realty:
            return static_cast<int32_t>(ChooseRealtyScale(player));
    }
    return std::nullopt;
}

std::shared_ptr<Card> AIManager::PickCourse(CardCategory category, Player& player) {
    std::vector<std::shared_ptr<Card>> courses;
    if (const CardsDeck* deck = CardsDeck::instance()) {
        const CardSet allowed = CardDraws(*deck).GetAllowedDeck(category, &player);
        courses.assign(allowed.begin(), allowed.end());
    }
    // Without a deck instance the list is empty, and the rule answers null.
    return ChooseEducationCard(category, courses, player);
}
