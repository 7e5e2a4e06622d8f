#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/TypeName.h"

#include <typeinfo>

// A find-or-create singleton that survives screen changes: `instance()` gives the registered
// component, finding the scene's first one or creating one on an object of its own (named after
// the type). The first component made registers itself at its creation; a later one destroys its
// own object. Once the application quits `instance()` gives none, so callers reaching for it
// while the app closes must cope with null.
//     class AchievementsManager : public SceneSingleton<AchievementsManager> { ... };
template <class T, class Base = Component>
class SceneSingleton : public Base {
public:
    static T* instance() {
        if (quit_)
            return nullptr;
        if (registered_)
            return registered_;
        if (T* existing = Scene::current().find<T>()) {
            existing->Register();
            return registered_;
        }
        GameObject* object = Scene::current().createObject(TypeName(typeid(T)));
        object->addComponent<T>();  // registers itself in OnCreate
        return registered_;
    }

    // A new process: not quit, nothing registered.
    static void ResetProcessState() {
        quit_ = false;
        registered_ = nullptr;
    }

protected:
    ~SceneSingleton() override {
        if (registered_ == this)
            registered_ = nullptr;
    }

    void OnCreate() override {
        if (registered_ && registered_ != this) {
            this->gameObject()->destroy();
            return;
        }
        Register();
        // Two made before either registered: the others go, this one stays.
        for (T* other : Scene::current().findAll<T>())
            if (other != registered_)
                other->gameObject()->destroy();
    }

    // Called once, when this component becomes the registered one.
    virtual void OnAwake() {}

    void OnQuit() override { quit_ = true; }

private:
    void Register() {
        if (registered_ == this)
            return;
        registered_ = static_cast<T*>(this);
        this->gameObject()->setSurvivesScreenChange(true);
        OnAwake();
    }

    static inline T* registered_ = nullptr;
    static inline bool quit_ = false;
};
