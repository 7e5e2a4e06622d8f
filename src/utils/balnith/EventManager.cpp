#include "utils/balnith/EventManager.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

#include <algorithm>

namespace BalnithEngine {

void EventManager::Init() {
    // A second pump would trigger queued events twice as fast.
    if (Scene::current().find<EventManager>())
        return;
    GameObject* object = Scene::current().createObject("EventManager");
    object->setSurvivesScreenChange(true);
    object->addComponent<EventManager>();
}

EventManager::ListenerId EventManager::AddDelegate(std::type_index type, std::function<void(const IEMEvent&)> call,
                                                   bool once) {
    const ListenerId id = nextListenerId++;
    auto wrapper = std::make_shared<Wrapper>(Wrapper{id, type, std::move(call)});
    delegates[type].push_back(wrapper);
    delegateLookup.emplace(id, wrapper);
    if (once)
        onceLookups.insert(id);
    return id;
}

void EventManager::RemoveListener(ListenerId listener) {
    if (const auto found = delegateLookup.find(listener); found != delegateLookup.end())
        RemoveWrapper(found->second);
}

bool EventManager::HasListener(ListenerId listener) {
    return delegateLookup.contains(listener);
}

void EventManager::RemoveWrapper(const std::shared_ptr<Wrapper>& wrapper) {
    const std::shared_ptr<Wrapper> kept = wrapper;
    kept->removed = true;
    if (const auto listeners = delegates.find(kept->type); listeners != delegates.end()) {
        std::erase(listeners->second, kept);
        if (listeners->second.empty())
            delegates.erase(listeners);
    }
    delegateLookup.erase(kept->id);
    onceLookups.erase(kept->id);
}

void EventManager::TriggerEvent(const IEMEvent& event) {
    const auto listeners = delegates.find(typeid(event));
    if (listeners == delegates.end())
        return;
    // The listeners as they were when the event came: one that adds or removes listeners does
    // not change who this event reaches, except that a removed one is no longer called.
    const std::vector<std::shared_ptr<Wrapper>> called = listeners->second;
    for (const auto& wrapper : called)
        if (!wrapper->removed)
            wrapper->call(event);
    for (const auto& wrapper : called)
        if (onceLookups.contains(wrapper->id))
            RemoveWrapper(wrapper);
}

bool EventManager::QueueEvent(std::unique_ptr<IEMEvent> event) {
    if (!event || !delegates.contains(typeid(*event)))
        return false;
    m_eventQueue.push_back(std::move(event));
    return true;
}

void EventManager::RemoveAll() {
    for (const auto& [id, wrapper] : delegateLookup)
        wrapper->removed = true;
    delegates.clear();
    delegateLookup.clear();
    onceLookups.clear();
}

void EventManager::ProcessQueue(float deltaTime) {
    float timer = 0;
    // Only what was queued before the pump began: a listener that queues an event of its own
    // type would otherwise keep the pump going for ever.
    for (std::size_t pending = m_eventQueue.size(); pending > 0 && !m_eventQueue.empty(); --pending) {
        if (limitQueueProcesing && timer > queueProcessTime)
            return;
        const std::unique_ptr<IEMEvent> event = std::move(m_eventQueue.front());
        m_eventQueue.pop_front();
        TriggerEvent(*event);
        if (limitQueueProcesing)
            timer += deltaTime;
    }
}

void EventManager::Quit() {
    RemoveAll();
    m_eventQueue.clear();
}

void EventManager::OnUpdate() {
    ProcessQueue(scene().clock().deltaTime());
}

void EventManager::OnQuit() {
    Quit();
}

}  // namespace BalnithEngine
