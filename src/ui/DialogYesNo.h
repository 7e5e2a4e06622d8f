#pragma once

#include "ui/BaseView.h"

#include <functional>
#include <string>

// A title, a text and a yes/no answer. It answers at once, while it is still fading out, and only
// once per showing.
class DialogYesNo : public BaseView {
public:
    using Callback = std::function<void(bool response)>;

    std::string title;
    std::string text;
    Callback callback;

    // A second show while it is on replaces the texts and the callback without a new fade.
    void Show(std::string titleText, std::string bodyText, Callback onAnswer);
    using BaseView::Show;
    // The Yes button, Return and keypad Enter.
    void Yes() { Answer(true); }
    // The No button and Escape.
    void No() { Answer(false); }

private:
    void Answer(bool response);
};
