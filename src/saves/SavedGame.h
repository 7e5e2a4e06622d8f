#pragma once

#include "cards/Card.h"
#include "saves/SavedGameSession.h"
#include "saves/SavedPlayer.h"
#include "utils/statefile/StateDateTime.h"
#include "utils/statefile/StateRecordTraits.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Party;
class Player;
class StockManager;

// One saved game: a snapshot of a party (its players, its stock market) and a short description
// of it for restarting the party.
class SavedGame {
public:
    // An empty record, as a save file is read into.
    SavedGame() = default;
    // The snapshot of the running party, dated now; not an autosave until the caller says so.
    static SavedGame Snapshot();
    // The copy a load plays from, so that the list may change while the party starts: its market
    // cards are loaded copies of their own, and the save in the list loads the same market again.
    // The load rebuilds the players and the party setup reads the rest from it.
    SavedGame ForPlay() const;
    // The party description of these players in turn order, as a snapshot takes it.
    static std::shared_ptr<SavedGameSession> SessionOfParty(const std::vector<Player*>& players);

    // True for the autosave ("auto" in the file; the word is taken in C++).
    bool isAuto = false;
    // Local date and time of the snapshot.
    StateDateTime date;
    std::string gameId;
    // Index in players of the player whose turn it was.
    int32_t currentPlayerIndex = 0;
    // In turn order.
    std::vector<SavedPlayer> players;
    // Deep copies of the market's stock cards, in market order.
    std::vector<std::shared_ptr<Card>> stocks;
    // Null in a save that has no party description.
    std::shared_ptr<SavedGameSession> gameSession;

    // Cuts each player's name that is longer than a typed name may be (a damaged file, or one of a
    // build that did not cut them) to that length, logged, so that no list, title or log line of
    // the game carries it. Called as the save is read.
    void CapNames();

    // The caption in the list of saves: "autosave" or the players' titles, then the date and the
    // turn the saved current player is at.
    std::string title() const;

private:
    friend struct StateRecordTraits<SavedGame>;

    // What a snapshot is taken from: the party in play, its market and the time.
    struct InPlay {
        StateDateTime now;
        const Party* game = nullptr;
        const StockManager* market = nullptr;
        std::vector<Player*> players;
    };

    static int32_t CurrentPlayerIndexOf(const InPlay& party);
    static std::vector<SavedPlayer> PlayersOf(const InPlay& party);
    static std::vector<std::shared_ptr<Card>> StocksOf(const InPlay& party);
    static std::shared_ptr<SavedGameSession> SessionOf(const InPlay& party);
    static void GiveStocks(SavedGame& copy, const SavedGame& saved);
};
