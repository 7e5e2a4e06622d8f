#pragma once

#include <deque>
#include <functional>
#include <utility>

// A games service's answers waiting for the frame loop: posted when asked, delivered on the next
// DeliverDue. An answer posted while delivering waits for the next frame.
class AnswerQueue {
public:
    void Post(std::function<void()> answer) { answers_.push_back(std::move(answer)); }

    void DeliverDue() {
        std::deque<std::function<void()>> due;
        due.swap(answers_);
        for (auto& deliver : due)
            deliver();
    }

private:
    std::deque<std::function<void()>> answers_;
};
