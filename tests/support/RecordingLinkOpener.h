#pragma once

#include "game/ILinkOpener.h"
#include "game/LinkOpener.h"

#include <memory>
#include <string>
#include <vector>

// Records the links the game asks the platform to open, and opens none; it answers as a system
// that has a program for every link unless told otherwise.
class RecordingLinkOpener : public ILinkOpener {
public:
    // Installs a recorder and gives access to what it records; the opener goes with the process reset.
    static RecordingLinkOpener& Install() {
        auto opener = std::make_unique<RecordingLinkOpener>();
        RecordingLinkOpener& recorder = *opener;
        LinkOpener::SetOpener(std::move(opener));
        return recorder;
    }

    bool OpenUrl(const std::string& url) override {
        opened.push_back(url);
        return opens;
    }

    std::vector<std::string> opened;
    // False plays a system with no program for the link.
    bool opens = true;
};
