#pragma once

#include "engine/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class Scene;

// A scene object: a name, an active flag and the components that give it behaviour. Made by
// `Scene::createObject`; owned by the scene.
class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    Scene& scene() const { return scene_; }

    // Constructs the component, attaches it and calls its OnCreate (and OnEnable when the object is
    // active; OnDestroy at once when the object is already destroyed).
    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "a component derives from Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* added = component.get();
        attach(std::move(component));
        return added;
    }

    // The first component of the type (or derived from it) that is not destroyed, or null.
    template <class T>
    T* getComponent() const {
        for (const auto& component : components_)
            if (!component->isDestroyed())
                if (T* found = dynamic_cast<T*>(component.get()))
                    return found;
        return nullptr;
    }

    bool isActive() const { return active_ && !destroyed_; }
    void setActive(bool active);

    // Objects that survive a screen change (`Scene::changeScreen`), such as the settings manager.
    bool survivesScreenChange() const { return survivesScreenChange_; }
    void setSurvivesScreenChange(bool survives) { survivesScreenChange_ = survives; }

    // Destroys the object and its components at the end of the frame, after everything else.
    void destroy();
    // Destroys it at once: OnDisable and OnDestroy run now and nothing reaches it any more; its
    // memory is given back at the end of the frame, so the code that called this can go on safely.
    void destroyNow();
    bool isDestroyed() const { return destroyed_; }
    // Belongs to a screen being left: it goes with the screen change and no look-up finds it.
    bool isLeavingScreen() const { return leavingScreen_; }

private:
    friend class Scene;
    friend class Component;

    GameObject(Scene& scene, std::string name, uint64_t order) : scene_(scene), name_(std::move(name)), order_(order) {}
    void attach(std::unique_ptr<Component> component);
    void tearDown();
    // Drops the components destroyed so far.
    void removeDestroyedComponents();

    Scene& scene_;
    std::string name_;
    // Its place in the scene's creation order, and how many components it has been given.
    uint64_t order_ = 0;
    uint64_t componentsAdded_ = 0;
    bool active_ = true;
    bool survivesScreenChange_ = false;
    bool destroyed_ = false;
    bool leavingScreen_ = false;
    std::vector<std::unique_ptr<Component>> components_;
};
