/*
 * Checks the hub by raising small local notice types and comparing what the handlers recorded.
 * Subscribe returns a handle that owns the subscription, so the tests steer delivery through the
 * handle's lifetime: leaving a scope, being moved, replaced or reset. Raise runs the handlers
 * before it returns, which is why results can be compared on the next line. Several cases change
 * the subscriber set from inside a running handler, the situation in which a dispatch loop most
 * easily breaks.
 */
#include "engine/Debug.h"
#include "engine/Notices.h"
#include "engine/NotificationHub.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Ping {
    int value = 0;
};
struct Pong {
    int value = 0;
};

TEST(NotificationHub, ANoticeReachesItsSubscribersInOrderAndNoOtherType) {
    NotificationHub hub;
    std::vector<std::string> heard;
    Subscription first =
        hub.Subscribe<Ping>([&](const Ping& ping) { heard.push_back("first " + std::to_string(ping.value)); });
    Subscription second =
        hub.Subscribe<Ping>([&](const Ping& ping) { heard.push_back("second " + std::to_string(ping.value)); });
    Subscription other = hub.Subscribe<Pong>([&](const Pong&) { heard.push_back("pong"); });
    hub.Raise(Ping{7});
    EXPECT_EQ(heard, (std::vector<std::string>{"first 7", "second 7"}));
}

TEST(NotificationHub, ADestroyedHandleIsNeverCalled) {
    NotificationHub hub;
    int calls = 0;
    {
        // The inner scope ends this handle's life between the two raises, so only the first raise
        // is counted.
        Subscription gone = hub.Subscribe<Ping>([&](const Ping&) { ++calls; });
        hub.Raise(Ping{});
    }
    hub.Raise(Ping{});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(hub.subscriberCount<Ping>(), 0u);
}

TEST(NotificationHub, AMovedHandleKeepsTheSubscriptionAndAReplacedOneDrops) {
    NotificationHub hub;
    std::vector<int> heard;
    // A default-made handle is connected to nothing and can receive a subscription later by move.
    Subscription kept;
    {
        Subscription made = hub.Subscribe<Ping>([&](const Ping&) { heard.push_back(1); });
        kept = std::move(made);
    }
    hub.Raise(Ping{});
    // Assigning over a live handle must drop the subscription it held. If the old one stayed, the
    // second raise would give 1 and 2, and the list would end as 1, 1, 2.
    kept = hub.Subscribe<Ping>([&](const Ping&) { heard.push_back(2); });
    hub.Raise(Ping{});
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
}

TEST(NotificationHub, UnsubscribingDuringADispatchStopsLaterCallsAtOnce) {
    // The first handler destroys the second subscriber, as a window closed by a notice would be.
    NotificationHub hub;
    std::vector<std::string> heard;
    // Held by pointer so that the first handler, which is subscribed earlier and captures the
    // pointer by reference, can destroy it in the middle of a dispatch.
    auto second = std::make_unique<Subscription>();
    Subscription first = hub.Subscribe<Ping>([&](const Ping&) {
        heard.push_back("first");
        second.reset();
    });
    *second = hub.Subscribe<Ping>([&](const Ping&) { heard.push_back("second"); });
    hub.Raise(Ping{});
    hub.Raise(Ping{});
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "first"}));
}

TEST(NotificationHub, AHandlerMayDropItsOwnSubscription) {
    NotificationHub hub;
    int calls = 0;
    // The optional lets the handler end its own subscription while that very handler is still
    // executing, so the hub must cope with an entry vanishing under the running call.
    std::optional<Subscription> self;
    self = hub.Subscribe<Ping>([&](const Ping&) {
        ++calls;
        self.reset();
    });
    hub.Raise(Ping{});
    hub.Raise(Ping{});
    EXPECT_EQ(calls, 1);
}

TEST(NotificationHub, ASubscriberAddedDuringADispatchHearsFromTheNextNotice) {
    NotificationHub hub;
    std::vector<int> late;
    Subscription added;
    Subscription first = hub.Subscribe<Ping>([&](const Ping&) {
        // Without this check the second raise would replace the subscription before its turn came,
        // and the new one would again wait for a later notice, leaving the list empty.
        if (!added.connected())
            added = hub.Subscribe<Ping>([&](const Ping& ping) { late.push_back(ping.value); });
    });
    hub.Raise(Ping{1});
    hub.Raise(Ping{2});
    EXPECT_EQ(late, (std::vector<int>{2}));
}

TEST(NotificationHub, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    NotificationHub hub;
    int calls = 0;
    Subscription throwing = hub.Subscribe<Ping>([](const Ping&) { throw std::runtime_error("no widget"); });
    Subscription counting = hub.Subscribe<Ping>([&](const Ping&) { ++calls; });
    // The capture must exist before the raise, since the error is logged during it.
    Debug::Capture capture;
    hub.Raise(Ping{});
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "no widget"));
}

TEST(NotificationHub, ClearDisconnectsEveryHandleAndTheyStaySafe) {
    auto hub = std::make_unique<NotificationHub>();
    int calls = 0;
    Subscription ping = hub->Subscribe<Ping>([&](const Ping&) { ++calls; });
    Subscription language = hub->Subscribe<LanguageChanged>([&](const LanguageChanged&) { ++calls; });
    hub->Clear();
    hub->Raise(Ping{});
    // The hub stays usable after Clear: raising finds no handlers, and a new subscription can
    // still be made below.
    hub->Raise(LanguageChanged{"en"});
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(ping.connected());
    // A handle outliving its hub is destroyed without touching it.
    Subscription outliving = hub->Subscribe<Ping>([&](const Ping&) { ++calls; });
    hub.reset();
    EXPECT_FALSE(outliving.connected());
}

}  // namespace
