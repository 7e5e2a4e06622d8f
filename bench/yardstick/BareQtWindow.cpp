// The yardstick of the program's start: a bare Qt Widgets window, shown and painted once, timed as
// the program times its start ("startup: <milliseconds> ms to the first paint" on standard
// output), then ended. What no start of a Qt program can go below on this machine.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare window");
    window.resize(1280, 720);
    window.show();
    QTimer::singleShot(0, &window, [&] {
        window.repaint();
        std::printf("startup: %.2f ms to the first paint\n", static_cast<double>(sinceMain.nsecsElapsed()) / 1.0e6);
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    return app.exec();
}
