// AIManager: the dump of a player's state into a decision trace.
#include "ai/AIManager.h"

#include "ai/AIDecision.h"
#include "player/Player.h"
#include "utils/Helpers.h"

// Writes a player as indented trace text: the general description, then the variables, gives and
// cards. Into a caller's trace it goes between two notes and that trace stays open; without one, a
// local trace collects the dump and is ended here.
void AIManager::DescribePlayer(const Player& player, AIDecision* trace) {
    AIDecision own(&player);
    AIDecision& into = trace ? *trace : own;
    if (trace)
        into.Note("[Описание-игрока]").Indent();
    else
        into.Begin("Описание игрока");

    into.Raw(Helpers::ToString(&player), true);
    into.Text("[variables]").Indent();
    for (const auto& [name, value] : player.variables)
        into.Text(AIDecision::Format("{0} = {1}", name, value));
    into.Outdent();
    into.Text("[give]").Indent();
    for (const std::string& flag : player.giveCache)
        into.Text(flag);
    into.Outdent();
    into.Text("[cards]").Indent();
    for (std::size_t i = 0; i < player.decks.size(); ++i) {
        // The cast holds as long as decks are indexed by the numeric value of CardCategory.
        for (const auto& card : player.decks[i])
            into.Text(AIDecision::Format("{0}: '{1}'", CardCategoryName(static_cast<CardCategory>(i)), card->title()));
    }
    into.Outdent();

    if (trace)
        into.Outdent().Note("[/Описание-игрока]");
    else
        into.End();
}
