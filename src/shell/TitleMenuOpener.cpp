/*
 * Asks the window manager for the menu once, then destroys its own game object, whether that
 * worked or not.
 */
#include "shell/TitleMenuOpener.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "ui/UIManager.h"

void TitleMenuOpener::OnFirstRun() {
    if (UIManager* ui = UIManager::instance())
        ui->ShowMenu();
    else
        Debug::LogError("TitleMenuOpener: no window manager on the game screen");
    gameObject()->destroy();
}
