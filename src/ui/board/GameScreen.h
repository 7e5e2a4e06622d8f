#pragma once

#include <QWidget>

#include <cstdint>

class BoardView;
class WindowLayer;

// The game screen: the board seen through the camera, and over it the layer the windows and the
// heads-up display live in. It builds the game's scene under itself.
class GameScreen : public QWidget {
public:
    explicit GameScreen(QWidget* parent = nullptr);

    // Builds the game scene with the window layer as the windows' canvas, and the board view
    // following it frame by frame.
    void Build();
    // Until the players-count window exists: a party of the first built-in characters, all human,
    // set up once the card database has loaded (at the end of the next frame).
    void StartHumanParty(int32_t humans);

    BoardView* boardView() const { return board_; }
    WindowLayer* windowLayer() const { return layer_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    BoardView* board_;
    WindowLayer* layer_;
};
