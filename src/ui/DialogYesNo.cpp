#include "ui/DialogYesNo.h"

#include <utility>

void DialogYesNo::Show(std::string titleText, std::string bodyText, Callback onAnswer) {
    title = std::move(titleText);
    text = std::move(bodyText);
    callback = std::move(onAnswer);
    BaseView::Show();
    ActivateView();
}

void DialogYesNo::Answer(bool response) {
    if (!isOn())
        return;
    Hide();
    if (callback)
        callback(response);
}
