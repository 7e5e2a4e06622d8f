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

void DialogCustom::Present(Layout layout, std::string msg) {
    layout_ = layout;
    _msgText = std::move(msg);
    if (face_) {
        face_->SetHeader({});
        face_->SetMessage(_msgText);
        noTextBtn_->setVisible(noTextBtnOn());
        yesTextBtn_->setVisible(yesTextBtnOn());
        centerTextBtn_->setVisible(centerTextBtnOn());
        noIconBtn_->setVisible(noIconBtnOn());
        yesIconBtn_->setVisible(yesIconBtnOn());
        face_->SetCaption(noTextBtn_, _leftBtnText);
        face_->SetCaption(yesTextBtn_, _rigthBtnText);
        face_->SetCaption(centerTextBtn_, _centerBtnText);
        MoveToOrigin();
    }
    BaseView::Show();
}

void DialogCustom::ShowText(std::string msg, std::string leftText, std::string rightText,
                            std::function<void(bool)> callback) {
    _callback = std::move(callback);
    _leftBtnText = std::move(leftText);
    _rigthBtnText = std::move(rightText);
    Present(Layout::Text, std::move(msg));
    ActivateView();
}

void DialogCustom::ShowYesNo(std::string msg, std::function<void(bool)> callback) {
    _callback = std::move(callback);
    Present(Layout::YesNo, std::move(msg));
    ActivateView();
}

void DialogCustom::ShowChoose(std::string msg, std::string centerText, std::function<void(int32_t)> chooseCallback) {
    _chooseCallback = std::move(chooseCallback);
    _centerBtnText = std::move(centerText);
    Present(Layout::Choose, std::move(msg));
}

void DialogCustom::OnLeftBtnPressed() {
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
