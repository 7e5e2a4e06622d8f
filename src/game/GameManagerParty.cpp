// GameManager: setting a party up and ending it, the current player, and the dice throw.
#include "game/GameManager.h"

#include "ai/AIDecision.h"
#include "cards/CardsDeck.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Notices.h"
#include "engine/NotificationHub.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "game/AppServices.h"
#include "game/CameraGlide.h"
#include "game/EventEducation.h"
#include "game/EventHappening.h"
#include "game/ProcessState.h"
#include "market/StockManager.h"
#include "party/ScreenRequests.h"
#include "player/AnimatedSum.h"
#include "player/CardDraws.h"
#include "player/LogManager.h"
#include "player/Player.h"
#include "player/TemplateText.h"
#include "player/TokenAnimation.h"
#include "saves/SaveLoad.h"
#include "saves/SavedCharacter.h"
#include "tutorial/TutorialManager.h"
#include "utils/Helpers.h"

#include <algorithm>

namespace {

// Floating money texts each token carries.
constexpr int32_t kMoneyTextsPerToken = 3;
// A throw whose every try is re-rolled stops here and takes the last roll.
constexpr int32_t kMaxDiceTries = 100;
// An education cell offers nothing when none of these has a course for the player.
constexpr CardCategory kEducationCategories[] = {CardCategory::TimeManagement, CardCategory::HighEducation,
                                                 CardCategory::Workshop};

// The red cell's interval for a difficulty; 0 (no wait) when the settings give none.
int32_t RedCellsFor(GameDifficulty difficulty) {
    // The first matching entry wins, so a second entry for the same difficulty is not reached.
    for (const RedCellInterval& interval : SettingsManager::RedCellInterval)
        if (interval.Difficulty() == difficulty)
            return interval.Cells();
    Debug::LogWarning("MakeTurn: no red cell interval for difficulty " + std::to_string(static_cast<int>(difficulty)));
    // With 0, the test `MovesCounter < cells` in MakeTurn cannot hold for a counter above zero, so
    // a happening cell is let through without a wait.
    return 0;
}

}  // namespace

// Builds a bare player that is not yet in the party. The caller still has to give it a character,
// add it to `players` and run PreparePlayerForParty, as RestartGame does.
Player* GameManager::GetInstantiatedPlayer() {
    GameObject* object = scene().createObject("Player");
    // The money texts below are parented to this transform, so it has to exist before the loop
    // runs.
    object->addComponent<Transform>();
    Player* player = object->addComponent<Player>();
    for (int32_t i = 0; i < kMoneyTextsPerToken; ++i) {
        GameObject* text = scene().createObject("MoneyText");
        text->addComponent<Transform>()->setParent(object->getComponent<Transform>());
        auto* sum = text->addComponent<AnimatedSum>();
        sum->owner = player->seat();
        text->setActive(false);
        player->animation().animatedStringsPool.push_back(sum);
    }
    return player;
}

// Brings a player with a character and a cell to its starting state, for new, loaded and replayed
// parties alike. A cell index off the board leaves the token where it is.
void GameManager::PreparePlayerForParty(Player& player) {
    player.UpdateBalance();
    player.gameObject()->setActive(true);
    if (player.cellIndex >= 0 && player.cellIndex < cellCount())
        if (Transform* token = player.token())
            token->localPosition = boardCells[static_cast<std::size_t>(player.cellIndex)]->localPosition();
    player.MakeSnapForHistory();
    // A negative setting is raised to 0 before the cast; -1 turned into an unsigned size would be
    // enormous, and the fill loop below would go on adding rolls.
    const auto size = static_cast<std::size_t>(std::max(SettingsManager::dicesCacheSize, 0));
    // The cut is made at the back because MakeTurn takes rolls from the front. With a size of 3, a
    // loaded cache of 4, 2, 6, 1 keeps 4, 2, 6, and a cache holding just 4 gets two new rolls.
    if (player.dicesCache.size() > size)
        player.dicesCache.resize(size);
    while (player.dicesCache.size() < size)
        player.dicesCache.push_back(DropDices());
}

void GameManager::ShowPartyBegins() {
    if (ScreenRequests* ui = ScreenRequests::instance()) {
        ui->HideMenu();
        ui->HideDialogs();
        ui->HideServices();
        ui->ShowHUD();
        ui->UpdateState();
    }
    if (LogManager* log = LogManager::instance()) {
        // Cleared before the opening message is written, or that message would be wiped along with
        // the old party's lines.
        log->Clear();
        log->Message(Localization::StringForKey("logGameBegined"));
    }
    if (ScreenRequests* ui = ScreenRequests::instance())
        ui->ShowTurnMessage(Helpers::StringWithVars(Localization::StringForKey("turnMessage")));
}

