#pragma once

#include "game/ILinkOpener.h"

#include <memory>
#include <string>

// Opens the game's external links: an http or https address as it is, a "mailto:" link of plain
// printable characters (its query escaped by its writer) as it is, a packaged resource path
// (such as "Help/howToPlay_en.html") as the file it names. A store link ("market://") is logged:
// there is no store here. Anything else (a path outside the resources, another scheme) is logged
// and not opened. Without a platform opener
// set (model runs, tests that set none) a link is logged only.
class LinkOpener {
public:
    LinkOpener() = delete;

    // True when the link was handed to the platform and it opened it.
    static bool Open(const std::string& address);
    // Null leaves links logged only.
    static void SetOpener(std::unique_ptr<ILinkOpener> opener);
};
