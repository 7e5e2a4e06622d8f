/*
 * Stands in for the web in tests: it records the requested addresses and holds each request open
 * until the test answers it.
 */
#pragma once

#include "shell/IWebGet.h"
#include "shell/ShellServices.h"

#include <memory>
#include <string>
#include <vector>

// A web transport whose requests the test answers when it likes (or never).
class ScriptedWebGet : public IWebGet {
public:
    static ScriptedWebGet& Install() {
        auto service = std::make_unique<ScriptedWebGet>();
        // Taken before ownership moves to ShellServices; it stays valid while the service is
        // installed there.
        ScriptedWebGet& installed = *service;
        ShellServices::SetWebGet(std::move(service));
        return installed;
    }

    std::shared_ptr<WebOperation> Get(const std::string& url) override {
        urls.push_back(url);
        // Replaces the previous request, so Answer reaches the newest one.
        last = std::make_shared<WebOperation>();
        return last;
    }

    // Needs an earlier Get, as last is null until then.
    void Answer(std::string page) {
        last->text = std::move(page);
        last->done = true;
    }

    std::vector<std::string> urls;
    std::shared_ptr<WebOperation> last;
};