void GameManager::StartLoadedParty(std::vector<Player*> party, const SavedGame& save) {
    AIDecision::InstantiateNewGame();
    SetupParty(std::move(party), &save);
}

// A null save means a new party. The steps are ordered: end the old party, check the save, take
// its id and market or draw new ones, install and prepare the players, then open the first turn.
void GameManager::SetupParty(std::vector<Player*> party, const SavedGame* save) {
    TutorialManager::EndBeforeOrdinaryParty();
    // Players of the old party that the new one takes over are not destroyed.
    std::erase_if(players, [&party](Player* old) { return std::find(party.begin(), party.end(), old) != party.end(); });
    // Happens before the save is checked, so an empty line-up or a refused save ends with no party
    // in play, not with the old one continuing.
    ResetParty();
    ProcessState::ResetForParty();
    if (party.empty()) {
        Debug::Log("No characters for party setup");
        return;
    }
    std::size_t start = 0;
    StockManager* market = StockManager::instance();
    if (save) {
        // A token off the board would be moved and thrown from a cell that does not exist.
        const auto offBoard = std::find_if(party.begin(), party.end(), [this](const Player* player) {
            return player->cellIndex < 0 || player->cellIndex >= cellCount();
        });
        std::string refusal;
        // The sign is tested before the cast to an unsigned type. A party of 4 accepts 0 to 3; -1
        // and 4 are refused.
        if (save->currentPlayerIndex < 0 || static_cast<std::size_t>(save->currentPlayerIndex) >= party.size())
            refusal = "the save's current player " + std::to_string(save->currentPlayerIndex) + " is not one of its " +
                      std::to_string(party.size()) + " players";
        else if (offBoard != party.end())
            refusal = (*offBoard)->title + " stands on cell " + std::to_string((*offBoard)->cellIndex) +
                      ", which is not on the board of " + std::to_string(cellCount()) + " cells";
        if (!refusal.empty()) {
            Debug::LogError("SetupParty: " + refusal + ", the save is refused");
            // These players were never put into `players`, so a later ResetParty would not reach
            // them; they have to be destroyed here.
            for (Player* player : party)
                player->gameObject()->destroy();
            return;
        }
        gameId = save->gameId;
        start = static_cast<std::size_t>(save->currentPlayerIndex);
        if (market)
            market->InitFromSave(save->stocks);
    } else {
        gameId = Helpers::RandomString(8);
        if (market)
            market->Init();
    }
    players = std::move(party);
    // Everyone is prepared before SetCurrentPlayer, which sends the camera to the token's position
    // and so needs the token already on its cell.
    for (Player* player : players)
        PreparePlayerForParty(*player);
    SetCurrentPlayer(players[start]);
    // Has to be set before the MakeTurn at the end, which answers any other state with a beep and
    // no throw.
    state = GameState::Waiting;
    ShowPartyBegins();
    // Saved before the FirstTurn calls, so the autosave holds the line-up as it stood before they
    // changed anything.
    if (!save)
        SaveLoad::Autosave();
    // What a restart replays: the save's own description, else this party's line-up as it starts;
    // never a save found by its date, which a clock set back makes another party's.
    partySession_ = save && save->gameSession ? save->gameSession : SavedGame::SessionOfParty(players);
    // The second argument marks the player at index 0, not the one whose turn it is: when a save
    // resumes at index 2, player 0 still gets true.
    for (std::size_t i = 0; i < players.size(); ++i)
        players[i]->FirstTurn(save != nullptr, i == 0);
    // Nobody presses the dice for a computer opponent, so its throw is started here.
    if (currentPlayerScript && currentPlayerScript->isBot)
        MakeTurn();
}

