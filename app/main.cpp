#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "engine/Random.h"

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
    Random::SeedFromClock();
    MainWindow window;
    window.resize(1280, 720);
    window.setWindowTitle("Life Game");
    window.show();
    return app.exec();
}
