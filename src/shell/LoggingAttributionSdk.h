#pragma once

#include "shell/IAttributionSdk.h"

// No attribution SDK here: its start is logged once, without the key.
class LoggingAttributionSdk : public IAttributionSdk {
public:
    void SetDeveloperKey(const std::string&) override {}
    void SetDebugLog(bool on) override { debugLog_ = on; }
    void Init(const std::string& key, const std::string& callbackObjectName) override;

private:
    bool debugLog_ = false;
    bool started_ = false;
};
