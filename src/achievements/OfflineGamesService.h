#pragma once

#include "achievements/AnswerQueue.h"
#include "achievements/IGamesService.h"

// No service at all: sign-in fails (the next frame), so unlocks stay pending in the preferences.
class OfflineGamesService : public IGamesService {
public:
    void Configure() override {}
    void SignIn(SignInAnswer answer) override;
    bool IsSignedIn() const override { return false; }
    void ListAchievements(ListAnswer answer) override;
    void ReportProgress(const std::string& id, double progress, ReportAnswer answer) override;
    void ShowAchievements() override {}
    void SignOut() override {}
    void ResetProgress() override {}
    void DeliverAnswers() override { answers_.DeliverDue(); }

private:
    AnswerQueue answers_;
};
