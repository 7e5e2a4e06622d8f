/*
 * Stands in for the SDK by writing one log line. SetDebugLog affects that line only when called
 * before Init.
 */
#include "shell/LoggingAttributionSdk.h"

#include "engine/Debug.h"

void LoggingAttributionSdk::Init(const std::string& key, const std::string& callbackObjectName) {
    if (started_)
        return;
    started_ = true;
    Debug::Log("Attribution SDK: would start with a developer key of " + std::to_string(key.size()) +
               " characters, callbacks to " + callbackObjectName + (debugLog_ ? ", debug logging on" : ""));
}
