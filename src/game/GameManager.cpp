// GameManager: creation, the board and the queue's entry points.
#include "game/GameManager.h"

#include "config/BoardDefinition.h"
#include "config/GameSettingsManager.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Notices.h"
#include "engine/NotificationHub.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/TypeName.h"
#include "game/BoardRing.h"
#include "game/EventDividendsDay.h"
#include "game/EventEducation.h"
#include "game/EventHappening.h"
#include "game/EventIncome.h"
#include "game/EventMonth.h"
#include "game/EventNews.h"
#include "game/EventRoutine.h"
#include "game/EventWeekend.h"
#include "player/Player.h"
#include "saves/SaveLoad.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

namespace {

// The cells ahead the education re-roll looks at.
constexpr int32_t kCellsAheadForEducation = 6;

// The event component of a cell kind; null for a kind the game does not know.
EventAbstract* AddEvent(GameObject& cell, const BoardCellDefinition& definition) {
    const std::string& kind = definition.event;
    if (kind == BoardCellDefinition::kMonthEvent) {
        // The month number comes from the definition; without it the event would keep its default,
        // month 1.
        auto* month = cell.addComponent<EventMonth>();
        month->month = definition.month;
        return month;
    }
    if (kind == "Routine")
        return cell.addComponent<EventRoutine>();
    if (kind == "Income")
        return cell.addComponent<EventIncome>();
    if (kind == "News")
        return cell.addComponent<EventNews>();
    if (kind == "Weekend")
        return cell.addComponent<EventWeekend>();
    if (kind == "Education")
        return cell.addComponent<EventEducation>();
    if (kind == "Happening")
        return cell.addComponent<EventHappening>();
    return nullptr;
}

// Keep this list in step with AddEvent: a kind named only here would pass the check and leave a
// cell without an event, and a kind named only there would get the whole board refused.
bool KnownKind(const std::string& kind) {
    for (const char* known :
         {BoardCellDefinition::kMonthEvent, "Routine", "Income", "News", "Weekend", "Education", "Happening"})
        if (kind == known)
            return true;
    return false;
}

// Cells the settings name that the board must have.
void CheckSettingsCells(int32_t count) {
    // Valid cells run from 0 to count - 1: on a board of 96 cells 95 passes, while 96 and -1 are
    // outside.
    const auto outside = [count](int32_t cell) { return cell < 0 || cell >= count; };
    // A bad setting is only reported; the board stays built. OnCreate repeats the range test
    // before it uses the dividend day cell.
    if (outside(SettingsManager::dividendDay))
        Debug::LogError("Board: the dividend day cell " + std::to_string(SettingsManager::dividendDay) +
                        " is not on the board of " + std::to_string(count) + " cells");
    for (int32_t cell : SettingsManager::autosaveCells)
        if (outside(cell))
            Debug::LogWarning("Board: the autosave cell " + std::to_string(cell) + " is not on the board");
}

}  // namespace

void GameManager::OnCreate() {
    // Made before the game screen, so the names have followed by the time its windows relabel.
    languageChanged_ = NotificationHub::Global().Subscribe<LanguageChanged>([this](const LanguageChanged&) {
        // Every seat made, also one set up for a party not begun yet.
        for (Player* player : scene().findAll<Player>())
            player->FollowLanguage();
    });
    BuildBoard(BoardDefinition::Load());
    SaveLoad::InitFromBinary();
    // BuildBoard does not place this marker, so the cells must exist by now. A refused board has a
    // cellCount() of 0, which makes the test fail for every setting and keeps the index in range.
    if (SettingsManager::dividendDay >= 0 && SettingsManager::dividendDay < cellCount())
        boardCells[static_cast<std::size_t>(SettingsManager::dividendDay)]
            ->gameObject()
            ->addComponent<EventDividendsDay>();
}

void GameManager::OnFirstRun() {
    startTask(StartupChecks());
}

void GameManager::OnQuit() {
    GameSettings::GameSettingsManager::Save();
}

Player* GameManager::SeatedPlayer(SeatId seat) const {
    const auto found =
        std::find_if(players.begin(), players.end(), [seat](const Player* player) { return player->seat() == seat; });
    // A seat that nobody in the party holds gives null, so callers must check the result.
    return found == players.end() ? nullptr : *found;
}

void GameManager::DestroyBoard() {
    for (BoardCell* cell : boardCells)
        cell->gameObject()->destroyNow();
    // The pointers dangle once their objects are destroyed, so the list is emptied in the same
    // call.
    boardCells.clear();
}

