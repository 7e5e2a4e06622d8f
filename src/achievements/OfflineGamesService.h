#pragma once

#include "achievements/AnswerQueue.h"
#include "achievements/IGamesService.h"

#include <optional>
#include <utility>

// No service at all: sign-in fails (the next frame), so unlocks stay pending in the preferences.
class OfflineGamesService : public IGamesService {
public:
    OfflineGamesService() = default;
    // Offline for that reason, which the player is told instead of a failed sign-in.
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

private:
    AnswerQueue answers_;
    std::optional<Wording> why_;
};
