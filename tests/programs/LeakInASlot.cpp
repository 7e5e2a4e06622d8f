// Leaks a buffer from a slot that Qt's event loop calls, then quits. Under the leak check with the
// project's suppressions this program must fail: a leak of the game's own code stays reported
// although Qt's frames are on its stack. The leak-check test expects the report to name the leaking
// function.

#include <QCoreApplication>
#include <QTimer>

namespace {

int* volatile lostBuffer = nullptr;

// Not inlined, so that the report names it whatever the optimisation.
[[gnu::noinline]] void KeepsABufferNobodyFrees() {
    lostBuffer = new int[100];
    lostBuffer = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTimer::singleShot(0, &app, [] {
        KeepsABufferNobodyFrees();
        QCoreApplication::quit();
    });
    return QCoreApplication::exec();
}
