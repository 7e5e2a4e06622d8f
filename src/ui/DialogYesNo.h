#pragma once

#include "config/Wording.h"
#include "ui/BaseView.h"
#include "ui/WaitingShows.h"

#include <cstdint>
#include <functional>
#include <string>

class DialogFace;
class QPushButton;

// A title, a text and a yes/no answer. It answers at once, while it is still fading out, and only
// once per showing. A question asked while another is on screen waits for it to be answered and
// then shows: no question is dropped and no callback lost.
class DialogYesNo : public BaseView {
public:
    using Callback = std::function<void(bool response)>;

    std::string title;
    std::string text;
    Callback callback;

    // Both texts are composed again at a change of language while the question is on screen.
    void Show(Wording titleText, Wording bodyText, Callback onAnswer);
    using BaseView::Show;
    // The Yes button, Return and keypad Enter.
    void Yes() { Answer(true); }
    // The No button and Escape.
    void No() { Answer(false); }
    // Questions waiting for the one on screen.
    std::size_t waiting() const { return waiting_.size(); }
    // The oldest waiting show, once the one on screen has gone (answered, or closed by a group
    // hide): the window manager calls it every frame.
    void ShowNextWaiting();

    void Relabel() override;

    QPushButton* yesButton() const { return yesButton_; }
    // The face, or null without a window layer.
    DialogFace* face() const { return face_; }
    QPushButton* noButton() const { return noButton_; }

protected:
    QWidget* MakeWidget(QWidget* canvas) override;
    bool AnswerKeys() override;

private:
    struct Request {
        Wording title;
        Wording text;
        Callback callback;
    };

    void Answer(bool response);
    void Present(Request request);
    // The texts of the shown question in the current language, on its face.
    void Compose();

    Wording titleWording_;
    Wording textWording_;
    WaitingShows<Request> waiting_;
    DialogFace* face_ = nullptr;
    QPushButton* yesButton_ = nullptr;
    QPushButton* noButton_ = nullptr;
};
