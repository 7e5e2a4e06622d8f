#pragma once

#include "config/Wording.h"
#include "ui/BaseView.h"

#include <cstdint>
#include <functional>
#include <string>

class DialogFace;
class QPushButton;

// A message with two or three buttons in one of three layouts: two captioned buttons, two icon
// buttons (no and yes), or the icon buttons with a captioned centre button. It answers after its
// fade-out, with its object already off, and stays in front of every window opened after it.
class DialogCustom : public BaseView {
public:
    enum class Layout { Text, YesNo, Choose };

    std::string _msgText;
    std::string _leftBtnText;
    std::string _centerBtnText;
    std::string _rigthBtnText;
    // false left, true right.
    std::function<void(bool)> _callback;
    // 0 left, 1 centre, 2 right.
    std::function<void(int32_t)> _chooseCallback;

    // Each keeps only its own callback, replacing whatever was stored. The message and the captions
    // are composed again at a change of language while the dialog is on screen.
    void ShowText(Wording msg, Wording leftText, Wording rightText, std::function<void(bool)> callback);
    void ShowYesNo(Wording msg, std::function<void(bool)> callback);
    void ShowChoose(Wording msg, Wording centerText, std::function<void(int32_t)> chooseCallback);
    using BaseView::Show;
    void Relabel() override;

    void OnLeftBtnPressed();
    void OnCenterBtnPressed();
    void OnRigthBtnPressed();

    Layout layout() const { return layout_; }
    // Which of the five buttons the layout shows.
    bool noTextBtnOn() const { return layout_ == Layout::Text; }
    bool yesTextBtnOn() const { return layout_ == Layout::Text; }
    bool centerTextBtnOn() const { return layout_ == Layout::Choose; }
    bool noIconBtnOn() const { return layout_ != Layout::Text; }
    bool yesIconBtnOn() const { return layout_ != Layout::Text; }

    QPushButton* noTextButton() const { return noTextBtn_; }
    QPushButton* centerTextButton() const { return centerTextBtn_; }
    QPushButton* yesTextButton() const { return yesTextBtn_; }
    QPushButton* noIconButton() const { return noIconBtn_; }
    QPushButton* yesIconButton() const { return yesIconBtn_; }

protected:
    QWidget* MakeWidget(QWidget* canvas) override;
    void OnUpdate() override;

private:
    void Present(Layout layout, Wording msg);
    // The message and the captions in the current language, on the face.
    void Compose();

    Wording msgWording_;
    Wording leftWording_;
    Wording centerWording_;
    Wording rightWording_;
    Layout layout_ = Layout::Text;
    DialogFace* face_ = nullptr;
    QPushButton* noTextBtn_ = nullptr;
    QPushButton* centerTextBtn_ = nullptr;
    QPushButton* yesTextBtn_ = nullptr;
    QPushButton* noIconBtn_ = nullptr;
    QPushButton* yesIconBtn_ = nullptr;
};
