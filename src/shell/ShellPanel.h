#pragma once

#include <QFrame>

#include <string>

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The face of the shell's windows (menu, saved games, seats): a framed panel with a title and a
// column of controls, sized to its contents within the window layer. Buttons get ButtonPressing.
class ShellPanel : public QFrame {
    Q_OBJECT

public:
    static constexpr int kWidth = 420;

    ShellPanel(QWidget* canvas, const std::string& objectName);

    // The title and the buttons' captions are given by text key, so they follow a change of language.
    void SetTitle(const std::string& key);
    // A full-width captioned button at the end of the column; no key: a caption the window sets.
    QPushButton* AddButton(const std::string& objectName, const std::string& captionKey);
    // The column, for rows and lists of a window's own.
    QVBoxLayout* column() const { return column_; }
    // A scrolled list at the end of the column ("Content", at least that tall): the scroll area, its
    // content widget and the layout its rows go into, before the layout's closing stretch.
    struct List {
        QScrollArea* scroll = nullptr;
        QWidget* content = nullptr;
        QVBoxLayout* rows = nullptr;
    };
    List AddList(int minimumHeight, int spacing);
    // Fits the panel to its contents, no larger than the layer.
    void Fit();

private:
    QLabel* title_ = nullptr;
    QVBoxLayout* column_ = nullptr;
};
