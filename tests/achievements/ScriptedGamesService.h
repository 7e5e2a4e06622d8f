#pragma once

#include "achievements/IGamesService.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

// A games service whose answers the test gives: each call's answer waits until Answer() (or
// AnswerAll()), and succeeds or fails as the test set beforehand.
class ScriptedGamesService : public IGamesService {
public:
    bool signInSucceeds = true;
    bool reportsSucceed = true;
    std::vector<Entry> listed;
    std::vector<std::string> reported;
    int shown = 0;
    bool resetCalled = false;

    void Configure() override {}
    void SignIn(SignInAnswer answer) override {
        pending_.push_back([this, answer] {
            signedIn_ = signInSucceeds;
            answer(signInSucceeds ? std::optional<std::string>("Tester") : std::nullopt);
        });
    }
    bool IsSignedIn() const override { return signedIn_; }
    void ListAchievements(ListAnswer answer) override {
        pending_.push_back([this, answer] { answer(listed); });
    }
    void ReportProgress(const std::string& id, double, ReportAnswer answer) override {
        reported.push_back(id);
        pending_.push_back([this, answer] { answer(reportsSucceed); });
    }
    void ShowAchievements() override { ++shown; }
    void SignOut() override { signedIn_ = false; }
    void ResetProgress() override { resetCalled = true; }
    // The manager asks every frame; this service answers only when the test says.
    void DeliverAnswers() override {}

    // Answers every call made so far, and those they make in turn.
    void AnswerAll() {
        while (!pending_.empty()) {
            auto answer = std::move(pending_.front());
            pending_.pop_front();
            answer();
        }
    }
    std::size_t waiting() const { return pending_.size(); }

private:
    bool signedIn_ = false;
    std::deque<std::function<void()>> pending_;
};
