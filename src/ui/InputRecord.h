#pragma once

#include <QPointF>

#include <array>
#include <cstdint>
#include <set>
#include <vector>

class QEvent;
class QMouseEvent;
class QWidget;

// The keys, mouse buttons, pointer and wheel of the game screen, as the frame reads them. The game
// screen feeds it its Qt events as they come; an event belongs to the next frame to run, so
// every reader of that frame sees the same presses, whatever order the components run in, and
// no press is seen by two frames. Key codes are Qt's (`Qt::Key_Escape`); mouse button 0 is the
// left one, 1 the right, 2 the middle.
class InputRecord {
public:
    static constexpr int kMouseButtons = 3;

    // The record of the game screen.
    static InputRecord& Current();
    // Forgets everything (a new process state, a new screen).
    void Reset();

    // Filling. Auto-repeated key presses are not new presses.
    void KeyPressed(int key);
    void KeyReleased(int key);
    void MousePressed(int button);
    void MouseReleased(int button);
    // The pointer in window coordinates.
    void PointerMoved(QPointF position);
    void Wheel(float delta);
    // Any Qt key, mouse or wheel event; others are ignored. Answers whether it was taken. A mouse
    // event's position is the receiver's own, taken to the receiver's window; without a receiver
    // it is taken as the window's. (Its scene position is the window's only when the platform
    // sent it: one sent straight to a widget carries the widget's.)
    bool Feed(const QEvent& event, const QWidget* receiver = nullptr);

    // Reading, for the frame running now.
    bool GetKeyDown(int key) const;
    bool GetKeyUp(int key) const;
    bool GetKey(int key) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    bool GetMouseButton(int button) const;
    QPointF pointer() const { return pointer_; }
    // The wheel's turn in this frame, in notches (positive away from the player).
    float wheel() const;

private:
    enum class Kind { KeyDown, KeyUp, MouseDown, MouseUp, Wheel };
    struct Entry {
        int64_t frame = 0;
        Kind kind = Kind::KeyDown;
        int code = 0;
        float amount = 0;
    };

    void Add(Kind kind, int code, float amount = 0);
    void PointerOf(const QMouseEvent& mouse, const QWidget* receiver);
    bool Has(Kind kind, int code) const;
    static int64_t FrameToRun();
    static int64_t FrameRunning();

    std::vector<Entry> entries_;
    std::set<int> keysHeld_;
    std::array<bool, kMouseButtons> mouseHeld_{};
    QPointF pointer_;
};
