#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Turns the state of the app into a plain-text report and hands it to the player's mail program
// as a "mailto:" link to the support address (`SettingsManager::supportEmail`): an issue report
// with the whole state from the menu, a short feedback after a low rating. The player sees the
// mail, the device name in it too, before sending anything.
class IssueReporter {
public:
    IssueReporter() = delete;

    // The mail program takes links of a few thousand characters at most: a longer escaped body is
    // cut near this length and the whole report goes to a file in the data folder.
    static constexpr std::size_t kBodyLimit = 1800;
    static constexpr const char* kIssueSubject = "Issue report";
    static constexpr const char* kFeedbackSubject = "Feedback";

    static void SendReport();
    static void SendFeedback();
    // False, with a log line and a notice, when no mail link could be opened: the notice says why
    // (the support address, or no mail program for the link) and, for an issue report, the file
    // that holds its whole text.
    static bool SendEmail(const std::string& text, bool feedback);

    // The texts of the report.
    static std::string ReportText();
    static std::string FeedbackText();
    // The players, and with a current player its cell, the queue, variables, flags and windows.
    static std::string GetDebugForPlayer();
    static std::string GetActionQueue();
    static std::string GetPlayerVariables();
    static std::string GetPlayerGiveCache();
    static std::string GetWindows();

    // UTF-8 bytes percent-encoded for a query, a space as "%20" (never "+").
    static std::string EscapeURL(const std::string& text);
    // One plain address: one "@" with text on both sides, and no white space, "?", "&", ",", ";",
    // "%" or control character that would change the link.
    static bool IsPlainAddress(const std::string& address);
    // The mail link of a text, or none (logged) when the support address is not plain. A body too
    // long for a link is cut and names the file that holds the whole text.
    static std::optional<std::string> MailLink(const std::string& text, bool feedback);
};
