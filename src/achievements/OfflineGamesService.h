#pragma once

#include "achievements/AnswerQueue.h"
#include "achievements/IGamesService.h"

#include <optional>
#include <utility>

// No service at all: sign-in fails (the next frame), so unlocks stay pending in the preferences.
class OfflineGamesService : public IGamesService {
public:
    OfflineGamesService() = default;
    // Offline for a file's trouble, told in those words instead of a failed sign-in: once by the
    // file notices, and again at the achievements button.
    explicit OfflineGamesService(Wording why) : why_(std::move(why)) {}

    void Configure() override {}
    void SignIn(SignInAnswer answer) override;
    bool IsSignedIn() const override { return false; }
    void ListAchievements(ListAnswer answer) override;
    void ReportProgress(const std::string& id, double progress, ReportAnswer answer) override;
    void ShowAchievements() override {}
    void SignOut() override {}
    void ResetProgress() override {}
    void DeliverAnswers() override { answers_.DeliverDue(); }
    Wording NotSignedInText() const override { return why_ ? *why_ : SignInFailedText(); }
    bool SignInFailureToTell() const override { return !why_; }

private:
    AnswerQueue answers_;
    std::optional<Wording> why_;
};
