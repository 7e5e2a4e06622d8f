#pragma once

#include <QWidget>

#include <array>

class NameForCardsView;
class QLabel;
class QLineEdit;
class QPushButton;

// The face of the child names dialog: up to three name fields, the draw button and Done. It
// shows what the dialog holds and passes every edit and press to the dialog's operations.
class NameForCardsWidget : public QWidget {
public:
    NameForCardsWidget(NameForCardsView& view, QWidget* canvas);

    // Shows the dialog's fields, names and buttons as they are now.
    void Refresh();

    QLineEdit* field(int index) const { return fields_[static_cast<std::size_t>(index)]; }
    QPushButton* randomButton() const { return random_; }
    QPushButton* doneButton() const { return done_; }

private:
    NameForCardsView& view_;
    QLabel* title_ = nullptr;
    std::array<QLineEdit*, 3> fields_{};
    QPushButton* random_ = nullptr;
    QPushButton* done_ = nullptr;
};