// Replays a line-up from its saved description. Everything is checked before the running party is
// touched, so a session that does not fit shows a notice and leaves the current party as it was.
void GameManager::RestartGame() {
    // The party in play or just ended, never simply the newest save (after loading an older save,
    // or with the clock set back, that would be another party); the newest save only before any
    // party of this run. Kept alive here: ResetParty below ends the party.
    std::shared_ptr<const SavedGameSession> kept = partySession_;
    if (!kept)
        if (const std::optional<SavedGame> last = SaveLoad::GetLastSave())
            kept = last->gameSession;
    const SavedGameSession* session = kept.get();
    const CardsDeck* deck = CardsDeck::instance();
    // Each player's character, by UID where the save keeps it.
    std::vector<int32_t> characters;
    const auto fits = [&] {
        if (!session || !deck || session->Characters.empty())
            return false;
        const std::size_t count = session->Characters.size();
        // The lists run in parallel and are indexed together later. Three characters need at least
        // three names and three bot flags; the dreams may be missing altogether, but a list of one
        // or two is refused.
        if (session->PlayerNames.size() < count || session->IsBot.size() < count ||
            (!session->PlayerDreams.empty() && session->PlayerDreams.size() < count))
            return false;
        // UIDs are used for all players or for none: a list shorter than the characters is
        // ignored, and the lookup then goes by the saved character value alone.
        const bool withUids = session->CharacterUIDs.size() >= count;
        for (std::size_t i = 0; i < count; ++i) {
            const std::optional<uint32_t> uid = withUids ? std::optional(session->CharacterUIDs[i]) : std::nullopt;
            const std::optional<int32_t> index = SavedCharacter::IndexIn(*deck, uid, session->Characters[i]);
            if (!index)
                return false;
            characters.push_back(*index);
        }
        return true;
    };
    // The check also fills `characters`, so it is called just once; a second call would append the
    // indices again and double the party.
    if (!fits()) {
        if (session)
            Debug::LogError("RestartGame: the party to replay does not fit the characters of this game");
        if (ScreenRequests* ui = ScreenRequests::instance())
            ui->ShowNotification(Wording::Key("notification_restatGameTitle"),
                                 Wording::Key("notification_restatGameText"));
        return;
    }
    TutorialManager::EndBeforeOrdinaryParty();
    ResetParty();
    ProcessState::ResetForParty();
    // A replay counts as a new game, with its own id and a fresh market, unlike a loaded save,
    // which keeps both.
    gameId = Helpers::RandomString(8);
    if (StockManager* market = StockManager::instance())
        market->Init();
    Debug::Log("RestartGame Игроков: " + std::to_string(session->Characters.size()));
    for (std::size_t i = 0; i < characters.size(); ++i) {
        Debug::Log("Пересоздаем в игре " + session->PlayerNames[i]);
        Player* player = GetInstantiatedPlayer();
        players.push_back(player);
        const int32_t index = characters[i];
        // Comes before the name, bot flag and dream are assigned, so the saved values have the
        // last word over whatever the card setup gives.
        player->SetupFromCharacterCard(deck->characterCards[static_cast<std::size_t>(index)], index);
        player->title = session->PlayerNames[i];
        player->isBot = session->IsBot[i];
        // A player saved without a dream keeps the one the setup gave.
        if (!session->PlayerDreams.empty() && !session->PlayerDreams[i].empty())
            player->dream = deck->GetCardByID(session->PlayerDreams[i]);
        PreparePlayerForParty(*player);
    }
    // A replay starts from the first player, whoever was on turn when the old party stopped.
    SetCurrentPlayer(players.front());
    state = GameState::Waiting;
    ShowPartyBegins();
    if (players.front()->isBot)
        MakeTurn();
}

// Drops the party and leaves the manager ready for another one. It also runs when the last player
// has left through OnResetCharacter.
void GameManager::ResetParty() {
    currentPlayerScript = nullptr;
    if (ScreenRequests* ui = ScreenRequests::instance())
        ui->SetBalancePlayer(nullptr);
    state = GameState::NoGame;
    actionsQueue.clear();
    // A step of the old party may have closed the queue. Left closed, OnUpdate would run nothing
    // for the next party.
    checkQueue = true;
    decisionSeat_ = SeatId();
    // The list is copied and emptied first, so code that runs during the destruction finds no
    // departing player in `players`.
    const std::vector<Player*> leaving = players;
    players.clear();
    for (Player* player : leaving)
        player->gameObject()->destroy();
    for (BoardCell* cell : boardCells)
        cell->TurnLight(false);
}

// Destroys the players at once through destroyNow and leaves the state, the queue and the cell
// lights alone; ResetParty is the one that clears those too.
void GameManager::ClearPlayers() {
    currentPlayerScript = nullptr;
    const std::vector<Player*> leaving = players;
    players.clear();
    for (Player* player : leaving)
        player->gameObject()->destroyNow();
}

