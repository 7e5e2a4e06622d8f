#pragma once

#include <functional>

class QPushButton;
class QWidget;

// The close control of the turn and service windows: the style's standard close icon until the
// game has drawn its own, with the game's press behaviour.
class CloseButton {
public:
    CloseButton() = delete;

    static QPushButton* Make(QWidget* parent, const char* objectName, std::function<void()> onClick);
};
