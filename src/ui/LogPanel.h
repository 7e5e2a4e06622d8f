#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;

// The game log's panel: the whole log as rich text in a scrolled view, kept scrolled to the
// newest line, and the size button that cycles the presets.
class LogPanel : public QWidget {
public:
    explicit LogPanel(QWidget* parent);

    // Shows the log (the model's text) and scrolls to its end.
    void SetLog(const QString& modelText);
    // The panel's size and the least height of its content.
    void ApplySize(const QSize& size, int contentHeight);

    QLabel* text() const { return text_; }
    QScrollArea* scroll() const { return scroll_; }
    QPushButton* sizeButton() const { return sizeButton_; }
    // The newest line is in view.
    bool showsNewest() const;

private:
    void ScrollToNewest();

    QScrollArea* scroll_ = nullptr;
    QWidget* content_ = nullptr;
    QLabel* text_ = nullptr;
    QPushButton* sizeButton_ = nullptr;
};
