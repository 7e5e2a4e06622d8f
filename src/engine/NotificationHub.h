#pragma once

#include "engine/GuardedCall.h"
#include "engine/Subscription.h"
#include "engine/TypeName.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

// How the model tells the windows that something they show has changed, without knowing them: one
// channel per notice type (Notices.h), windows subscribe and keep the handle for as long as they
// live. A notice reaches the subscribers connected when it is raised, in the order they
// subscribed; one that subscribes during the dispatch hears from the next notice on, one that
// unsubscribes (or is destroyed) during it is not called any more. A handler that throws is logged
// and the others are still called: a window never stops the model.
class NotificationHub {
public:
    // The process-wide hub the windows subscribe to.
    static NotificationHub& Global();

    template <class Notice>
    [[nodiscard]] Subscription Subscribe(std::function<void(const Notice&)> handler) {
        auto slot = std::make_shared<Slot<Notice>>();
        slot->handler = std::move(handler);
        std::vector<std::shared_ptr<SubscriptionSlot>>& subscribers = channels_[typeid(Notice)];
        Prune(subscribers);
        subscribers.push_back(slot);
        return Subscription(slot);
    }

    template <class Notice>
    void Raise(const Notice& notice) {
        const auto channel = channels_.find(typeid(Notice));
        if (channel == channels_.end())
            return;
        Prune(channel->second);
        // A copy: handlers may subscribe, unsubscribe or raise again while it is walked.
        const std::vector<std::shared_ptr<SubscriptionSlot>> subscribers = channel->second;
        for (const auto& slot : subscribers) {
            if (!slot->connected)
                continue;
            const auto& handler = static_cast<const Slot<Notice>&>(*slot).handler;
            GuardedCall([] { return "a handler of " + TypeName(typeid(Notice)); }, [&] { handler(notice); });
        }
    }

    // The subscribers of the notice type still connected.
    template <class Notice>
    std::size_t subscriberCount() const {
        const auto channel = channels_.find(typeid(Notice));
        if (channel == channels_.end())
            return 0;
        std::size_t count = 0;
        for (const auto& slot : channel->second)
            count += slot->connected ? 1 : 0;
        return count;
    }

    // Disconnects every subscriber; their handles stay safe to keep and destroy.
    void Clear();

private:
    template <class Notice>
    struct Slot : SubscriptionSlot {
        std::function<void(const Notice&)> handler;
    };

    static void Prune(std::vector<std::shared_ptr<SubscriptionSlot>>& subscribers);

    std::unordered_map<std::type_index, std::vector<std::shared_ptr<SubscriptionSlot>>> channels_;
};
