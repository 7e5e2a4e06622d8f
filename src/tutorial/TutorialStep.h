#pragma once

#include "tutorial/TutorialControl.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

// What a step of the tutorial waits for before it stages.
enum class TutorialWait {
    None,
    CharacterShown,
    // The dice button is up and enabled: the game screen is shown.
    DiceReady,
    OfferShown,
    ChoiceShown,
    ChoiceBusiness,
    ChoiceRealty,
    EducationShown,
    BookkeeperShown,
    BankShown,
};

// One thing a step does.
struct TutorialAction {
    enum class Kind {
        On,
        Off,
        ForceOn,
        ForceOff,
        Popup,
        Pointer,
        // The drag demonstration from booking row `number` to the tab `control`.
        Demo,
        RowDragOn,
        RowDragOff,
        DisableLogButtons,
        // The tutorial game starts: in-process flag, "Tutorial_enter" and the begin event.
        Begin,
        // A named event of the event analytics service.
        Named,
        // The app analytics' "Tutorial" event with "Step" = `number`.
        StepEvent,
        // "TutorialDone" for the current player when first and human.
        Achievement,
        // The offered-card window's popup place moves aside.
        GlideEventPopup,
        // Watches the current player's token: its first move starts the next step.
        WatchMove,
    };
    Kind kind;
    TutorialControl control = TutorialControl::diceButton;
    int32_t number = 0;
    std::string_view name;
};

// How a click report leaves a step.
struct TutorialLeave {
    enum class Kind { Ignored, AtOnce, Delay, Index, End };
    Kind kind = Kind::Ignored;
    double seconds = 0;
    int32_t index = -1;
};

// One row of the script: the step entered, the step it is entered from, what is done at once,
// what it waits for and does when that holds, the pause, the staging, how a click leaves it, and
// the roll and card it forces.
struct TutorialStep {
    TutorialStep(int32_t id, int32_t from, std::vector<TutorialAction> atOnce, TutorialWait wait,
                 std::vector<TutorialAction> whenReady, double pause, std::vector<TutorialAction> staging,
                 TutorialLeave leave, int32_t roll = -1, std::string_view card = {})
        : id(id),
          from(from),
          atOnce(std::move(atOnce)),
          wait(wait),
          whenReady(std::move(whenReady)),
          pause(pause),
          staging(std::move(staging)),
          leave(leave),
          roll(roll),
          card(card) {}

    int32_t id = -1;
    int32_t from = -1;
    std::vector<TutorialAction> atOnce;
    TutorialWait wait = TutorialWait::None;
    std::vector<TutorialAction> whenReady;
    double pause = 0;
    std::vector<TutorialAction> staging;
    TutorialLeave leave;
    int32_t roll = -1;
    std::string_view card;
};

// The script, in the order it is played.
std::span<const TutorialStep> TutorialScript();
// The row entering `id`, or null.
const TutorialStep* TutorialStepOf(int32_t id);
// The row entered from `id`, or null.
const TutorialStep* TutorialStepAfter(int32_t id);
