#pragma once

#include "ui/BaseView.h"

// The title and pause menu. Its buttons and states come with the menu issue; what the window
// manager needs of it is here: whether it is showing, from its show until its hide has faded out.
class MenuView : public BaseView {
public:
    bool IsShowing() const { return isShowing_; }

    void Show() override;
    // Once the fade-out has ended the menu no longer counts as showing and the interface state is
    // recomputed.
    void Hide() override;
    using BaseView::Hide;

private:
    bool isShowing_ = false;
};
