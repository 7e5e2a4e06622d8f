/*
 * Shows notices one at a time and reports the closing of each. Show packs its arguments into a
 * Request that is either presented or kept in waiting_, and ShowNextWaiting later sends a kept one
 * down the same path through Present. Present moves the request into the members, which Compose
 * turns into text and Done uses up.
 */
#include "ui/NotificationView.h"

#include "engine/Scene.h"
#include "tutorial/TutorialManager.h"
#include "ui/DialogFace.h"
#include "ui/DialogKeys.h"

#include <QPushButton>

#include <utility>

QWidget* NotificationView::MakeWidget(QWidget* canvas) {
    face_ = new DialogFace(canvas);
    doneButton_ = face_->AddIconButton("Done", true);
    QObject::connect(doneButton_, &QPushButton::clicked, [this] { Done(); });
    return face_;
}

void NotificationView::Show(Wording headerString, Wording textString, std::function<void()> onClosed,
                            bool handsBackQueue) {
    Request request{std::move(headerString), std::move(textString), std::move(onClosed), handsBackQueue};
    // Behind the one on screen, or behind others already waiting: the order of asking holds.
    const bool behindAnother = isOn() || waiting_.size() > 0;
    waiting_.Ask(behindAnother, std::move(request), [this](Request shown) { Present(std::move(shown)); });
}

void NotificationView::Present(Request request) {
    onClosed_ = std::move(request.onClosed);
    handsBackQueue_ = request.handsBackQueue;
    BaseView::Show();
    ActivateView();
    headerWording_ = std::move(request.header);
    textWording_ = std::move(request.text);
    Compose();
    // Without a window layer there is no face to place, yet the texts and the callback are still
    // held.
    if (face_)
        MoveToOrigin();
}

void NotificationView::Compose() {
    header = headerWording_.Text();
    text = textWording_.Text();
    if (face_) {
        face_->SetHeader(header);
        face_->SetMessage(text);
    }
}

void NotificationView::Relabel() {
    Compose();
    BaseView::Relabel();
}

void NotificationView::ShowNextWaiting() {
    if (!waiting_.PresentNext(isOn(), [this](Request next) { Present(std::move(next)); }))
        return;
    BringToFront();
}

void NotificationView::Done() {
    // A second press after the notice has gone must not run the callback or hand back the queue
    // again.
    if (!isOn())
        return;
    if (TutorialManager::TutorialEnabled)
        if (TutorialManager* tutorial = TutorialManager::instance())
            tutorial->handleButtonClicks(-1);
    // The flag is taken out and captured by value, so a notice presented before the hide completes
    // can set its own.
    const bool handsBack = std::exchange(handsBackQueue_, false);
    Hide([handsBack] {
        if (handsBack)
            ResumeQueue("NotificationView");
    });
    // Emptied before the call: the callback may show another notice, whose own callback must not
    // be overwritten afterwards.
    if (auto closed = std::exchange(onClosed_, {}))
        closed();
}

void NotificationView::WaitAndHide(std::function<void()> onHidden) {
    Hide(std::move(onHidden));
}

bool NotificationView::AnswerKeys() {
    return DialogKeys::OnConfirm([this] { Done(); });
}
