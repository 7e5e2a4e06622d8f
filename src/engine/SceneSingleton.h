#pragma once

#include "engine/SceneInstance.h"
#include "engine/TypeName.h"

#include <typeinfo>

// A find-or-create singleton: `instance()` gives the scene's component of the type, and when there
// is none creates it on an object of its own (named after the type). Either way its object survives
// screen changes, also when the component was first added to an ordinary object.
//     class AchievementsManager : public SceneSingleton<AchievementsManager> { ... };
template <class T, class Base = Component>
class SceneSingleton : public SceneInstance<T, Base> {
public:
    static T* instance() {
        if (T* existing = SceneInstance<T, Base>::instance()) {
            existing->gameObject()->setSurvivesScreenChange(true);
            return existing;
        }
        GameObject* object = Scene::current().createObject(TypeName(typeid(T)));
        object->setSurvivesScreenChange(true);
        return object->addComponent<T>();
    }
};
