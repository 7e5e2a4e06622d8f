// GameManager: the queue pump, the steps, the turn hand-over, and the kick, fail and win flow.
#include "commands/ChoiceOffer.h"
#include "config/GameSettingsManager.h"
#include "engine/Notices.h"
#include "engine/NotificationHub.h"
#include "game/CameraGlide.h"
#include "game/GameManager.h"
#include "party/ScreenRequests.h"
#include "player/CardOffer.h"

#include "achievements/AchievementsManager.h"
#include "ai/AIManager.h"
#include "cards/CardsDeck.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/GuardedCall.h"
#include "engine/Transform.h"
#include "game/EventMonth.h"
#include "market/StockManager.h"
#include "player/CardDraws.h"
#include "player/DividendDay.h"
#include "player/LogManager.h"
#include "player/Player.h"
#include "player/TemplateText.h"
#include "saves/FileNotices.h"
#include "saves/SaveLoad.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int32_t kActiveForFail10m = 10000000;

void PlayMessage() {
    NotificationHub::Global().Raise(SoundCued{SoundCue::Message});
}

void GameLog(const std::string& text) {
    if (LogManager* log = LogManager::instance())
        log->Message(text);
}

}  // namespace

// The pump

void GameManager::OnUpdate() {
    GameSettings::GameSettingsManager::SaveIfChanged();
    // Over a party or the title menu, never over the loader or a menu still to come.
    if (state != GameState::NoGame || OnTitleMenu())
        FileNotices::TellPlayer();
    if (!checkQueue || CameraGlide::super)
        return;
    // A human's game-over screen holds the rest of the turn until it is answered.
    const ScreenRequests* ui = ScreenRequests::instance();
    if (ui && ui->AwaitsGameOverAnswer())
        return;
    while (!actionsQueue.empty() && !actionsQueue.front())
        actionsQueue.pop_front();
    const std::optional<std::size_t> index = NextRunnableStep();
    if (!index)
        return;
    // While the bankruptcy window is open or a human's decision is asked only what its answers
    // queue runs: their bookings (a booking closes the window and queues it again) and the closing
    // of the loans tied to what was sold. Whatever reopened the queue meanwhile (the end of a
    // step's delay, an answer that opened another window), the turn goes on only after the answer.
    if (((ui && ui->FailIsShowed()) || AwaitsDecision()) && !actionsQueue[*index]->isBook() &&
        actionsQueue[*index]->type != QueueItemType::CloseLoan)
        return;
    QueueItem action = std::move(*actionsQueue[*index]);
    actionsQueue.erase(actionsQueue.begin() + static_cast<std::ptrdiff_t>(*index));
    // The turn ends only when nothing else of the current player, and no notice for everyone, waits.
    if (action.type == QueueItemType::EndOfTurn && NextRunnableStep()) {
        actionsQueue.emplace_back(std::move(action));
        return;
    }
    RunQueue(action);
    if (ScreenRequests* manager = ScreenRequests::instance())
        manager->UpdateState();
}

std::optional<std::size_t> GameManager::NextRunnableStep() const {
    const SeatId current = currentPlayerScript ? currentPlayerScript->seat() : SeatId();
    for (std::size_t i = 0; i < actionsQueue.size(); ++i) {
        const std::optional<QueueItem>& step = actionsQueue[i];
        if (!step)
            continue;
        // Without a current player a step with no player is not its step: only a notice runs then.
        if ((step->seat && step->seat == current) || (!step->seat && step->isNotification()))
            return i;
    }
    return std::nullopt;
}

void GameManager::RunQueue(const QueueItem& action) {
    ScreenRequests* ui = ScreenRequests::instance();
    switch (action.type) {
        case QueueItemType::WaitForDices:
            checkQueue = true;
            // The dice may already have been thrown while the camera was still on its way.
            if (!DicesThrown())
                state = GameState::Waiting;
            break;
        case QueueItemType::Moving:
            checkQueue = false;
            state = GameState::Moving;
            if (Player* player = PlayerInSeat(action.seat))
                player->Move();
            CheckLastActionWork();
            break;
        case QueueItemType::Notification:
            RunNotification(action);
            break;
        case QueueItemType::CloseLoan:
            if (Player* player = PlayerInSeat(action.seat); player && action.card)
                player->CloseLoan(action.card, action.card->duration);
            break;
        case QueueItemType::BookkeeperTaking:
        case QueueItemType::BookkeeperRemoving:
            checkQueue = false;
            SaveAndCloseViews(action.card);
            if (Player* player = PlayerInSeat(action.seat); player && player->isBot) {
                // An opponent books nothing: its step ends at once.
                player->UpdateBalance();
                ResumeQueue();
            } else if (ui) {
                ui->ShowBookkeeper(action);
            }
            break;
        case QueueItemType::CellEvent:
            RunCellEvent(action);
            break;
        case QueueItemType::CheckWinFail:
            CheckWinFail(action);
            break;
        case QueueItemType::Kick:
            KickPlayer(currentPlayerScript);
            break;
        case QueueItemType::ShowFail:
            checkQueue = false;
            state = GameState::Event;
            TryToShowFail();
            break;
        case QueueItemType::ShowBank:
            if (ui)
                ui->ShowBank(action.card);
            break;
        case QueueItemType::ShowStock:
            if (ui)
                ui->ShowStock(action.card);
            break;
        case QueueItemType::ShowMarket:
            if (ui)
                ui->ShowMarket();
            break;
        case QueueItemType::ShowCard:
            if (ui && action.card)
                ui->ShowCard(action.card);
            break;
        case QueueItemType::EndOfTurn:
            EndOfTurn();
            break;
        case QueueItemType::WorkEvent:
            RunWorkEvent(action);
            break;
    }
}

