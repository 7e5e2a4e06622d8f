#pragma once

#include "ui/UIManager.h"

// A fixture of the rules with the windows in place of the screen that only records: for the tests
// of what the windows show of the rules, and of how the rules follow what is open.
template <class Fixture>
class OnWindows : public Fixture {
protected:
    void AddScreen() override { ui = this->managers->template addComponent<UIManager>(); }

    UIManager* ui = nullptr;
};
