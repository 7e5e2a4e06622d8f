#pragma once

#include "tutorial/TutorialControl.h"

class ButtonPressing;
class QWidget;

// Finds the tutorial's controls in the windows' faces, through the window manager: a control is the
// button of that name in its window's widget. A window without a face yet has none.
class TutorialControls {
public:
    TutorialControls() = delete;

    // The control's press behaviour, or null (logged) when its window or button is missing.
    static ButtonPressing* Find(TutorialControl control);
    // The loan panel's sum and years controls, the targets of the loan marks; null when missing.
    static QWidget* BankSumCredit();
    static QWidget* BankYearsCredit();
};