void GameManager::RunWorkEvent(const QueueItem& action) {
    Player* player = PlayerInSeat(action.seat);
    const CardsDeck* deck = CardsDeck::instance();
    if (!player || !deck)
        return;
    // A card shown hands the turn back when it is answered (at once for a computer opponent).
    checkQueue = false;
    if (!CardDraws(*deck).ActionWork(*player, true))
        ResumeQueue();
}

void GameManager::RunNotification(const QueueItem& action) {
    SettingsManager* settings = SettingsManager::instance();
    // A party of computer opponents has nobody to read it: it goes to the log and play goes on.
    if (!HasHuman()) {
        Debug::Log("Notification: " + action.notificationTitle.Text() + ": " + action.notificationText.Text());
        if (settings)
            settings->notifEventIgnore = false;
        return;
    }
    if (!settings || !settings->notifEventIgnore)
        state = GameState::Event;
    checkQueue = false;
    PlayMessage();
    if (ScreenRequests* ui = ScreenRequests::instance())
        ui->ShowNotification(action.notificationTitle, action.notificationText, true);
    else
        ResumeQueue();
    if (settings)
        settings->notifEventIgnore = false;
}

void GameManager::RunCellEvent(const QueueItem& action) {
    state = GameState::Event;
    Player* player = PlayerInSeat(action.seat);
    if (!player)
        return;
    // Held for a computer opponent too, whose decision resumes it at once: the rest of the turn
    // must not run while its cell's cards are still being prepared.
    checkQueue = false;
    ScreenRequests* ui = ScreenRequests::instance();
    if (action.card) {
        const bool educational = action.card->isEducational();
        if (educational && player->isBot) {
            if (!ChoiceOffer::CoursesToCurrentSeat(action.card->category))
                ResumeQueue();
        } else if (educational && ui) {
            AskDecision(action.seat);
            ui->ShowEducation(action.card);
        } else if (!educational && (player->isBot || ui)) {
            CardOffer::ToCurrentSeat(action.card);
        } else {
            ResumeQueue();
        }
        return;
    }
    PlayMessage();
    if (player->cellIndex >= 0 && player->cellIndex < cellCount()) {
        BoardCell* cell = boardCells[static_cast<std::size_t>(player->cellIndex)];
        cell->startTask(cell->ActivateCellEvent(player));
    } else {
        Debug::LogError("CellEvent: " + player->title + " stands on no board cell");
        ResumeQueue();
    }
    CheckLastActionWork();
}

void GameManager::CheckWinFail(const QueueItem& action) {
    Player* player = PlayerInSeat(action.seat);
    if (!player)
        return;
    ScreenRequests* ui = ScreenRequests::instance();
    AchievementsManager* achievements = AchievementsManager::instance();
    if (player->FailByAge()) {
        PlayMessage();
        GameLog(Localization::StringForKey("logFailByAge"));
        if (player->isBot) {
            KickPlayer(currentPlayerScript);
        } else {
            checkQueue = false;
            state = GameState::Event;
            if (ui)
                ui->ShowGameOver(false);
            player->ResetNamesForCard();
            if (currentPlayerScript && currentPlayerScript->isFirst() && achievements) {
                achievements->CheckSpecialAchievement(*currentPlayerScript, "FailByAge");
                if (currentPlayerScript->active >= kActiveForFail10m)
                    achievements->CheckSpecialAchievement(*currentPlayerScript, "Fail10m");
            }
        }
    } else if (player->isBankrupt()) {
        PlayMessage();
        GameLog(Localization::StringForKey("logFail"));
        // An opponent's rescue is its own rules': the bankruptcy window is a human's.
        if (ui && !player->isBot)
            ui->SetupFail();
        Interrupt(QueueItem(QueueItemType::ShowFail, SeatOf(player), nullptr));
        if (achievements && currentPlayerScript && currentPlayerScript->isFirst() && !currentPlayerScript->isBot &&
            currentPlayerScript->active >= kActiveForFail10m)
            achievements->CheckSpecialAchievement(*currentPlayerScript, "Fail10m");
    }
}

