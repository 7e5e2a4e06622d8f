#pragma once

#include "ui/BaseView.h"

#include <functional>
#include <string>

// A header, a text and one closing button. Every close gives the action queue back once the
// window has faded out, so the next queued window never opens over a fading notice.
class NotificationView : public BaseView {
public:
    std::string header;
    std::string text;

    // An empty header hides the header line. The callback runs when the player closes the notice.
    void Show(std::string headerString, std::string textString, std::function<void()> onClosed);
    using BaseView::Show;
    // The closing button, Return and keypad Enter: once per showing.
    void Done();
    // Hides the notice and runs the callback after the fade-out, without the notice's own close.
    void WaitAndHide(std::function<void()> onHidden);
    bool headerShown() const { return !header.empty(); }

private:
    std::function<void()> onClosed_ = [] {};
};
