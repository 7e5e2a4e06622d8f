#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "engine/DataFolder.h"
#include "engine/Debug.h"
#include "engine/FrameDriver.h"
#include "engine/Random.h"
#include "engine/Scene.h"

namespace {

// Until the screens exist: an empty window that closes on Escape.
class MainWindow : public QWidget {
protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape)
            close();
        else
            QWidget::keyPressEvent(event);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("LifeGame");
    Debug::SetLogFile((DataFolder::Path() / "log.txt").string());
    Random::SeedFromClock();

    MainWindow window;
    window.resize(1280, 720);
    window.setWindowTitle("Life Game");
    window.show();

    FrameDriver::SetTargetFrameRate(FrameDriver::DefaultFrameRate);
    FrameDriver driver;
    driver.start();
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { Scene::current().notifyQuit(); });
    const int result = app.exec();

    driver.stop();
    // The scene's components may own widgets: they go before the application does.
    Scene::resetCurrent();
    Debug::SetLogFile("");
    return result;
}
