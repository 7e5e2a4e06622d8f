#pragma once

#include "engine/Component.h"
#include "engine/Scene.h"

// The static `instance()` accessor of a manager: the scene's one component of the type, found on
// first use and cached; when that component is destroyed the cache is cleared and the next call
// looks again. A manager writes
//     class GameManager : public SceneInstance<GameManager> { ... };
// and is reached as `GameManager::instance()` (null while the scene has none). A search that finds
// none is not repeated until a component is added somewhere: rules ask thousands of times a frame
// (every card price asks the market) in scenes that have no such manager.
template <class T, class Base = Component>
class SceneInstance : public Base {
public:
    static T* instance() {
        if (cached_ && cached_->isDestroyed())
            cached_ = nullptr;
        if (!cached_ && missedAt_ != Scene::componentsAdded()) {
            cached_ = Scene::current().find<T>();
            if (!cached_)
                missedAt_ = Scene::componentsAdded();
        }
        return static_cast<T*>(cached_);
    }

protected:
    ~SceneInstance() override {
        if (cached_ == this)
            cached_ = nullptr;
    }

private:
    // Kept as the base so the destructor can compare it with `this` once T is gone.
    static inline SceneInstance* cached_ = nullptr;
    // The count of components added when the last search found none.
    static inline std::uint64_t missedAt_ = static_cast<std::uint64_t>(-1);
};
