#pragma once

#include "ui/BaseView.h"

#include <vector>

class QLabel;
class QPushButton;
class QVBoxLayout;
class ShellPanel;

// The local games service's achievements screen, opened from the title menu: one row per
// achievement with its name, whether it was received, and the steps made toward it. Closing it
// (its button or Escape) opens the menu again.
class AchievementsView : public BaseView {
public:
    struct Row {
        QLabel* name = nullptr;
        QLabel* mark = nullptr;
        QLabel* progress = nullptr;
    };

    // Rebuilt from the achievements at every show, so the marks are those of the moment.
    void Show() override;
    using BaseView::Hide;
    void Close();
    // The names and the received word follow a change of language at once.
    void Relabel() override;

    const std::vector<Row>& rows() const { return rows_; }
    QPushButton* closeButton() const { return close_; }

protected:
    QWidget* MakeWidget(QWidget* canvas) override;
    bool AnswerKeys() override;

private:
    void Setup();
    void Clear();

    ShellPanel* face_ = nullptr;
    QWidget* content_ = nullptr;
    QVBoxLayout* list_ = nullptr;
    QPushButton* close_ = nullptr;
    std::vector<Row> rows_;
};
