#pragma once

#include <string>

// The platform services the turn engine reports to. The app analytics service and the store have
// no counterpart on this machine: their calls write what they would send to the diagnostics log.
class AppServices {
public:
    AppServices() = delete;

    // The app's id in the store.
    static inline std::string packageId = "com.lifegame.app";

    // The app-open event of the analytics service.
    static void ReportAppOpen();
    // The game's page in the store: "market://details?id=" and the package id, through the link
    // opener (the store itself has no counterpart here, so the opener logs it).
    static void OpenStorePage();
    // Ends the application at the end of the frame.
    static void Quit();
};
