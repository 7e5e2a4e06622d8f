// A copy of the game's start on its data folder (LIFEGAME_DATA_DIR), for the test of two copies
// at once: it claims the folder as the game does (its lock, then its log), then writes the profile and a stored preference
// with the number it is given, says "ready" and holds the folder until its standard input closes.
// Exit 0 after that; 3 when another copy holds the folder.

#include "config/GameSettingsManager.h"
#include "engine/Prefs.h"
#include "shell/AppStart.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("LifeGame");
    if (argc != 2)
        return 2;
    const DataFolderLock::Claim claim = AppStart::ClaimDataFolder();
    if (claim.heldElsewhere())
        return 3;
    const int number = std::stoi(argv[1]);
    GameSettings::GameSettingsManager::Settings().RateUsHintCounter = number;
    GameSettings::GameSettingsManager::Save();
    Prefs::SetInt("copy", number);
    std::printf("ready\n");
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}