// Hands the turn to `player`, which must not be null. It does not set the state or queue a step;
// callers do that afterwards.
void GameManager::SetCurrentPlayer(Player* player) {
    // The old player's cell goes dark before the new one's is lit. When both stand on the same
    // cell, this order leaves it lit.
    if (currentPlayerScript && currentPlayerScript->cellIndex >= 0 && currentPlayerScript->cellIndex < cellCount())
        boardCells[static_cast<std::size_t>(currentPlayerScript->cellIndex)]->TurnLight(false);
    currentPlayerScript = player;
    ScreenRequests* ui = ScreenRequests::instance();
    // During an opponent's turn the balance panel stays with the human it last showed.
    if (ui && !player->isBot)
        ui->SetBalancePlayer(player);
    CameraGlide* camera = gameObject()->getComponent<CameraGlide>();
    if (player->cellIndex >= 0 && player->cellIndex < cellCount())
        boardCells[static_cast<std::size_t>(player->cellIndex)]->TurnLight(true);
    if (camera)
        if (const Transform* token = player->token())
            camera->MoveTo(token->localPosition);
    player->OnTurnBegin();
    // The queue waits until the camera has arrived at the new player.
    if (camera)
        CameraGlide::super = true;
    if (ui) {
        ui->UpdateState();
        ui->UpdateBalance();
    }
}

// Gives one roll. A tutorial value above 0 replaces chance; 0 or a negative value means an
// ordinary roll.
int32_t GameManager::DropDices() {
    if (TutorialManager::TutorialEnabled)
        if (const TutorialManager* tutorial = TutorialManager::instance(); tutorial && tutorial->modifyDiceRoll() > 0)
            return tutorial->modifyDiceRoll();
    // The upper bound is exclusive: with 6 sides the range is 1 to 7 and the result 1 to 6.
    return Random::Range(1, SettingsManager::dicesSides + 1);
}

// Decides the throw and queues the whole turn, but moves nothing itself: OnUpdate later runs the
// queued steps one by one.
void GameManager::MakeTurn() {
    Player* player = currentPlayerScript;
    if (state != GameState::Waiting || !player || DicesThrown()) {
        NotificationHub::Global().Raise(SoundCued{SoundCue::Beep});
        return;
    }
    const bool tutorial = TutorialManager::TutorialEnabled;
    TutorialManager* tutorialManager = TutorialManager::instance();
    if (tutorial && tutorialManager)
        tutorialManager->handleButtonClicks(-1);
    // Leaves before anything is rolled or queued, and the state stays Waiting, so the throw can be
    // made again later.
    if (player->WaitForEnterNames())
        return;

    const CardsDeck* deck = CardsDeck::instance();
    int32_t roll = 0;
    int32_t target = player->cellIndex;
    bool reroll = false;
    for (int32_t tries = 0; tries < kMaxDiceTries; ++tries) {
        // Each try adds a roll at the back and takes one from the front, so the cache keeps its
        // length. From 3, 5 with a new 2, the throw is 3 and 5, 2 remain; an empty cache uses the
        // new roll at once.
        player->dicesCache.push_back(DropDices());
        if (tutorial) {
            const int32_t forced = tutorialManager ? tutorialManager->modifyDiceRoll() : -1;
            roll = forced > 0 ? forced : Random::Range(1, SettingsManager::dicesSides + 1);
        } else {
            roll = player->dicesCache.front();
        }
        player->dicesCache.erase(player->dicesCache.begin());
        target = NextCellIndex(player->cellIndex, roll);
        const EventAbstract* event = boardCells[static_cast<std::size_t>(target)]->eventScript;

        // One open category is enough to keep the cell. If time management has no allowed card and
        // higher education is under way, a workshop course still on offer means no re-roll.
        if (!tutorial && dynamic_cast<const EventEducation*>(event)) {
            reroll = std::all_of(std::begin(kEducationCategories), std::end(kEducationCategories),
                                 [&](CardCategory category) {
                                     return (deck && CardDraws(*deck).GetAllowedDeck(category, player).empty()) ||
                                            player->isStudying(category);
                                 });
        } else if (!tutorial && dynamic_cast<const EventHappening*>(event)) {
            // The counter holds pips moved, not throws. With an interval of 20, a counter of 12
            // asks for a re-roll, while 20 or more lets the cell through and restarts the count.
            const int32_t cells = RedCellsFor(player->Difficulty);
            if (player->MovesCounter == 0) {
                // The first try of a throw keeps what it had: no re-roll.
            } else if (player->MovesCounter < cells) {
                reroll = true;
                Debug::Log("Персонаж прошел " + std::to_string(player->MovesCounter) + " / " + std::to_string(cells) +
                           " - красную клетку минуем.");
            } else {
                reroll = false;
                Debug::Log("Персонаж прошел " + std::to_string(player->MovesCounter) + "/ " + std::to_string(cells) +
                           " - красная клетка выпадает.");
                player->MovesCounter = 0;
            }
        } else {
            reroll = false;
        }
        if (!reroll || CheckAllCell())
            break;
    }
    // A 0 taken from the cache would queue no Moving step and leave the token on its cell, so a
    // fresh roll replaces it.
    if (roll == 0) {
        roll = Random::Range(1, SettingsManager::dicesSides + 1);
        target = NextCellIndex(player->cellIndex, roll);
    }
    // Added after the loop, so discarded tries do not count. When a red cell has just reset the
    // counter, a roll of 4 leaves it at 4.
    player->MovesCounter += roll;

    EventAbstract* destination = boardCells[static_cast<std::size_t>(target)]->eventScript;
    if (destination) {
        // The cards are prepared at the throw, before the token sets off, and the call is also
        // kept on the player so it can be repeated.
        player->prepareCard = [destination, player] { destination->PrepareCards(*player); };
        player->prepareCard();
    } else {
        Debug::LogError("MakeTurn: cell " + std::to_string(target) + " has no event yet");
        // Cleared so that the callback of an earlier turn's cell does not linger.
        player->prepareCard = nullptr;
    }

    // A roll of 4 queues eight steps: four moves, a check, the cell event, another check and the
    // end of the turn.
    for (int32_t pip = 0; pip < roll; ++pip)
        Append(QueueItem(QueueItemType::Moving, SeatOf(player), nullptr));
    // Checked before the cell event as well as after it, so a player ruined on the way is caught
    // before the cell's card comes up.
    Append(QueueItem(QueueItemType::CheckWinFail, SeatOf(player), nullptr));
    Append(QueueItem(QueueItemType::CellEvent, SeatOf(player), nullptr));
    Append(QueueItem(QueueItemType::CheckWinFail, SeatOf(player), nullptr));
    // A second EndOfTurn would pass the turn on twice and skip a player.
    const bool endQueued = std::any_of(
        actionsQueue.begin(), actionsQueue.end(),
        [](const std::optional<QueueItem>& step) { return step && step->type == QueueItemType::EndOfTurn; });
    if (endQueued)
        Debug::LogError("GameManager: actionsQueue already contained EndOfTurn");
    else
        Append(QueueItem(QueueItemType::EndOfTurn, SeatOf(player), nullptr));

    if (CameraGlide* camera = gameObject()->getComponent<CameraGlide>())
        camera->MoveToAfterHandOver(boardCells[static_cast<std::size_t>(target)]->localPosition());
    if (ScreenRequests* ui = ScreenRequests::instance())
        ui->HideServices();
    state = GameState::Moving;
    // No Moving step has run yet, so the count starts from the old cell: a roll of 3 lights the
    // next three cells, the last being the target.
    for (int32_t ahead = 1; ahead <= roll; ++ahead)
        boardCells[static_cast<std::size_t>(NextCellIndex(player->cellIndex, ahead))]->TurnLight(true);
}

