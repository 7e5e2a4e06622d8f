#pragma once

#include "config/Wording.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The platform games service the achievements report to. Every answer comes through its callback
// on the frame loop, from DeliverAnswers, which the achievements manager calls once a frame.
class IGamesService {
public:
    struct Entry {
        std::string id;
        bool completed = false;
    };
    // The user's name, or none when sign-in failed.
    using SignInAnswer = std::function<void(std::optional<std::string> userName)>;
    using ListAnswer = std::function<void(std::vector<Entry> entries)>;
    using ReportAnswer = std::function<void(bool succeeded)>;

    virtual ~IGamesService() = default;

    virtual void Configure() = 0;
    virtual void SignIn(SignInAnswer answer) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void ListAchievements(ListAnswer answer) = 0;
    // Progress in percent; 100 completes the achievement.
    virtual void ReportProgress(const std::string& id, double progress, ReportAnswer answer) = 0;
    // The service's own achievements screen.
    virtual void ShowAchievements() = 0;
    virtual void SignOut() = 0;
    // Forgets every completed achievement (all saves and preferences were reset).
    virtual void ResetProgress() = 0;
    virtual void DeliverAnswers() = 0;
    // What the player is told while no one is signed in: by default that the sign-in failed.
    virtual Wording NotSignedInText() const { return SignInFailedText(); }
    static Wording SignInFailedText() { return Wording::Key("userNotSignedIn_Text"); }
    // Whether a failed sign-in is told as it happens: not when its cause is a file of the data
    // folder, which the file notices tell (FileNotices).
    virtual bool SignInFailureToTell() const { return true; }
};