void GameManager::TryToShowFail() {
    if (kickedPlayer_ || !currentPlayerScript)
        return;
    if (!currentPlayerScript->isBot) {
        if (ScreenRequests* ui = ScreenRequests::instance()) {
            ui->ShowFail();
        }
        return;
    }
    if (AIManager* ai = AIManager::instance())
        ai->FailureSales(*currentPlayerScript);
    if (currentPlayerScript->isBankrupt()) {
        // Inserted first, so the notice runs before it.
        Interrupt(QueueItem(QueueItemType::Kick, SeatOf(currentPlayerScript), nullptr));
        NotificateGlobal(Helpers::WordingWithVars(Wording::Key("notificationBotFailTitle")),
                         Helpers::WordingWithVars(Wording::Key("notificationBotFailText")));
    } else {
        GameLog(Localization::StringForKey("logFailPassed"));
        ResumeQueue();
    }
}

void GameManager::CheckLastActionWork() {
    Player* player = currentPlayerScript;
    if (!player || player->cellIndex < 0 || player->cellIndex >= cellCount())
        return;
    const bool jobless = player->decks[CategoryIndex(CardCategory::Work)].empty();
    const int32_t invitations = player->VariableValueForKey(SettingsManager::kAfterFired);
    if (!boardCells[static_cast<std::size_t>(player->cellIndex)]->monthEvent())
        return;
    player->kLastActionWork = jobless ? 0 : player->kLastActionWork + 1;
    if (!jobless || invitations <= 0)
        return;
    player->AddValueToVariableForKey(-1, SettingsManager::kAfterFired);
    const CardsDeck* deck = CardsDeck::instance();
    // With no job the player may take, there is nothing to invite it to.
    if (std::shared_ptr<Card> invitation = deck ? CardDraws(*deck).GetWorkInvitation(player) : nullptr)
        Append(QueueItem(QueueItemType::CellEvent, SeatOf(player), std::move(invitation)));
}

void GameManager::SaveAndCloseViews(const std::shared_ptr<Card>& contextCard) {
    ScreenRequests* ui = ScreenRequests::instance();
    if (!ui)
        return;
    if (ui->FailIsShowed()) {
        Interrupt(QueueItem(QueueItemType::ShowFail, SeatOf(currentPlayerScript), nullptr));
    } else if (std::shared_ptr<Card> offered = ui->ShownCellEventCard()) {
        Interrupt(QueueItem(QueueItemType::CellEvent, SeatOf(currentPlayerScript), std::move(offered)));
    } else {
        const bool bankCard = contextCard && (contextCard->isLoan() || contextCard->isDeposit());
        const bool stockCard = contextCard && contextCard->isStock();
        if (ui->BankIsShowed())
            Interrupt(
                QueueItem(QueueItemType::ShowBank, SeatOf(currentPlayerScript), bankCard ? contextCard : nullptr));
        if (ui->StockIsShowed())
            Interrupt(
                QueueItem(QueueItemType::ShowStock, SeatOf(currentPlayerScript), stockCard ? contextCard : nullptr));
        if (ui->MarketIsShowed())
            Interrupt(QueueItem(QueueItemType::ShowMarket, SeatOf(currentPlayerScript), nullptr));
    }
    // The reopening steps must wait for the booking, which closed the queue; the decision closed
    // with its window is asked again by the step that reopens it.
    checkQueue = false;
    if (currentPlayerScript)
        EndDecision(currentPlayerScript->seat());
    ui->HideDialogs();
    ui->HideServices();
}

// The turn hand-over

void GameManager::NextPlayerPlease() {
    if (players.empty())
        return;
    const auto current = std::find(players.begin(), players.end(), currentPlayerScript);
    Player* next = current == players.end() || current + 1 == players.end() ? players.front() : *(current + 1);
    SetCurrentPlayer(next);
    ScreenRequests* ui = ScreenRequests::instance();
    if (players.size() > 1) {
        GameLog(Localization::StringForKey("logPlayerChanged"));
        if (ui)
            ui->ShowTurnMessage(Helpers::StringWithVars(Localization::StringForKey("turnMessage")));
    }
    next->TurnBeginUpdate();
    state = GameState::Waiting;
    Append(QueueItem(QueueItemType::WaitForDices, SeatOf(next), nullptr));
    // An error here must not stop play: it is logged and the queue opens again.
    const bool handedOver = GuardedCall([] { return "Ошибка завершения хода"; },
                                        [&] {
                                            if (next->isBot)
                                                MakeTurn();
                                            else if (needForAutosave)
                                                SaveLoad::Autosave();
                                        });
    if (!handedOver)
        state = GameState::Moving;
    ResumeQueue();
}