Task GameManager::StartupChecks() {
    AppServices::ReportAppOpen();
    // The offer (whose yes quits) and the notices wait for the title menu: never over a party.
    // The version check's answer is read only while the menu is on: each read looks at the
    // preferences file, and a party that never shows the menu would read it every frame.
    for (;;) {
        co_await until([this] { return OnTitleMenu(); });
        if (Prefs::GetInt("NeedGameUpdate", -1) != -1)
            break;
        // Without this pause the loop would spin inside a single frame while the menu is on and
        // the answer is still -1.
        co_await nextFrame();
    }
    ScreenRequests* ui = ScreenRequests::instance();
    if (Prefs::GetInt("NeedGameUpdate", 0) == 1 && ui)
        ui->ShowDialogYesNo(Wording::Key("newVersionInStore_Title"), Wording::Key("newVersionInStore_Text"),
                            [this](bool result) { OnGameUpdateClosed(result); });
    if (Prefs::GetInt("NeedUpdateGPS", 0) == 1 && ui)
        ui->ShowNotification(Wording::Key("needUpdateGPS_Title"), Wording::Key("needUpdateGPS_Text"));
}

// NoGame alone is not enough, as it also holds when no menu is showing.
bool GameManager::OnTitleMenu() const {
    const ScreenRequests* ui = ScreenRequests::instance();
    return state == GameState::NoGame && ui && ui->MenuIsOn();
}

void GameManager::OnGameUpdateClosed(bool result) {
    // Cleared for either answer and before Quit, so the offer does not return from the same flag.
    // It becomes 0 rather than -1, which StartupChecks would take as no answer yet.
    Prefs::SetInt("NeedGameUpdate", 0);
    if (result) {
        AppServices::OpenStorePage();
        AppServices::Quit();
    }
}
