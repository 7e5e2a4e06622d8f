#pragma once

#include "tutorial/TutorialControl.h"
#include "tutorial/TutorialStage.h"

#include <QPointer>

#include <vector>

class ButtonPressing;
class QAbstractButton;
class TutorialDrag;
class TutorialPointer;
class TutorialPopup;

// The tutorial on the game screen: it switches the windows' buttons, waits for the window a step
// is about, and shows the step's text, the pointer on the control to use or a drag
// demonstration. Sits on the tutorial manager's scene object, with its text, pointer and drag.
class TutorialGuide : public SceneInstance<TutorialGuide, TutorialStage> {
public:
    bool Holds(TutorialWait wait) const override;
    void Stage(const TutorialAction& action, int32_t stepId) override;
    void HideHints() override;
    void ActiveButtons() override;
    void ResetPopupPlace() override;
    void PointAtLoanMark(TutorialLoanMark mark) override;

    // Off the game screen's bank, stock and sales buttons.
    void disableLogButtons();

    // The pointer onto a window's button that takes the step's choice, or hidden when the window
    // shows anything else (the catalogue and the tree for a course other than the step's).
    static void PointAtStepButton(QAbstractButton* button, bool stepChoice);

    // The buttons found by the last re-enable.
    std::vector<QPointer<ButtonPressing>> buttonsOfTheActiveScreen;

    TutorialPopup* popup() const { return popup_; }
    TutorialPointer* highlight() const { return highlight_; }
    TutorialDrag* draggy() const { return draggy_; }

protected:
    void OnCreate() override;

private:
    // What a button was before the tutorial first switched it.
    struct Switched {
        QPointer<ButtonPressing> button;
        bool enabledBefore = true;
    };

    void Switch(TutorialControl control, void (*how)(ButtonPressing&));
    void Remember(ButtonPressing& button);
    void SetRowDrag(int32_t row, bool on);
    void Demo(int32_t row, TutorialControl tab, int32_t stepId);

    std::vector<Switched> switched_;
    TutorialPopup* popup_ = nullptr;
    TutorialPointer* highlight_ = nullptr;
    TutorialDrag* draggy_ = nullptr;
};