void GameManager::EndOfTurn() {
    if (ScreenRequests* ui = ScreenRequests::instance())
        ui->CloseGameWindow();
    if (currentPlayerScript)
        ++currentPlayerScript->turnsPassed;
    startTask(WaitAndSetNextPlayer());
}

Task GameManager::WaitAndSetNextPlayer() {
    co_await seconds(0.5);
    NextPlayerPlease();
}

// Kick, fail and win

Player* GameManager::nextRealPlayer() const {
    if (players.empty())
        return nullptr;
    const auto current = std::find(players.begin(), players.end(), currentPlayerScript);
    const std::size_t start = current == players.end() ? 0 : static_cast<std::size_t>(current - players.begin());
    for (std::size_t step = 1; step < players.size(); ++step) {
        Player* candidate = players[(start + step) % players.size()];
        if (!candidate->isBot && candidate != currentPlayerScript)
            return candidate;
    }
    return nullptr;
}

void GameManager::KickPlayer(Player* player) {
    if (!player)
        return;
    checkQueue = false;
    kickedPlayer_ = player;
    Debug::Log("KickPlayer " + player->title);
    RemoveKickedPlayerLots();
    // Nobody is there to be asked: the opponent leaves.
    if (!HasHuman()) {
        OnResetCharacter(false);
        return;
    }
    OrderedMap<std::string, std::string> name;
    name.insert_or_assign("player", player->title);
    const Wording title(
        [name] { return Helpers::StringWithVars(Localization::StringForKey("gameover_resetCharacterTitle"), name); });
    if (ScreenRequests* ui = ScreenRequests::instance())
        ui->ShowDialogYesNo(title, Wording::Key("gameover_resetCharacterText"),
                            [this](bool response) { OnResetCharacter(response); });
    else
        OnResetCharacter(false);
}

void GameManager::RemoveKickedPlayerLots() {
    if (!kickedPlayer_)
        return;
    kickedPlayer_->lots.clear();
    // The market list must not offer a lot of a player who is leaving.
    if (ScreenRequests* ui = ScreenRequests::instance())
        ui->UpdateMarket();
}

void GameManager::RemoveStepsOf(const Player& player) {
    std::erase_if(actionsQueue,
                  [&player](const std::optional<QueueItem>& step) { return step && step->seat == player.seat(); });
}

void GameManager::OnResetCharacter(bool response) {
    Player* kicked = kickedPlayer_;
    if (!kicked) {
        ResumeQueue();
        return;
    }
    const bool current = kicked == currentPlayerScript;
    RemoveStepsOf(*kicked);
    EndDecision(kicked->seat());
    if (response) {
        const CardsDeck* deck = CardsDeck::instance();
        const int32_t index = kicked->ChacaterCardIndx;
        if (deck && index >= 0 && index < static_cast<int32_t>(deck->characterCards.size())) {
            kicked->SetupFromCharacterCard(deck->characterCards[static_cast<std::size_t>(index)], index);
        } else {
            Debug::LogError("OnResetCharacter: " + kicked->title + " has no character to play again");
        }
        kicked->UpdateBalance();
        kicked->gameObject()->setActive(true);
        if (kicked->cellIndex >= 0 && kicked->cellIndex < cellCount())
            if (Transform* token = kicked->token())
                token->localPosition = boardCells[static_cast<std::size_t>(kicked->cellIndex)]->localPosition();
        kicked->MakeSnapForHistory();
        if (current && nextRealPlayer())
            NextPlayerPlease();
    } else {
        GameLog(Localization::StringForKey("logGameOver"));
        // In a party of computer opponents the turn passes on to the next of them.
        if (current && players.size() > 1 && (nextRealPlayer() || !HasHuman()))
            NextPlayerPlease();
        const bool wasFirst = kicked == firstPlayer();
        std::erase(players, kicked);
        if (currentPlayerScript == kicked)
            currentPlayerScript = nullptr;
        if (wasFirst && firstPlayer())
            DividendDay::PassDividendLifts(*kicked, *firstPlayer());
        // Its timers and tasks die with its object; a step, lot or window that still names its seat
        // finds nobody.
        kicked->gameObject()->destroy();
        if (players.empty())
            ResetParty();
    }
    ResumeQueue();
    kickedPlayer_ = nullptr;
}
