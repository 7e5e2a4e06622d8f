#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the game knows of its build and the device it runs on: the issue report, the debug
// overlay, the players-count window and the interface scale read it. The desktop answers from Qt;
// tests set their own.
struct BuildInfo {
    std::string version;
    // The package identifier.
    std::string package;
    std::string platform;
    // The operating system.
    std::string system;
    std::string deviceName;
    std::string deviceModel;
    bool debugBuild = false;
    // A phone or tablet rather than a desktop.
    bool handheld = false;
    int32_t screenWidth = 0;
    int32_t screenHeight = 0;
    float dpi = 0;

    // The values set by `Set`, else the desktop's, read afresh (the screen may change).
    static BuildInfo Current();
    static BuildInfo Desktop();
    static void Set(const BuildInfo& info);
    // Back to the desktop's answers.
    static void Reset();

private:
    static std::optional<BuildInfo>& Override();
};
