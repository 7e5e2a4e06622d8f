#pragma once

#include "engine/Component.h"

#include <string>

class FadeInOut;

// The turn banner over the board: it fades in with a text and out by itself after a while. A
// later banner with another text keeps its own full time.
class TurnMessageView : public Component {
public:
    std::string title;
    float secondsToShow = 1;
    FadeInOut* fader = nullptr;

    void Show(std::string text);

protected:
    void OnCreate() override;

private:
    Task FadeOutLater(std::string shown, double seconds);
};
