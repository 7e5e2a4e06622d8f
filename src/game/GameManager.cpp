#include "game/GameManager.h"

#include "game/BoardDefinition.h"

#include <utility>

void GameManager::OnCreate() { boardCells = BoardDefinition::Load(); }

std::optional<int32_t> GameManager::MonthForCellIndex(int32_t cellIndex) const {
    const int32_t perMonth = cellsInMonth();
    if (perMonth == 0 || cellIndex < 0)
        return std::nullopt;
    const int32_t month = cellIndex / perMonth;
    return month < 12 ? std::optional(month) : std::nullopt;
}

void GameManager::Interrupt(std::optional<QueueItem> step) {
    actionsQueue.push_front(std::move(step));
    ResumeQueue();
}

void GameManager::NotificateGlobal(const std::string& title, const std::string& text) {
    QueueItem notice(QueueItemType::Notification, nullptr, nullptr);
    notice.notificationTitle = title;
    notice.notificationText = text;
    Interrupt(std::move(notice));
}
