#pragma once

#include "cards/Card.h"
#include "player/BalanceHistory.h"
#include "saves/SavedMarketLot.h"
#include "utils/OrderedMap.h"
#include "utils/statefile/StateRecordTraits.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Player;

// The saved state of one seat. Everything else of a player (balance totals, flag cache, drawn and
// prepared cards, the token's movement) is rebuilt or starts fresh when a game is loaded.
class SavedPlayer {
public:
    static constexpr int32_t kSaveVersion = 1;

    // An empty record, as a save file is read into.
    SavedPlayer() = default;
    // The copy of a player: cards, dream and history are deep copies, so later play does not
    // change a save held in memory.
    explicit SavedPlayer(const Player& player);
    // The saved state given to a player just made, not yet seated.
    void RebuildInto(Player& player) const;

    // Written as 1; a load takes the other members as they are, whatever it holds.
    int32_t SaveVersion = kSaveVersion;
    int32_t kLastActionWork = 0;
    std::string title;
    std::string avatar;
    int32_t ageInterval = 0;
    int32_t age = 0;
    int32_t birthdayCell = 0;
    int32_t agePassiveFine = 0;
    bool isBot = false;
    bool dreamPassedInThisYear = false;
    int32_t cellIndex = 0;
    int32_t characterCardIndex = 0;
    int32_t turnsPassed = 0;
    int32_t cellsPassed = 0;
    std::vector<int32_t> dicesCache;
    int64_t money = 0;
    int32_t baseMood = 0;
    int32_t mood = 0;
    int32_t moodCoeff = 0;
    OrderedMap<std::string, int32_t> variables;
    std::shared_ptr<Card> dream;
    // One list per card set, in category order.
    std::vector<std::vector<std::shared_ptr<Card>>> decks;
    std::vector<SavedMarketLot> lots;
    BalanceHistory history;
    bool workaholic = false;
    bool investedInBusiness = false;
    bool investedInRealEstate = false;
    bool investedInStocks = false;
    OrderedMap<std::string, int32_t> ownVarsTimes;
    // The GameDifficulty value.
    int32_t difficulty = 0;
    int16_t loanCounter = 0;
    std::vector<std::string> worksCounter;
    int32_t movesCounter = 0;
    // The character's UID, which stays its own when the character list changes; none in saves of
    // builds before it was kept, which are resolved by characterCardIndex.
    std::optional<uint32_t> characterUID;

private:
    friend struct StateRecordTraits<SavedPlayer>;

    // The parts of a player whose snapshot or rebuild takes more than a copy.
    static std::vector<std::vector<std::shared_ptr<Card>>> DecksOf(const Player& player);
    static std::vector<SavedMarketLot> LotsOf(const Player& player);
    // An avatar the game does not know shows the default one.
    static void GiveAvatar(Player& player, const SavedPlayer& saved);
    // A share whose stock left the game is dropped; a player saved without the basket gets a new one.
    static void GiveDecks(Player& player, const SavedPlayer& saved);
    // After the decks: an asset lot sells one of the player's own cards.
    static void GiveLots(Player& player, const SavedPlayer& saved);
};
