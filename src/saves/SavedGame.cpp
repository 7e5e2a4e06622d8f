#include "saves/SavedGame.h"

#include "config/Localization.h"
#include "engine/Debug.h"
#include "engine/WallClock.h"
#include "game/GameManager.h"
#include "market/StockManager.h"
#include "player/Player.h"

#include <QString>

#include <algorithm>

namespace {

StateDateTime LocalNow() {
    const QDateTime now = WallClock::Now();
    const QDate day = now.date();
    const QTime time = now.time();
    const StateDateTime::Civil civil{day.year(),    day.month(),    day.day(),  time.hour(),
                                     time.minute(), time.second(), time.msec()};
    // The clock gives years 1 to 9999 in practice; a date outside them is kept as the earliest date.
    return StateDateTime::FromCivil(civil, StateDateTime::Kind::Local).value_or(StateDateTime{});
}

}  // namespace

SavedGame SavedGame::Snapshot() {
    SavedGame saved;
    saved.date = LocalNow();
    const GameManager* game = GameManager::instance();
    const std::vector<Player*> players = game ? game->players : std::vector<Player*>{};
    if (game) {
        saved.gameId = game->gameId;
        // Without a current player in the list the party is taken up again by its first player.
        const auto current = std::find(players.begin(), players.end(), GameManager::CurrentPlayer());
        saved.currentPlayerIndex = current == players.end() ? 0 : static_cast<int32_t>(current - players.begin());
    }
    if (const StockManager* market = StockManager::instance()) {
        for (const std::shared_ptr<Card>& stock : market->stockCards)
            saved.stocks.push_back(stock ? stock->DeepCopy() : nullptr);
    }
    for (const Player* player : players)
        saved.players.emplace_back(*player);

    Debug::Log("Сохраняем SavedGameSession");
    auto session = std::make_shared<SavedGameSession>();
    for (const Player* player : players) {
        session->Characters.push_back(player->ChacaterCardIndx);
        session->PlayerNames.push_back(player->title);
        session->PlayerDreams.push_back(player->dream ? player->dream->id() : std::string());
        session->IsBot.push_back(player->isBot);
        session->CharacterUIDs.push_back(player->UID);
    }
    saved.gameSession = std::move(session);
    return saved;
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
    const QString day = QString::asprintf("%02d.%02d.%04d %02d:%02d", when.day, when.month, when.year, when.hour, when.minute);
    // A save whose current player is not among its players does not load; its caption still shows.
    const bool known = currentPlayerIndex >= 0 && static_cast<std::size_t>(currentPlayerIndex) < players.size();
    const int64_t turn = known ? int64_t{players[static_cast<std::size_t>(currentPlayerIndex)].turnsPassed} + 1 : 1;
    return caption + "\n" + Localization::StringForKey("date") + ": " + day.toStdString() + "    " +
           Localization::StringForKey("turn") + ": " + std::to_string(turn);
}
