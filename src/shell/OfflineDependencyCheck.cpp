/*
 * Defers the callback to the end of the running frame, skipping it when empty.
 */
#include "shell/OfflineDependencyCheck.h"

#include "engine/Scene.h"

void OfflineDependencyCheck::CheckAndFixDependencies(std::function<void(int32_t status)> onCompleted) {
    Scene::current().runAtFrameEnd([onCompleted = std::move(onCompleted)] {
        if (onCompleted)
            onCompleted(0);
    });
}
