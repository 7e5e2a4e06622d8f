// The main of a model test binary: the model draws pictures and formats texts, so it needs a Gui
// application, but never a window.
#include "support/TestRun.h"

#include <QGuiApplication>

#include "game/ProcessState.h"

int main(int argc, char** argv) {
    return RunTests<QGuiApplication>(argc, argv, &ProcessState::ResetAll);
}
