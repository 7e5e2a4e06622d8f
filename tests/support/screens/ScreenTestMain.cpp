// The main of a window test binary: a Widgets application, and the screens' process state reset
// beside the model's.
#include "support/TestRun.h"

#include <QApplication>

#include "ui/ScreenProcessState.h"

int main(int argc, char** argv) {
    return RunTests<QApplication>(argc, argv, &ScreenProcessState::ResetAll);
}
