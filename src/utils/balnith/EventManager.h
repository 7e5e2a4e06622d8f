#pragma once

#include "engine/Component.h"
#include "utils/balnith/IEMEvent.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace BalnithEngine {

// The event bus: listeners by event type, called at once by TriggerEvent or, for queued events,
// by the per-frame pump of the "EventManager" scene object. Its state is one per process.
class EventManager : public Component {
public:
    template <class T>
    using EventDelegate = std::function<void(const T&)>;
    // What a registration gives back, to remove or ask about that listener later.
    using ListenerId = uint64_t;

    // The per-frame limit of queued-event processing.
    static inline bool limitQueueProcesing = false;
    static inline float queueProcessTime = 0;

    // Creates the scene object that pumps the queue, kept across screen changes (once: a second
    // call finds it).
    static void Init();

    // Listeners of one event type are called in the order they were added.
    template <class T>
    requires std::derived_from<T, IEMEvent>
    static ListenerId AddListener(EventDelegate<T> listener) {
        return AddDelegate(typeid(T), Untyped(std::move(listener)), false);
    }
    // Called for the first event of the type only, then removed.
    template <class T>
    requires std::derived_from<T, IEMEvent>
    static ListenerId AddListenerOnce(EventDelegate<T> listener) {
        return AddDelegate(typeid(T), Untyped(std::move(listener)), true);
    }
    // A listener removed during a dispatch is not called by it any more; the others are.
    static void RemoveListener(ListenerId listener);
    static bool HasListener(ListenerId listener);
    template <class T>
    static bool HasListener() {
        return delegates.contains(typeid(T));
    }

    // Calls every listener of the event's own type now.
    static void TriggerEvent(const IEMEvent& event);
    // Queues the event for the next pump when its type has a listener; else drops it.
    static bool QueueEvent(std::unique_ptr<IEMEvent> event);
    template <class T>
    requires std::derived_from<T, IEMEvent>
    static bool QueueEvent(T event) { return QueueEvent(std::make_unique<T>(std::move(event))); }
    static std::size_t QueuedCount() { return m_eventQueue.size(); }

    static void RemoveAll();

    // The per-frame pump: triggers the events queued before it began, oldest first (those queued
    // meanwhile wait for the next frame), stopping early when the limit is set and used up.
    static void ProcessQueue(float deltaTime);
    // At quit: every listener removed, then the queue emptied.
    static void Quit();

protected:
    void OnUpdate() override;
    void OnQuit() override;

private:
    // The untyped form of a listener, registered under its event type.
    struct Wrapper {
        ListenerId id;
        std::type_index type;
        std::function<void(const IEMEvent&)> call;
        bool removed = false;
    };

    template <class T>
    static std::function<void(const IEMEvent&)> Untyped(EventDelegate<T> listener) {
        return [listener = std::move(listener)](const IEMEvent& event) { listener(static_cast<const T&>(event)); };
    }
    static ListenerId AddDelegate(std::type_index type, std::function<void(const IEMEvent&)> call, bool once);
    static void RemoveWrapper(const std::shared_ptr<Wrapper>& wrapper);

    // Event type to its listeners in registration order.
    static inline std::map<std::type_index, std::vector<std::shared_ptr<Wrapper>>> delegates;
    static inline std::map<ListenerId, std::shared_ptr<Wrapper>> delegateLookup;
    // The listeners to remove after their first call.
    static inline std::set<ListenerId> onceLookups;
    static inline std::deque<std::unique_ptr<IEMEvent>> m_eventQueue;
    static inline ListenerId nextListenerId = 1;
};

}  // namespace BalnithEngine
