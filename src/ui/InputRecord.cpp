/*
 * Turns Qt events into input that game code can query frame by frame. Feed sorts each event into a
 * press, release, move or wheel call, and Add stamps presses, releases and wheel turns with the
 * number of the next frame. The Down, Up and wheel queries match that stamp against the running
 * frame. Held keys, held buttons and the pointer are plain state instead, and change as soon as
 * the event arrives.
 */
#include "ui/InputRecord.h"

#include "engine/Scene.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>

namespace {

int MouseIndex(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return 0;
        case Qt::RightButton:
            return 1;
        case Qt::MiddleButton:
            return 2;
        default:
            // Other buttons get -1, which MousePressed and MouseReleased drop; Feed still moves
            // the pointer and reports the event as taken.
            return -1;
    }
}

}  // namespace

InputRecord& InputRecord::Current() {
    static InputRecord record;
    return record;
}

// Held keys are forgotten too, so a key kept down across a reset reads as up until a new press,
// though its release still records a KeyUp.
void InputRecord::Reset() {
    entries_.clear();
    keysHeld_.clear();
    mouseHeld_.fill(false);
    pointer_ = {};
}

// With 41 frames begun, a press is stamped 42 and is seen only while the clock reads 42.
int64_t InputRecord::FrameToRun() {
    // Between frames the clock counts the frames begun; what comes now is read by the next one.
    return Scene::current().clock().frameCount() + 1;
}

int64_t InputRecord::FrameRunning() {
    return Scene::current().clock().frameCount();
}

// Old entries are dropped only here. The frame before the stamped one is kept, since it may still
// be running and reading its input.
void InputRecord::Add(Kind kind, int code, float amount) {
    const int64_t frame = FrameToRun();
    // Entries of frames already run are of no use to anyone.
    std::erase_if(entries_, [frame](const Entry& entry) { return entry.frame < frame - 1; });
    entries_.push_back({frame, kind, code, amount});
}

bool InputRecord::Has(Kind kind, int code) const {
    const int64_t frame = FrameRunning();
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return entry.frame == frame && entry.kind == kind && entry.code == code;
    });
}

void InputRecord::KeyPressed(int key) {
    // Only a key not yet held makes an entry. A press and release between two frames leave both
    // GetKeyDown and GetKeyUp true for that frame, with GetKey already false.
    if (keysHeld_.insert(key).second)
        Add(Kind::KeyDown, key);
}

void InputRecord::KeyReleased(int key) {
    keysHeld_.erase(key);
    Add(Kind::KeyUp, key);
}

void InputRecord::MousePressed(int button) {
    if (button < 0 || button >= kMouseButtons)
        return;
    mouseHeld_[static_cast<size_t>(button)] = true;
    Add(Kind::MouseDown, button);
}

void InputRecord::MouseReleased(int button) {
    if (button < 0 || button >= kMouseButtons)
        return;
    mouseHeld_[static_cast<size_t>(button)] = false;
    Add(Kind::MouseUp, button);
}

void InputRecord::PointerMoved(QPointF position) {
    pointer_ = position;
}

void InputRecord::Wheel(float delta) {
    Add(Kind::Wheel, 0, delta);
}

// Mapping to the window gives one common frame for the pointer, whichever child widget received
// the event.
void InputRecord::PointerOf(const QMouseEvent& mouse, const QWidget* receiver) {
    PointerMoved(receiver ? receiver->mapTo(receiver->window(), mouse.position()) : mouse.position());
}

bool InputRecord::Feed(const QEvent& event, const QWidget* receiver) {
    switch (event.type()) {
        case QEvent::KeyPress: {
            const auto& key = static_cast<const QKeyEvent&>(event);
            if (!key.isAutoRepeat())
                KeyPressed(key.key());
            return true;
        }
        case QEvent::KeyRelease: {
            const auto& key = static_cast<const QKeyEvent&>(event);
            // Qt can send auto-repeat releases for a key that is still down; taking them would
            // clear its held state.
            if (!key.isAutoRepeat())
                KeyReleased(key.key());
            return true;
        }
        case QEvent::MouseButtonPress:
        // Qt sends a double-click event in place of the second press, so it has to count as a
        // press or that click would be lost.
        case QEvent::MouseButtonDblClick: {
            const auto& mouse = static_cast<const QMouseEvent&>(event);
            PointerOf(mouse, receiver);
            MousePressed(MouseIndex(mouse.button()));
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const auto& mouse = static_cast<const QMouseEvent&>(event);
            PointerOf(mouse, receiver);
            MouseReleased(MouseIndex(mouse.button()));
            return true;
        }
        case QEvent::MouseMove:
            PointerOf(static_cast<const QMouseEvent&>(event), receiver);
            return true;
        case QEvent::Wheel:
            // One notch of an ordinary wheel is 120 eighths of a degree.
            Wheel(static_cast<float>(static_cast<const QWheelEvent&>(event).angleDelta().y()) / 120.0f);
            return true;
        default:
            return false;
    }
}

bool InputRecord::GetKeyDown(int key) const {
    return Has(Kind::KeyDown, key);
}

bool InputRecord::GetKeyUp(int key) const {
    return Has(Kind::KeyUp, key);
}

bool InputRecord::GetKey(int key) const {
    return keysHeld_.count(key) > 0;
}

bool InputRecord::GetMouseButtonDown(int button) const {
    return Has(Kind::MouseDown, button);
}

bool InputRecord::GetMouseButtonUp(int button) const {
    return Has(Kind::MouseUp, button);
}

bool InputRecord::GetMouseButton(int button) const {
    // The range check guards the array index; the Down and Up queries need none, as an unknown
    // button simply matches no entry.
    return button >= 0 && button < kMouseButtons && mouseHeld_[static_cast<size_t>(button)];
}

// Several wheel events can fall in one frame, so their turns are added up; with none the result is
// 0.
float InputRecord::wheel() const {
    const int64_t frame = FrameRunning();
    float sum = 0;
    for (const Entry& entry : entries_)
        if (entry.frame == frame && entry.kind == Kind::Wheel)
            sum += entry.amount;
    return sum;
}
