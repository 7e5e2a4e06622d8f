/*
 * Sends each message to up to three places: the innermost live capture, standard error and an open
 * log file. The three log functions only choose a level; Write does the sending, reading one
 * process-wide set of sinks that the setters and the captures change. Captures form a chain
 * through that set, each remembering the one it displaced.
 */
#include "engine/Debug.h"

#include "engine/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>

namespace Debug {
namespace {

struct Sinks {
    int file = -1;
    bool echo = true;
    Capture* capture = nullptr;
};

Sinks& sinks() {
    // Built on the first call, so a message logged while other static objects are still being set
    // up finds its sinks ready.
    static Sinks instance;
    return instance;
}

const char* prefix(Level level) {
    switch (level) {
        case Level::Warning:
            return "[warning] ";
        case Level::Error:
            return "[error] ";
        case Level::Info:
            break;
    }
    return "";
}

}  // namespace

void Write(Level level, std::string_view message) {
    Sinks& s = sinks();
    if (s.capture)
        s.capture->lines_.push_back({level, std::string(message)});
    if (s.echo) {
        // A view need not end in a null character, so its length goes along with the pointer.
        std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(message.size()), message.data());
    }
    if (s.file >= 0) {
        // One write a line, so that the file never holds half a line of a process that was killed.
        std::string line = prefix(level);
        line.append(message).push_back('\n');
        if (::write(s.file, line.data(), line.size()) < 0 && s.echo)
            std::fprintf(stderr, "[error] the log file cannot be written\n");
    }
}

void Log(std::string_view message) {
    Write(Level::Info, message);
}
void LogWarning(std::string_view message) {
    Write(Level::Warning, message);
}
void LogError(std::string_view message) {
    Write(Level::Error, message);
}

void SetLogFile(const std::string& path) {
    Sinks& s = sinks();
    if (s.file >= 0)
        ::close(s.file);
    // Cleared before the early return below, so that Write cannot use a descriptor that has just
    // been closed.
    s.file = -1;
    if (path.empty())
        return;
    // The log names the player's games and device: readable by its owner alone, an older file too.
    const RegularFile::Opened opened = RegularFile::Open(path, O_WRONLY | O_APPEND | O_CREAT);
    s.file = opened.descriptor;
    // The log cannot tell of itself; the terminal hears of it.
    if (s.file < 0)
        std::fprintf(stderr, "[error] the log file %s cannot be opened: %s; the game runs without it\n", path.c_str(),
                     opened.problem.c_str());
    else if (::fchmod(s.file, 0600) != 0)
        std::fprintf(stderr, "[error] the log file %s cannot be made readable by its owner alone\n", path.c_str());
}

void SetEchoToStderr(bool echo) {
    sinks().echo = echo;
}

Capture::Capture() : outer_(sinks().capture) {
    sinks().capture = this;
}

// The outer capture gets these lines only now, appended after its own. Nested captures must
// therefore end in the reverse order of their making.
Capture::~Capture() {
    sinks().capture = outer_;
    if (outer_)
        outer_->lines_.insert(outer_->lines_.end(), lines_.begin(), lines_.end());
}

bool Capture::contains(std::string_view fragment) const {
    return count(fragment) > 0;
}

bool Capture::containsAt(Level level, std::string_view fragment) const {
    for (const Line& line : lines_)
        if (line.level == level && line.text.find(fragment) != std::string::npos)
            return true;
    return false;
}

// Counts lines, not occurrences: a line that holds the fragment twice adds 1.
int Capture::count(std::string_view fragment) const {
    int n = 0;
    for (const Line& line : lines_)
        if (line.text.find(fragment) != std::string::npos)
            ++n;
    return n;
}

}  // namespace Debug
