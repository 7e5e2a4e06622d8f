#pragma once

#include <QFrame>

#include <array>

class ChoiceView;
class QLabel;
class QPushButton;

// The face of the choice dialog: a title, three picture buttons with captions and lock icons, and
// the decline button showing the back arrow or the close cross. Presses go to the dialog.
class ChoiceWindow : public QFrame {
    Q_OBJECT

public:
    static constexpr int kWidth = 620;
    static constexpr int kHeight = 330;

    ChoiceWindow(QWidget* canvas, ChoiceView& view);

    // Draws the dialog's mode as it was set up.
    void Draw();

private:
    ChoiceView& view_;
    QLabel* title_ = nullptr;
    std::array<QPushButton*, 3> buttons_{};
    std::array<QLabel*, 3> images_{};
    std::array<QLabel*, 3> titles_{};
    std::array<QLabel*, 3> blockIcons_{};
    QPushButton* declineButton_ = nullptr;
};
