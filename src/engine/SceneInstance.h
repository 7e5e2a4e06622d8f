#pragma once

#include "engine/Component.h"
#include "engine/Scene.h"

#include <cstdint>

// The static `instance()` accessor of a manager: the scene's one component of the type, found on
// first use and cached; when that component is destroyed the cache is cleared and the next call
// looks again. A manager writes
//     class GameManager : public SceneInstance<GameManager> { ... };
// and is reached as `GameManager::instance()` (null while the scene has none).
template <class T, class Base = Component>
class SceneInstance : public Base {
public:
    static T* instance() {
        if (cached_ && (cached_->isDestroyed() || cached_->gameObject()->isLeavingScreen()))
            cached_ = nullptr;
        // A search that found none is not made again until a component has been added somewhere:
        // a scene without the manager (a headless party has no sound) asks for it every frame.
        if (!cached_ && missedAt_ != Scene::ComponentsAttached()) {
            cached_ = Scene::current().find<T>();
            missedAt_ = cached_ ? kNoMiss : Scene::ComponentsAttached();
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
    static constexpr uint64_t kNoMiss = ~uint64_t{0};
    static inline uint64_t missedAt_ = kNoMiss;
};
