#pragma once

#include <cstddef>
#include <deque>
#include <utility>

// The shows asked of a dialog while it is on screen: they wait, oldest first, and each is shown
// once the one before it has been answered and faded out. No request is dropped and none replaces
// another, so no caller's callback is lost.
template <class Request>
class WaitingShows {
public:
    // Presents the request at once when the dialog is off, else keeps it.
    template <class Present>
    void Ask(bool dialogOn, Request request, Present&& present) {
        if (dialogOn)
            waiting_.push_back(std::move(request));
        else
            present(std::move(request));
    }
    // Presents the oldest waiting request, if the dialog is off; answers whether it did.
    template <class Present>
    bool PresentNext(bool dialogOn, Present&& present) {
        if (dialogOn || waiting_.empty())
            return false;
        Request next = std::move(waiting_.front());
        waiting_.pop_front();
        present(std::move(next));
        return true;
    }
    std::size_t size() const { return waiting_.size(); }

private:
    std::deque<Request> waiting_;
};
