#pragma once

#include "ui/BaseView.h"

#include <cstdint>
#include <string>
#include <vector>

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
    // Shows one series.
    void ListItemSelected(int32_t index);

    // Leaving the screen: with another human in the party the player leaves it (asked whether to
    // play the character again) and the party goes on; otherwise the party ends.
    void GoToMenu();
    // The restart button: asks whether to replay the party of the newest save.
    void OnRestartGameBtnPressed();
    void RestartGameResponse(bool response);
};
