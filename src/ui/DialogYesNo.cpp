#include "ui/DialogYesNo.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "ui/DialogFace.h"
#include "ui/DialogKeys.h"

#include <QPushButton>

#include <utility>

QWidget* DialogYesNo::MakeWidget(QWidget* canvas) {
    face_ = new DialogFace(canvas);
    noButton_ = face_->AddIconButton("No", false);
    yesButton_ = face_->AddIconButton("Yes", true);
    QObject::connect(noButton_, &QPushButton::clicked, [this] { No(); });
    QObject::connect(yesButton_, &QPushButton::clicked, [this] { Yes(); });
    return face_;
}

void DialogYesNo::Show(Wording titleText, Wording bodyText, Callback onAnswer) {
    Request request{std::move(titleText), std::move(bodyText), std::move(onAnswer)};
    // Behind the one on screen, or behind others already waiting: the order of asking holds.
    const bool behindAnother = isOn() || waiting_.size() > 0;
    waiting_.Ask(behindAnother, std::move(request), [this](Request shown) { Present(std::move(shown)); });
}

void DialogYesNo::Present(Request request) {
    titleWording_ = std::move(request.title);
    textWording_ = std::move(request.text);
    callback = std::move(request.callback);
    Compose();
    if (face_)
        MoveToOrigin();
    BaseView::Show();
    ActivateView();
}

void DialogYesNo::Compose() {
    title = titleWording_.Text();
    text = textWording_.Text();
    if (face_) {
        face_->SetHeader(title);
        face_->SetMessage(text);
    }
}

void DialogYesNo::Relabel() {
    Compose();
    BaseView::Relabel();
}

void DialogYesNo::ShowNextWaiting() {
    if (!waiting_.PresentNext(isOn(), [this](Request next) { Present(std::move(next)); }))
        return;
    // Asked through the manager, it comes to the front like any new question.
    BringToFront();
}

void DialogYesNo::Answer(bool response) {
    if (!isOn())
        return;
    Callback answer = std::exchange(callback, {});
    Hide();
    if (answer)
        answer(response);
}

bool DialogYesNo::AnswerKeys() {
    // One answer a frame: Escape wins over a Return pressed with it.
    return DialogKeys::OnBack([this] {
               DialogKeys::Click();
               No();
           }) ||
           DialogKeys::OnConfirm([this] { Yes(); });
}
