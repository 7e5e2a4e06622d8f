#pragma once

#include <string>

// The platform's opening of an external link (a web page, a local file) in its own application.
class ILinkOpener {
public:
    virtual ~ILinkOpener() = default;
    // `url` is an http(s) address, a file URL or an escaped "mailto:" link; false when the platform
    // could not open it.
    virtual bool OpenUrl(const std::string& url) = 0;
};
