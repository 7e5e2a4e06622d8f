#pragma once

#include <QWidget>

#include <string>

class QLabel;

// The loader's face: the game's title and a loading line over the whole window, until the game
// screen has been built behind it.
class LoaderScreen : public QWidget {
    Q_OBJECT

public:
    explicit LoaderScreen(QWidget* parent);

    void SetTexts(const std::string& title, const std::string& loading);
    // A frame with both texts has been painted.
    bool drawnWithTexts() const { return drawnWithTexts_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* title_ = nullptr;
    QLabel* loading_ = nullptr;
    bool hasTexts_ = false;
    bool drawnWithTexts_ = false;
};
