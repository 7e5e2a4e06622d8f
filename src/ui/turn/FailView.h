#pragma once

#include "engine/Subscription.h"
#include "ui/BaseView.h"

#include <cstdint>

class QLabel;
class QPushButton;
class QWidget;

// The bankruptcy window: the debt when the bankruptcy began, how much of it is covered and what is
// still open. The player may go on once the cash is 0 or more, or give up.
class FailView : public BaseView {
public:
    int64_t totalSum = 0;
    int64_t closedSum = 0;
    int64_t remainSum = 0;
    bool continueInteractable = false;
    // The two panels: the first until "let's do it", then the second.
    bool step1On = true;
    bool step2On = false;

    // Starts a bankruptcy of the current player; does not show the window.
    void Setup();
    void Show() override;
    // Follows the current player's cash; runs at every balance recomputation of that player.
    void UpdateUI();
    void LetsDoIt();
    // Goes on with the turn once the window has faded out.
    void ContinueGame();
    // Gives up: the game-over screen as a loss, once the window has faded out.
    void GameOver();

    // The face's parts, for tests; null without a face.
    QPushButton* letsDoItButton() const { return letsDoItButton_; }
    QPushButton* continueButton() const { return continueButton_; }
    QPushButton* giveUpButton() const { return giveUpButton_; }
    QLabel* remainSumLabel() const { return remainSumLabel_; }

protected:
    void OnCreate() override;
    QWidget* MakeWidget(QWidget* canvas) override;

private:
    void ShowSteps();

    Subscription balanceChanged_;
    QWidget* step1Object_ = nullptr;
    QWidget* step2Object_ = nullptr;
    QLabel* totalSumLabel_ = nullptr;
    QLabel* closedSumLabel_ = nullptr;
    QLabel* remainSumLabel_ = nullptr;
    QPushButton* letsDoItButton_ = nullptr;
    QPushButton* continueButton_ = nullptr;
    QPushButton* giveUpButton_ = nullptr;
};
