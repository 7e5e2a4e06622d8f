#pragma once

#include "engine/Component.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <string>

class QPushButton;

// The testers' overlay of the game screen in a debug build: the interface and game states, the
// camera flag, the current player's card preparation and the players' part of the issue report,
// with shortcuts (Shift and a digit forces the roll) and buttons for money, saves, the market and
// two player debug methods. In a release build it switches its object off at creation.
class DebugView : public Component {
public:
    std::string debugText;

    // Rebuilds the text; run each frame.
    void UpdateView();
    // Forces the next roll of a human waiting for the dice; nothing at any other moment.
    void MakeTurn(int dicesResult);
    void MakeMoreGold();
    void MakeLessGold();
    void ResetSaves();
    void PokeStock();
    void DebugMethod(int method);

    // The face, for tests; null in a release build or without a window layer. The text lets the
    // pointer by to the board; only the row of buttons takes it.
    QWidget* panel() const { return panel_; }
    QWidget* buttonRow() const { return bar_; }
    QPushButton* button(const char* name) const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    void MakePanel(QWidget* canvas);
    // The digit 1 to 9 whose key (digit row, keypad or the digit row's shifted sign) went down.
    static int DigitDown();

    QPointer<QWidget> panel_;
    QPointer<QWidget> bar_;
    QPointer<QLabel> text_;
};
