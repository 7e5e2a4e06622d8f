#pragma once

#include "ui/BaseView.h"

#include <cstdint>
#include <string>
#include <vector>

class GraphView;
class Player;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The end of a human's game: won or lost and why, and the player's monthly history as six
// selectable series. It never touches the action queue: the turn waits until the player leaves
// the screen.
class GameOverView : public BaseView {
public:
    std::string title;
    std::string description;
    std::string graphTitle;
    bool restartShown = false;
    // The six series in row order (money, income, expense as positive amounts, assets,
    // liabilities, free time) and their titles.
    std::vector<std::vector<int64_t>> listData;
    std::vector<std::string> listTitles;
    int32_t selectedRow = -1;
    bool wasWin = false;

    void Show(bool win);
    using BaseView::Show;
    void Setup(bool win);
    // The open screen's texts and charts in the new language, the chart shown kept.
    void Relabel() override;
    // Removes the series rows.
    void Clear();
    // Shows one series.
    void ListItemSelected(int32_t index);

    // Leaving the screen: with another human in the party the player leaves it (asked whether to
    // play the character again) and the party goes on; otherwise the party ends, to the title menu
    // or to the saved-games list.
    void GoToMenu();
    void LoadGame();
    // The restart button: asks whether to replay the party.
    void OnRestartGameBtnPressed();
    void RestartGameResponse(bool response);

    // The face's parts, for tests; null without a face.
    GraphView* graph() const { return graph_; }
    const std::vector<QPushButton*>& rows() const { return rows_; }
    QPushButton* menuButton() const { return menuButton_; }
    QPushButton* loadButton() const { return loadButton_; }
    QPushButton* restartButton() const { return restartButton_; }

protected:
    QWidget* MakeWidget(QWidget* canvas) override;
    // Escape and Return press the menu button, unless the restart question is open.
    bool AnswerKeys() override;

private:
    void Leave(bool toSavedGames);
    void ReportResult(bool win) const;
    void ShowTexts();
    // The title, the description and the charts' names for the player's result.
    void ComposeTexts(const Player& player, bool win);

    QLabel* titleLabel_ = nullptr;
    QLabel* descriptionLabel_ = nullptr;
    QLabel* graphTitleLabel_ = nullptr;
    QVBoxLayout* listContent_ = nullptr;
    GraphView* graph_ = nullptr;
    std::vector<QPushButton*> rows_;
    QPushButton* menuButton_ = nullptr;
    QPushButton* loadButton_ = nullptr;
    QPushButton* restartButton_ = nullptr;
    bool askingRestart_ = false;
};
