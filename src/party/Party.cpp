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

void Party::NotificateGlobal(const std::string& title, const std::string& text) {
    QueueItem notice(QueueItemType::Notification, SeatId(), nullptr);
    notice.notificationTitle = title;
    notice.notificationText = text;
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
