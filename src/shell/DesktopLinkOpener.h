#pragma once

#include "game/ILinkOpener.h"

// Opens links with the desktop's own applications (browser, file viewer).
class DesktopLinkOpener : public ILinkOpener {
public:
    bool OpenUrl(const std::string& url) override;
};
