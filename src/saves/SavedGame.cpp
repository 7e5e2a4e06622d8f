/*
 * Turns the party in play into a save, and a save into the copy a load plays from. A snapshot
 * first gathers the time, the party, its market and its players into one InPlay value; the record
 * traits then call the static functions here to fill the members from it. ForPlay runs the same
 * traits in the other direction, where GiveStocks makes the market's cards anew. Capping the names
 * and building the caption work on the save's own members and need no party.
 */
#include "saves/SavedGame.h"

#include "config/Localization.h"
#include "engine/Debug.h"
#include "engine/WallClock.h"
#include "market/StockManager.h"
#include "party/Party.h"
#include "player/Player.h"
#include "saves/LoadedCard.h"
#include "saves/SaveStateRecords.h"
#include "utils/PlayerNameText.h"
#include "utils/UnicodeText.h"

#include <QString>

#include <algorithm>

namespace {

StateDateTime LocalNow() {
    const QDateTime now = WallClock::Now();
    const QDate day = now.date();
    const QTime time = now.time();
    const StateDateTime::Civil civil{day.year(),    day.month(),   day.day(),  time.hour(),
                                     time.minute(), time.second(), time.msec()};
    // The clock gives years 1 to 9999 in practice; a date outside them is kept as the earliest date.
    return StateDateTime::FromCivil(civil, StateDateTime::Kind::Local).value_or(StateDateTime{});
}

}  // namespace

SavedGame SavedGame::Snapshot() {
    const Party* game = Party::instance();
    // Without a party the player list is empty, so the save gets no players and the current index
    // 0. SavedGameCheck refuses to load such a save.
    const InPlay party{LocalNow(), game, StockManager::instance(), game ? game->players : std::vector<Player*>{}};
    SavedGame saved;
    SavedRecord::Snapshot(saved, party);
    return saved;
}

SavedGame SavedGame::ForPlay() const {
    SavedGame copy;
    SavedRecord::Rebuild(*this, copy);
    return copy;
}

int32_t SavedGame::CurrentPlayerIndexOf(const InPlay& party) {
    // Without a current player in the list the party is taken up again by its first player.
    const auto current = std::find(party.players.begin(), party.players.end(), Party::CurrentPlayer());
    // A pointer means nothing in a file, so the current player is kept as a distance from the
    // list's start: the third player gives 2.
    return current == party.players.end() ? 0 : static_cast<int32_t>(current - party.players.begin());
}

std::vector<SavedPlayer> SavedGame::PlayersOf(const InPlay& party) {
    std::vector<SavedPlayer> players;
    players.reserve(party.players.size());
    for (const Player* player : party.players)
        players.emplace_back(*player);
    return players;
}

std::vector<std::shared_ptr<Card>> SavedGame::StocksOf(const InPlay& party) {
    std::vector<std::shared_ptr<Card>> stocks;
    // Without a market the list stays empty. An empty place among the stocks is kept as null, so
    // the cards after it hold their positions.
    if (party.market)
        for (const std::shared_ptr<Card>& stock : party.market->stockCards)
            stocks.push_back(stock ? stock->DeepCopy() : nullptr);
    return stocks;
}

std::shared_ptr<SavedGameSession> SavedGame::SessionOf(const InPlay& party) {
    Debug::Log("Сохраняем SavedGameSession");
    return SessionOfParty(party.players);
}

std::shared_ptr<SavedGameSession> SavedGame::SessionOfParty(const std::vector<Player*>& players) {
    auto session = std::make_shared<SavedGameSession>();
    SavedRecord::Snapshot(*session, players);
    return session;
}

// Clearing first leaves the copy with exactly the saved stocks, whatever it held before. Null
// places are carried over as null.
void SavedGame::GiveStocks(SavedGame& copy, const SavedGame& saved) {
    copy.stocks.clear();
    copy.stocks.reserve(saved.stocks.size());
    for (const std::shared_ptr<Card>& stock : saved.stocks)
        copy.stocks.push_back(stock ? LoadedCard::CopyOf(*stock) : nullptr);
}

void SavedGame::CapNames() {
    auto cap = [](std::string& name) {
        std::string capped = PlayerNameText::Capped(name);
        // An equal byte size is taken to mean that nothing was cut, so the warning is logged only
        // for a name that is really replaced.
        if (capped.size() == name.size())
            return;
        Debug::LogWarning("SaveLoad: a player's name of " + std::to_string(UnicodeText::Length(name)) +
                          " characters in a save is cut to its first " + std::to_string(PlayerNameText::kMaxLength));
        name = std::move(capped);
    };
    for (SavedPlayer& player : players)
        cap(player.title);
    // The session holds its own copies of the names, and a restart reads those, so capping the
    // players alone would let a long name come back.
    if (gameSession)
        for (std::string& name : gameSession->PlayerNames)
            cap(name);
}

std::string SavedGame::title() const {
    std::string caption;
    if (isAuto) {
        caption = Localization::StringForKey("autosave");
    } else {
        for (std::size_t i = 0; i < players.size(); ++i)
            caption += (i == 0 ? "" : ", ") + players[i].title;
    }
    const StateDateTime::Civil when = date.ToCivil();
    const QString day =
        QString::asprintf("%02d.%02d.%04d %02d:%02d", when.day, when.month, when.year, when.hour, when.minute);
    // A save whose current player is not among its players does not load; its caption still shows.
    const bool known = currentPlayerIndex >= 0 && static_cast<std::size_t>(currentPlayerIndex) < players.size();
    // The count holds turns already passed, so 4 passed shows turn 5. It is widened to 64 bits
    // before 1 is added, because the caption is also built for saves whose numbers were not
    // checked, and the largest 32-bit count would overflow.
    const int64_t turn = known ? int64_t{players[static_cast<std::size_t>(currentPlayerIndex)].turnsPassed} + 1 : 1;
    return caption + "\n" + Localization::StringForKey("date") + ": " + day.toStdString() + "    " +
           Localization::StringForKey("turn") + ": " + std::to_string(turn);
}
