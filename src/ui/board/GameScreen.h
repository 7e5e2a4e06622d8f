#pragma once

#include <QEvent>
#include <QWidget>

#include <cstdint>

class BoardView;
class WindowLayer;

// The game screen: the board seen through the camera, and over it the layer the windows and the
// heads-up display live in. It builds the game's scene under itself.
class GameScreen : public QWidget {
public:
    explicit GameScreen(QWidget* parent = nullptr);
    ~GameScreen() override;

    // Builds the game scene with the window layer as the windows' canvas, and the board view
    // following it frame by frame. From then on the screen's keys, mouse buttons, pointer and
    // wheel go to the per-frame input record.
    void Build();
    // A party of the first built-in characters, all human, set up once the card database has
    // loaded (at the end of the next frame), without the menus: for the screen's own tests.
    void StartHumanParty(int32_t humans);

    BoardView* boardView() const { return board_; }
    WindowLayer* windowLayer() const { return layer_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the event, seen on its way up from a child, was recorded already.
    bool SeenBefore(const QEvent& event);

    BoardView* board_;
    WindowLayer* layer_;
    // The last input event recorded, to record a propagated one once.
    QEvent::Type lastType_ = QEvent::None;
    quint64 lastTimestamp_ = 0;
    int lastCode_ = 0;
};