// The old board goes first, whatever the new definition holds. A false result therefore means that
// there is no board at all, not that the previous one was kept.
bool GameManager::BuildBoard(const std::vector<BoardCellDefinition>& definition) {
    DestroyBoard();
    if (static_cast<int32_t>(definition.size()) != kBoardCellCount) {
        Debug::LogError("Board: " + std::to_string(definition.size()) + " cells; the game needs a board of " +
                        std::to_string(kBoardCellCount) + " cells, 8 a month");
        return false;
    }
    // All kinds are checked before the first cell is made, so an unknown kind in the last entry
    // cannot leave a half-built board behind.
    for (std::size_t i = 0; i < definition.size(); ++i)
        if (!KnownKind(definition[i].event)) {
            Debug::LogError("Board: cell " + std::to_string(i) + " carries the unknown event '" + definition[i].event +
                            "'");
            return false;
        }
    // Cells are appended in definition order, so a cell's place in boardCells equals its index;
    // the lookups by cell index below depend on that.
    for (std::size_t i = 0; i < definition.size(); ++i) {
        GameObject* object = scene().createObject("Cell " + std::to_string(i));
        object->addComponent<Transform>()->localPosition = BoardRing::Position(static_cast<int32_t>(i));
        // The cell component must be added before its event, because the event looks for it on the
        // same object as soon as it is created and registers itself there.
        BoardCell* cell = object->addComponent<BoardCell>();
        cell->index = static_cast<int32_t>(i);
        cell->kind = definition[i].event;
        AddEvent(*object, definition[i]);
        boardCells.push_back(cell);
    }
    CheckSettingsCells(cellCount());
    return true;
}

BoardCell* GameManager::NextCell(const BoardCell* cell, int32_t delta) const {
    const auto found = std::find(boardCells.begin(), boardCells.end(), cell);
    // A cell that is not on the current board, null included, has no neighbour to count from.
    if (found == boardCells.end())
        return nullptr;
    return boardCells[static_cast<std::size_t>(NextCellIndex(static_cast<int32_t>(found - boardCells.begin()), delta))];
}

bool GameManager::CheckAllCell() const {
    if (!currentPlayerScript || boardCells.empty())
        return false;
    // Counting starts at 1, so the cell the player stands on is left out; the first cell ahead
    // without an education offer settles the answer.
    for (int32_t ahead = 1; ahead <= kCellsAheadForEducation; ++ahead) {
        const BoardCell* cell =
            boardCells[static_cast<std::size_t>(NextCellIndex(currentPlayerScript->cellIndex, ahead))];
        // The cast also gives null for a cell without an event, which therefore counts as no
        // education offer.
        if (!dynamic_cast<const EventEducation*>(cell->eventScript))
            return false;
    }
    return true;
}

std::string GameManager::GetCellInfo(int32_t cellIndex) const {
    if (cellIndex < 0 || cellIndex >= cellCount() || !boardCells[static_cast<std::size_t>(cellIndex)]->eventScript)
        return "No Cell event";
    // Dereferencing inside typeid yields the event's actual class, not EventAbstract. The null
    // test above is needed because typeid throws on a dereferenced null pointer.
    return TypeName(typeid(*boardCells[static_cast<std::size_t>(cellIndex)]->eventScript));
}

QVector3D GameManager::CellPosition(int32_t cellIndex) const {
    // An index off the board gives the origin, which the caller cannot tell from a cell that
    // really lies there.
    if (cellIndex < 0 || cellIndex >= cellCount())
        return QVector3D();
    return boardCells[static_cast<std::size_t>(cellIndex)]->localPosition();
}

void GameManager::TurnCellLight(int32_t cellIndex, bool turnOn) {
    if (cellIndex >= 0 && cellIndex < cellCount())
        boardCells[static_cast<std::size_t>(cellIndex)]->TurnLight(turnOn);
}

std::optional<int32_t> GameManager::MonthOfMonthCell(int32_t cellIndex) const {
    if (cellIndex < 0 || cellIndex >= cellCount())
        return std::nullopt;
    const EventMonth* month = boardCells[static_cast<std::size_t>(cellIndex)]->monthEvent();
    // No value means either an index off the board or a cell that is not a month cell.
    return month ? std::optional(month->month) : std::nullopt;
}

bool GameManager::IsDividendsDayCell(int32_t cellIndex) const {
    // The range test must stay first: the && stops there, and the vector is not indexed with a bad
    // value.
    return cellIndex >= 0 && cellIndex < cellCount() &&
           boardCells[static_cast<std::size_t>(cellIndex)]->isDividendsDay();
}

int32_t GameManager::IncomeOfCurrentPlayer() const {
    return currentPlayerScript ? currentPlayerScript->income : 0;
}

bool GameManager::HasHuman() const {
    // An empty party has no human, so the result is false.
    return std::any_of(players.begin(), players.end(), [](const Player* player) { return !player->isBot; });
}

// The queue itself is the record of the throw, with no separate flag to reset: the answer turns
// false again when the current player's end of turn leaves the queue. Another seat's end of turn
// does not count.
bool GameManager::DicesThrown() const {
    const SeatId current = currentPlayerScript ? currentPlayerScript->seat() : SeatId();
    return std::any_of(actionsQueue.begin(), actionsQueue.end(), [current](const std::optional<QueueItem>& step) {
        // Queue entries can be empty, so each is tested before its type and seat are read.
        return step && step->type == QueueItemType::EndOfTurn && step->seat == current;
    });
}
