#pragma once

#include "shell/WebOperation.h"

#include <memory>
#include <string>

// A request of the store's page that says which version of the game the store has.
class IVersionRequest {
public:
    virtual ~IVersionRequest() = default;
    // Starts the request; the operation says when it has ended.
    virtual std::shared_ptr<const WebOperation> SendWebRequest() = 0;
    virtual std::string error() const = 0;
    // The version text found in the answer, "0.0" when none was found.
    virtual std::string GetVersionString() const = 0;
};
