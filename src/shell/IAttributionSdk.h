/*
 * The calls that configure and start an attribution SDK, kept abstract so implementations can be
 * exchanged.
 */
#pragma once

#include <string>

// The attribution analytics SDK.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;
    virtual void SetDeveloperKey(const std::string& key) = 0;
    virtual void SetDebugLog(bool on) = 0;
    virtual void Init(const std::string& key, const std::string& callbackObjectName) = 0;
};
