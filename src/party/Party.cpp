/*
 * Answers who is playing and where cells lie, and feeds the action queue. The static lookups give
 * null when no party exists; an interrupt goes to the front and opens the queue, while an appended
 * step waits until something else opens it.
 */
#include "party/Party.h"

#include "party/SeatId.h"

#include <algorithm>
#include <utility>

Player* Party::CurrentPlayer() {
    const Party* party = instance();
    return party ? party->currentPlayerScript : nullptr;
}

Player* Party::PlayerInSeat(SeatId seat) {
    const Party* party = instance();
    return party && seat ? party->SeatedPlayer(seat) : nullptr;
}

void Party::NotificateGlobal(Wording title, Wording text) {
    QueueItem notice(QueueItemType::Notification, SeatId(), nullptr);
    notice.notificationTitle = std::move(title);
    notice.notificationText = std::move(text);
    Interrupt(std::move(notice));
}

void Party::Interrupt(std::optional<QueueItem> step) {
    actionsQueue.push_front(std::move(step));
    ResumeQueue();
}

void Party::Append(QueueItem step) {
    actionsQueue.push_back(std::move(step));
}

bool Party::IsInParty(const Player* player) const {
    return std::find(players.begin(), players.end(), player) != players.end();
}

int32_t Party::NextCellIndex(int32_t cellIndex, int32_t delta) const {
    // Wraps once only, so delta must not exceed one round. On 24 cells, 22 + 4 gives 2 and 1 - 3
    // gives 22.
    const int32_t next = cellIndex + delta;
    if (next >= cellCount())
        return next - cellCount();
    if (next < 0)
        return next + cellCount();
    return next;
}

std::optional<int32_t> Party::MonthForCellIndex(int32_t cellIndex) const {
    const int32_t perMonth = cellsInMonth();
    if (perMonth == 0 || cellIndex < 0)
        return std::nullopt;
    const int32_t month = cellIndex / perMonth;
    // With 26 cells a month has 2, so cell 25 would fall in month 12 and gets none.
    return month < 12 ? std::optional(month) : std::nullopt;
}
