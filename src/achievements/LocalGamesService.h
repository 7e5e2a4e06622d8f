#pragma once

#include "achievements/AnswerQueue.h"
#include "achievements/IGamesService.h"
#include "engine/RegularFile.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <set>

// The app's own games service: one local player, the completed achievements kept in a small text
// file of ours (one service id a line). Answers come the frame after the request.
class LocalGamesService : public IGamesService {
public:
    static constexpr const char* kUserName = "Local player";

    struct Opened {
        // None when the file is there but cannot be read (logged); the file is left as it is.
        std::unique_ptr<LocalGamesService> service;
        // Why not.
        RegularFile::Read unreadable;
    };
    // The service on that store.
    static Opened Open(const std::filesystem::path& file);

    void Configure() override {}
    void SignIn(SignInAnswer answer) override;
    bool IsSignedIn() const override { return signedIn_; }
    void ListAchievements(ListAnswer answer) override;
    void ReportProgress(const std::string& id, double progress, ReportAnswer answer) override;
    // The game's own achievements window.
    void ShowAchievements() override;
    void SignOut() override { signedIn_ = false; }
    void ResetProgress() override;
    void DeliverAnswers() override { answers_.DeliverDue(); }

private:
    // A few dozen achievement ids; anything far larger is no store of this game.
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

    explicit LocalGamesService(std::filesystem::path file, std::set<std::string> completed);
    bool Store(const std::set<std::string>& completed) const;

    std::filesystem::path file_;
    std::set<std::string> completed_;
    bool signedIn_ = false;
    AnswerQueue answers_;
};
