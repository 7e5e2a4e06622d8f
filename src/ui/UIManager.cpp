#include "ui/UIManager.h"

void UIManager::ResetPositions() {
    // No window is owned yet: the windows, and their origins, come with the screens that build them.
}
