#pragma once

#include "engine/SceneInstance.h"

#include <cstdint>

struct TutorialAction;
enum class TutorialWait;

// The loan panel's marks the pointer shows, each once until another is shown.
enum class TutorialLoanMark { Sum, Years, Ok };

// What the tutorial's rules ask of the screen they are played on: its text, its pointer, its drag
// demonstration and the buttons it switches. The screens' tutorial guide answers; without a screen
// there is none, and no step that waits for a window ever stages.
class TutorialStage : public SceneInstance<TutorialStage> {
public:
    // Whether the window or control a step waits for is up.
    virtual bool Holds(TutorialWait wait) const = 0;
    // The screen's part of a step's action (buttons, text, pointer, demonstration, booking rows),
    // in step `stepId`; the actions that are the rules' own do nothing here.
    virtual void Stage(const TutorialAction& action, int32_t stepId) = 0;
    // Hides the text and the pointer.
    virtual void HideHints() = 0;
    // Gives back every button the tutorial switched, as it was before; the dice button on.
    virtual void ActiveButtons() = 0;
    // The text goes back to its first place.
    virtual void ResetPopupPlace() = 0;
    virtual void PointAtLoanMark(TutorialLoanMark mark) = 0;
};
