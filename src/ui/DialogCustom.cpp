/*
 * Shows a message with buttons and reports the chosen one through a callback. The Show methods
 * store the callback and captions, and Present sets the layout, composes the texts and shows the
 * view. A press takes the callbacks out of their fields and passes them to Hide, to be run when
 * hiding is done. The wordings are kept beside the composed strings, so Relabel can compose them
 * again.
 */
#include "ui/DialogCustom.h"

#include "ui/DialogFace.h"

#include <QPushButton>

#include <utility>

QWidget* DialogCustom::MakeWidget(QWidget* canvas) {
    face_ = new DialogFace(canvas);
    noIconBtn_ = face_->AddIconButton("NoIcon", false);
    noTextBtn_ = face_->AddTextButton("NoText");
    centerTextBtn_ = face_->AddTextButton("CenterText");
    yesTextBtn_ = face_->AddTextButton("YesText");
    yesIconBtn_ = face_->AddIconButton("YesIcon", true);
    for (QPushButton* left : {noIconBtn_, noTextBtn_})
        QObject::connect(left, &QPushButton::clicked, [this] { OnLeftBtnPressed(); });
    QObject::connect(centerTextBtn_, &QPushButton::clicked, [this] { OnCenterBtnPressed(); });
    for (QPushButton* right : {yesIconBtn_, yesTextBtn_})
        QObject::connect(right, &QPushButton::clicked, [this] { OnRigthBtnPressed(); });
    return face_;
}

void DialogCustom::Present(Layout layout, Wording msg) {
    // Set before the buttons are shown or hidden, since the tests such as noTextBtnOn() read it.
    layout_ = layout;
    msgWording_ = std::move(msg);
    Compose();
    if (face_) {
        face_->SetHeader({});
        noTextBtn_->setVisible(noTextBtnOn());
        yesTextBtn_->setVisible(yesTextBtnOn());
        centerTextBtn_->setVisible(centerTextBtnOn());
        noIconBtn_->setVisible(noIconBtnOn());
        yesIconBtn_->setVisible(yesIconBtnOn());
        MoveToOrigin();
    }
    BaseView::Show();
}

void DialogCustom::Compose() {
    _msgText = msgWording_.Text();
    _leftBtnText = leftWording_.Text();
    _rigthBtnText = rightWording_.Text();
    _centerBtnText = centerWording_.Text();
    // Without a face the strings above are still filled; only the widgets are skipped.
    if (!face_)
        return;
    face_->SetMessage(_msgText);
    face_->SetCaption(noTextBtn_, _leftBtnText);
    face_->SetCaption(yesTextBtn_, _rigthBtnText);
    face_->SetCaption(centerTextBtn_, _centerBtnText);
}

void DialogCustom::Relabel() {
    Compose();
    BaseView::Relabel();
}

void DialogCustom::ShowText(Wording msg, Wording leftText, Wording rightText, std::function<void(bool)> callback) {
    _callback = std::move(callback);
    leftWording_ = std::move(leftText);
    rightWording_ = std::move(rightText);
    Present(Layout::Text, std::move(msg));
    ActivateView();
}

void DialogCustom::ShowYesNo(Wording msg, std::function<void(bool)> callback) {
    _callback = std::move(callback);
    // Captions from an earlier ShowText stay stored, but this layout hides the buttons that carry
    // them.
    Present(Layout::YesNo, std::move(msg));
    ActivateView();
}

void DialogCustom::ShowChoose(Wording msg, Wording centerText, std::function<void(int32_t)> chooseCallback) {
    _chooseCallback = std::move(chooseCallback);
    centerWording_ = std::move(centerText);
    Present(Layout::Choose, std::move(msg));
}

void DialogCustom::OnLeftBtnPressed() {
    // Emptying the fields gives a second press during the fade nothing to call. It also lets a
    // callback show this dialog again and store a new callback, which nothing here clears
    // afterwards.
    auto callback = std::exchange(_callback, {});
    auto choose = std::exchange(_chooseCallback, {});
    Hide([callback = std::move(callback), choose = std::move(choose)] {
        if (callback)
            callback(false);
        if (choose)
            choose(0);
    });
}

void DialogCustom::OnCenterBtnPressed() {
    // Only the choosing callback has a value for the centre; the bool one knows just left and
    // right.
    auto choose = std::exchange(_chooseCallback, {});
    Hide([choose = std::move(choose)] {
        if (choose)
            choose(1);
    });
}

void DialogCustom::OnRigthBtnPressed() {
    auto callback = std::exchange(_callback, {});
    auto choose = std::exchange(_chooseCallback, {});
    Hide([callback = std::move(callback), choose = std::move(choose)] {
        if (callback)
            callback(true);
        if (choose)
            choose(2);
    });
}

void DialogCustom::OnUpdate() {
    // In front of every window that opens after it.
    BringToFront();
}
