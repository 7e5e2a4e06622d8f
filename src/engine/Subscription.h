#pragma once

#include <memory>

// What the hub keeps of one subscriber: whether it still wants its notices. The handler itself
// lives in the hub's typed slot.
struct SubscriptionSlot {
    virtual ~SubscriptionSlot() = default;
    bool connected = true;
};

// The handle a subscriber keeps. Destroying it (or `disconnect`) unsubscribes at once, also in the
// middle of a dispatch, so a window that is gone is never called. A handle that outlives its hub,
// or whose hub was cleared, does nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<SubscriptionSlot> slot) : slot_(std::move(slot)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            disconnect();
            slot_ = std::move(other.slot_);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { disconnect(); }

    void disconnect() {
        if (const std::shared_ptr<SubscriptionSlot> slot = slot_.lock())
            slot->connected = false;
        slot_.reset();
    }
    bool connected() const {
        const std::shared_ptr<SubscriptionSlot> slot = slot_.lock();
        return slot && slot->connected;
    }

private:
    std::weak_ptr<SubscriptionSlot> slot_;
};
