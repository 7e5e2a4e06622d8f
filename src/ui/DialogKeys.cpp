#include "ui/DialogKeys.h"

#include "ui/InputRecord.h"
#include "ui/SoundManager.h"

bool DialogKeys::Back() {
    return InputRecord::Current().GetKeyDown(Qt::Key_Escape);
}

bool DialogKeys::Confirm() {
    // Qt tells the main Return and the keypad's Enter apart by key code.
    return InputRecord::Current().GetKeyDown(Qt::Key_Return) || InputRecord::Current().GetKeyDown(Qt::Key_Enter);
}

void DialogKeys::Click() {
    if (SoundManager* sounds = SoundManager::instance())
        sounds->PlayClick();
}
