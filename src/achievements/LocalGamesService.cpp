/*
 * Holds the completed achievement ids in a set and mirrors it in a text file. Open reads that file
 * once; from then on the set answers requests, and the file is touched only to store a new id or
 * to reset. Sign-in, listing and progress reports merely post a closure to the queue, so the
 * signed-in flag and the set are read when DeliverAnswers runs, not when the request is made. A
 * report delivered before the sign-in answer therefore fails.
 */
#include "achievements/LocalGamesService.h"

#include "engine/AtomicFileWriter.h"
#include "engine/Debug.h"
#include "engine/FileRecord.h"
#include "engine/RegularFile.h"
#include "party/ScreenRequests.h"

#include <sstream>
#include <utility>

LocalGamesService::LocalGamesService(std::filesystem::path file, std::set<std::string> completed)
    : file_(std::move(file)), completed_(std::move(completed)) {}

LocalGamesService::Opened LocalGamesService::Open(const std::filesystem::path& file) {
    std::set<std::string> completed;
    RegularFile::Read read = RegularFile::ReadWhole(file, kMaxFileBytes);
    // A missing file has no bytes either, but it is an ordinary first start and goes on with an
    // empty set.
    if (!read.bytes && !read.missing) {
        Debug::LogError("Achievements: " + file.string() + " " + read.problem +
                        "; it is left as it is, and achievements stay offline");
        // Kept from any write this run, and told to the player once (FileNotices).
        FileRecord::Unreadable(file, read);
        return {nullptr, std::move(read)};
    }
    std::istringstream stream(read.bytes.value_or(std::string()));
    std::string line;
    while (std::getline(stream, line)) {
        // getline cuts at the line feed alone, so a file with CRLF ends would otherwise give ids
        // that match nothing.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            completed.insert(line);
    }
    return {std::unique_ptr<LocalGamesService>(new LocalGamesService(file, std::move(completed))), {}};
}

void LocalGamesService::SignIn(SignInAnswer answer) {
    answers_.Post([this, answer = std::move(answer)] {
        signedIn_ = true;
        answer(std::string(kUserName));
    });
}

void LocalGamesService::ListAchievements(ListAnswer answer) {
    answers_.Post([this, answer = std::move(answer)] {
        std::vector<Entry> entries;
        for (const std::string& id : completed_)
            entries.push_back({id, true});
        answer(std::move(entries));
    });
}

void LocalGamesService::ReportProgress(const std::string& id, double progress, ReportAnswer answer) {
    answers_.Post([this, id, progress, answer = std::move(answer)] {
        if (!signedIn_) {
            answer(false);
            return;
        }
        // Partial progress is acknowledged without being kept, and an id already held needs no
        // second write.
        if (progress < 100 || completed_.count(id)) {
            answer(true);
            return;
        }
        // The enlarged copy goes to disk first; when that fails, completed_ is unchanged and the
        // same id can be reported again.
        std::set<std::string> completed = completed_;
        completed.insert(id);
        if (!Store(completed)) {
            answer(false);
            return;
        }
        completed_ = std::move(completed);
        answer(true);
    });
}

void LocalGamesService::ShowAchievements() {
    ScreenRequests* ui = ScreenRequests::instance();
    if (!ui) {
        Debug::LogWarning("Achievements: no game screen to show the achievements on");
        return;
    }
    ui->ShowAchievements();
}

void LocalGamesService::ResetProgress() {
    completed_.clear();
    std::error_code error;
    std::filesystem::remove(file_, error);
    if (error)
        Debug::LogError("Achievements: cannot remove " + file_.string() + ": " + error.message());
}

bool LocalGamesService::Store(const std::set<std::string>& completed) const {
    std::ostringstream text;
    for (const std::string& id : completed)
        text << id << '\n';
    if (AtomicFileWriter::Write(file_, text.str()))
        return true;
    Debug::LogError("Achievements: cannot write " + file_.string());
    return false;
}
