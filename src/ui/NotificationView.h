#pragma once

#include "config/Wording.h"
#include "ui/BaseView.h"
#include "ui/WaitingShows.h"

#include <cstdint>
#include <functional>
#include <string>

class DialogFace;
class QPushButton;

// A header, a text and one closing button. A notice shown by the action queue's notification step
// gives the queue back once the window has faded out, so the next queued window never opens over
// a fading notice; any other notice leaves the queue alone, so closing it never lets a turn pass
// while another window waits for an answer. A notice asked for while one is on screen waits for it
// to close, then shows.
class NotificationView : public BaseView {
public:
    std::string header;
    std::string text;

    // An empty header hides the header line. The callback runs when the player closes the notice.
    // Both texts are composed again at a change of language while the notice is on screen.
    void Show(Wording headerString, Wording textString, std::function<void()> onClosed, bool handsBackQueue = false);
    using BaseView::Show;
    // The closing button, Return and keypad Enter: once per showing.
    void Done();
    // Hides the notice and runs the callback after the fade-out, without the notice's own close.
    void WaitAndHide(std::function<void()> onHidden);
    bool headerShown() const { return !header.empty(); }
    bool handsBackQueue() const { return handsBackQueue_; }
    std::size_t waiting() const { return waiting_.size(); }
    // The oldest waiting show, once the one on screen has gone (answered, or closed by a group
    // hide): the window manager calls it every frame.
    void ShowNextWaiting();

    void Relabel() override;

    QPushButton* doneButton() const { return doneButton_; }
    // The face, or null without a window layer.
    DialogFace* face() const { return face_; }

protected:
    QWidget* MakeWidget(QWidget* canvas) override;
    bool AnswerKeys() override;

private:
    struct Request {
        Wording header;
        Wording text;
        std::function<void()> onClosed;
        bool handsBackQueue = false;
    };

    void Present(Request request);
    // The texts of the shown notice in the current language, on its face.
    void Compose();

    Wording headerWording_;
    Wording textWording_;
    std::function<void()> onClosed_ = [] {};
    bool handsBackQueue_ = false;
    WaitingShows<Request> waiting_;
    DialogFace* face_ = nullptr;
    QPushButton* doneButton_ = nullptr;
};
