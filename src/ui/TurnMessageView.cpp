#include "ui/TurnMessageView.h"

#include "engine/GameObject.h"
#include "ui/FadeInOut.h"

#include <utility>

void TurnMessageView::OnCreate() {
    fader = gameObject()->getComponent<FadeInOut>();
    if (!fader)
        fader = gameObject()->addComponent<FadeInOut>();
}

void TurnMessageView::Show(std::string text) {
    title = std::move(text);
    fader->FadeIn();
    startTask(FadeOutLater(title, secondsToShow));
}

Task TurnMessageView::FadeOutLater(std::string shown, double wait) {
    co_await seconds(wait);
    if (title == shown)
        fader->FadeOut();
}
