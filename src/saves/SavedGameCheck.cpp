/*
 * Compares the numbers of a save with the board, the settings and the market, and words the first
 * problem it meets. The player count and the current player come first, then the market's stocks,
 * then each player in turn order. Nothing in the save is changed, and an empty result means that
 * it passed. The rebuild of a player relies on this having run: it indexes the decks and follows
 * the card pointers without tests of its own.
 */
#include "saves/SavedGameCheck.h"

#include "config/SettingsManager.h"
#include "market/StockManager.h"

#include <algorithm>

namespace {

std::string Inside(const SavedPlayer& player, const std::string& what) {
    return player.title + ": " + what;
}

bool OnBoard(int32_t cell, int32_t cellCount) {
    return cell >= 0 && cell < cellCount;
}

// A market stock moves once a month for each month of its trend left; a trend never lasts longer
// than the market's own duration for it.
std::optional<std::string> StockProblem(const Card& stock) {
    const StockManager* market = StockManager::instance();
    // The limit is at least 1, also without a market. With a trend of 6 months, -1 to 6 pass and 7
    // is a problem; with no market, only -1, 0 and 1 pass.
    const int32_t longest = std::max(market ? market->DurationForTrend(stock.stockTrend) : 0, 1);
    if (stock.duration < -1 || stock.duration > longest)
        return "the stock " + stock.id() + " has " + std::to_string(stock.duration) +
               " months of its trend left, more than its trend lasts";
    return std::nullopt;
}

std::optional<std::string> PlayerProblem(const SavedPlayer& player, int32_t cellCount) {
    if (!OnBoard(player.cellIndex, cellCount))
        return Inside(player, "the token stands on cell " + std::to_string(player.cellIndex) +
                                  ", not on the board of " + std::to_string(cellCount) + " cells");
    if (!OnBoard(player.birthdayCell, cellCount))
        return Inside(player, "the birthday cell " + std::to_string(player.birthdayCell) + " is not on the board");
    for (int32_t die : player.dicesCache)
        if (die < 1 || die > SettingsManager::dicesSides)
            return Inside(player, "a die value of " + std::to_string(die));
    // A negative cache size in the settings counts as 0. Cast to an unsigned size as it is, -1
    // would become a huge limit and let a list of any length through.
    if (player.dicesCache.size() > static_cast<std::size_t>(std::max(SettingsManager::dicesCacheSize, 0)))
        return Inside(player, std::to_string(player.dicesCache.size()) + " dice values held in advance");
    if (player.turnsPassed < 0 || player.cellsPassed < 0 || player.movesCounter < 0 || player.loanCounter < 0 ||
        player.age < 0 || player.ageInterval < 0 || player.kLastActionWork < 0)
        return Inside(player, "a negative count");
    // The rebuild casts this number straight to GameDifficulty, so a value outside the enum has to
    // be stopped here.
    if (player.difficulty < static_cast<int32_t>(GameDifficulty::Tutorial) ||
        player.difficulty > static_cast<int32_t>(GameDifficulty::HardCore))
        return Inside(player, "the difficulty " + std::to_string(player.difficulty));
    // A set's position is its category index when the decks are given back, so one set too many
    // would be written past the player's decks. Fewer sets are accepted, and the remaining decks
    // get no saved cards.
    if (player.decks.size() > kCardCategoryCount)
        return Inside(player, std::to_string(player.decks.size()) + " card sets, more than there are categories");
    for (const auto& set : player.decks)
        if (std::any_of(set.begin(), set.end(), [](const auto& card) { return !card; }))
            return Inside(player, "an empty place among the cards");
    // The card is needed for both kinds of lot: an opportunity copies it, and an asset lot reads
    // its id to find the seller's own card. -1 marks an asset lot, so it is the lowest lifetime
    // allowed.
    for (const SavedMarketLot& lot : player.lots)
        if (!lot.card || lot.lifetime < -1)
            return Inside(player, "a market lot without a card or with a lifetime of " + std::to_string(lot.lifetime));
    return std::nullopt;
}

}  // namespace

std::optional<std::string> SavedGameCheck::Problem(const SavedGame& save, int32_t cellCount) {
    // The upper limit is at least one player, even if the setting is 0 or less.
    if (save.players.empty() ||
        save.players.size() > static_cast<std::size_t>(std::max(SettingsManager::maxPlayers, 1)))
        return std::to_string(save.players.size()) + " players";
    if (save.currentPlayerIndex < 0 || static_cast<std::size_t>(save.currentPlayerIndex) >= save.players.size())
        return "the current player " + std::to_string(save.currentPlayerIndex) + " is not one of its " +
               std::to_string(save.players.size()) + " players";
    // An empty place among the stocks is no problem, since GiveStocks copies it as null.
    for (const std::shared_ptr<Card>& stock : save.stocks)
        if (stock)
            if (std::optional<std::string> problem = StockProblem(*stock))
                return problem;
    for (const SavedPlayer& player : save.players)
        if (std::optional<std::string> problem = PlayerProblem(player, cellCount))
            return problem;
    return std::nullopt;
}
