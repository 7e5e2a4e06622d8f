/*
 * Checks an event dispatcher whose listeners, queue and settings are static, which is why each
 * test starts and ends with Quit. TriggerEvent calls the listeners at once, while QueueEvent holds
 * an event until ProcessQueue runs, as it does once a frame after Init has put the pump into the
 * scene. Listeners write to a journal, so its content shows who was called and in what order.
 */
#include "engine/SceneFixture.h"

#include "utils/balnith/EventManager.h"

namespace {

using BalnithEngine::EventManager;
using BalnithEngine::IEMEvent;

struct Scored : IEMEvent {
    int points = 0;
    explicit Scored(int points) : points(points) {}
};
struct Other : IEMEvent {};
// Tells matching by exact type from matching by base class: if listeners of Scored heard this
// event, the journal would also hold "a:0" and "b:0".
struct DerivedScored : Scored {
    DerivedScored() : Scored(0) {}
};

class EventManagerTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Clears listeners and events that earlier code left in the static lists.
        EventManager::Quit();
    }
    void TearDown() override {
        EventManager::Quit();
        // These settings are static too and would otherwise carry over into the next test.
        EventManager::limitQueueProcesing = false;
        EventManager::queueProcessTime = 0;
        SceneFixture::TearDown();
    }
    // Adds a listener that notes its name and the points, as in "a:3", and returns the id by which
    // it can be removed.
    EventManager::ListenerId record(const std::string& name) {
        return EventManager::AddListener<Scored>(
            [this, name](const Scored& event) { journal.push_back(name + ":" + std::to_string(event.points)); });
    }
};

TEST_F(EventManagerTest, TriggerCallsTheListenersOfTheEventsOwnTypeInOrder) {
    record("a");
    record("b");
    EventManager::AddListener<Other>([this](const Other&) { journal.push_back("other"); });

    EventManager::TriggerEvent(Scored(3));
    EventManager::TriggerEvent(DerivedScored());
    EXPECT_EQ(journal, (std::vector<std::string>{"a:3", "b:3"}));
}

TEST_F(EventManagerTest, AOnceListenerHearsOneEventAndIsGone) {
    const auto once = EventManager::AddListenerOnce<Scored>([this](const Scored&) { journal.push_back("once"); });
    record("always");
    EXPECT_TRUE(EventManager::HasListener(once));

    EventManager::TriggerEvent(Scored(1));
    EventManager::TriggerEvent(Scored(2));
    EXPECT_EQ(journal, (std::vector<std::string>{"once", "always:1", "always:2"}));
    EXPECT_FALSE(EventManager::HasListener(once));

    EventManager::Quit();
    EXPECT_FALSE(EventManager::HasListener<Scored>());
}

TEST_F(EventManagerTest, AListenerRemovingItselfDuringADispatchDoesNotDisturbTheOthers) {
    record("first");
    // The id is known only after AddListener returns, so the listener holds the variable by
    // reference and reads it when called. The variable has to live as long as events are
    // triggered.
    EventManager::ListenerId self = 0;
    self = EventManager::AddListener<Scored>([this, &self](const Scored&) {
        journal.push_back("self");
        EventManager::RemoveListener(self);
    });
    record("third");
    EventManager::ListenerId fourth = 0;
    // One removed by another before its turn is not called any more.
    EventManager::AddListener<Scored>([&fourth](const Scored&) { EventManager::RemoveListener(fourth); });
    fourth = record("fourth");

    // The listeners stand in the order first, self, third, the remover, fourth. In the first round
    // self drops out after its call and the remover takes out fourth, so the second round reaches
    // only first and third in the journal.
    EventManager::TriggerEvent(Scored(1));
    EventManager::TriggerEvent(Scored(2));
    EXPECT_EQ(journal, (std::vector<std::string>{"first:1", "self", "third:1", "first:2", "third:2"}));
    EXPECT_FALSE(EventManager::HasListener(self));
}

TEST_F(EventManagerTest, AnEventWithoutListenersIsNotQueued) {
    EXPECT_FALSE(EventManager::QueueEvent(Scored(1)));
    EXPECT_EQ(EventManager::QueuedCount(), 0u);
    record("a");
    EXPECT_TRUE(EventManager::QueueEvent(Scored(1)));
    EXPECT_EQ(EventManager::QueuedCount(), 1u);
}

TEST_F(EventManagerTest, ThePumpTriggersQueuedEventsOnceAFrame) {
    EventManager::Init();
    // A second Init must not add another pump, or the queue would be processed twice a frame.
    EventManager::Init();
    EXPECT_EQ(scene().findAll<EventManager>().size(), 1u);
    EXPECT_TRUE(scene().find<EventManager>()->gameObject()->survivesScreenChange());
    EXPECT_EQ(scene().find<EventManager>()->gameObject()->name(), "EventManager");

    record("a");
    EventManager::QueueEvent(Scored(1));
    EventManager::QueueEvent(Scored(2));
    EXPECT_TRUE(journal.empty());
    stepFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "a:2"}));
}

TEST_F(EventManagerTest, EventsQueuedDuringAPumpWaitForTheNextFrame) {
    EventManager::Init();
    // Queues another of its own kind every time: the pump must still end.
    EventManager::AddListener<Scored>([this](const Scored& event) {
        journal.push_back(std::to_string(event.points));
        EventManager::QueueEvent(Scored(event.points + 1));
    });
    EventManager::QueueEvent(Scored(1));
    // A frame takes only the events that were waiting when it began. Event 1 queues 2, 2 queues 3,
    // and after three frames 4 is still waiting.
    stepFrames(1);
    EXPECT_EQ(journal, std::vector<std::string>{"1"});
    stepFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(EventManager::QueuedCount(), 1u);
}

TEST_F(EventManagerTest, TheLimitStopsThePumpOnceItsTimeIsUsedUp) {
    record("a");
    for (int i = 1; i <= 5; ++i)
        EventManager::QueueEvent(Scored(i));
    EventManager::limitQueueProcesing = true;
    EventManager::queueProcessTime = 0.05f;

    // 0.025 s an event: after three the timer is past 0.05.
    EventManager::ProcessQueue(0.025f);
    EXPECT_EQ(journal.size(), 3u);
    // The time starts from zero again and the unprocessed events were kept, so the last two go
    // now. Reaching the limit exactly does not stop a call: after two events the first one stood
    // at 0.05 and still took a third.
    EventManager::ProcessQueue(0.025f);
    EXPECT_EQ(journal.size(), 5u);
}

TEST_F(EventManagerTest, QuitRemovesEveryListenerAndEmptiesTheQueue) {
    EventManager::Init();
    record("a");
    EventManager::QueueEvent(Scored(1));
    // The scene passes the quit on to the object that Init made. The frame stepped afterwards
    // shows that the queued event is dropped, not delivered late.
    scene().notifyQuit();
    EXPECT_EQ(EventManager::QueuedCount(), 0u);
    EXPECT_FALSE(EventManager::HasListener<Scored>());
    stepFrames(1);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
