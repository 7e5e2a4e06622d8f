/*
 * Ends subscriptions through the connected flag of the shared slots, which a running Raise checks
 * before each call.
 */
#include "engine/NotificationHub.h"

#include <algorithm>

NotificationHub& NotificationHub::Global() {
    static NotificationHub hub;
    return hub;
}

void NotificationHub::Clear() {
    // Flags go down before the map is emptied, because a Raise under way walks its own copy of the
    // slots.
    for (auto& [type, subscribers] : channels_)
        for (const auto& slot : subscribers)
            slot->connected = false;
    channels_.clear();
}

void NotificationHub::Prune(std::vector<std::shared_ptr<SubscriptionSlot>>& subscribers) {
    std::erase_if(subscribers, [](const std::shared_ptr<SubscriptionSlot>& slot) { return !slot->connected; });
}
