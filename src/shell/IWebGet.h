#pragma once

#include "shell/WebOperation.h"

#include <memory>
#include <string>

// The platform's HTTP GET of a web page. The operation is filled in on the frame loop.
class IWebGet {
public:
    virtual ~IWebGet() = default;
    virtual std::shared_ptr<WebOperation> Get(const std::string& url) = 0;
};
