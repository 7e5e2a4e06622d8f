#pragma once

#include "engine/Component.h"

// Opens the title menu when the game screen first runs, after the window manager has, then goes.
class TitleMenuOpener : public Component {
protected:
    void OnFirstRun() override;
};
