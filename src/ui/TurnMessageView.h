#pragma once

#include "engine/Component.h"

#include <QPointer>

#include <string>

class FadeInOut;
class QLabel;

// The turn banner over the board: it fades in with a text and out by itself after a while. A
// later banner with another text keeps its own full time. While the view glides to a new current
// player the banner waits for its arrival, the one before gone at once; one that would come too
// long after the hand-over is dropped.
class TurnMessageView : public Component {
public:
    std::string title;
    float secondsToShow = 1;
    FadeInOut* fader = nullptr;

    void Show(std::string text);
    // The banner's label over the board, or null without a window layer.
    QLabel* label() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void FadeIn();
    Task ShowOnArrival(std::string shown, double latest);
    Task FadeOutLater(std::string shown, double seconds);
    void Place();

    QPointer<QLabel> label_;
};
