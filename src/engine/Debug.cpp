#include "engine/Debug.h"

#include <cstdio>
#include <fstream>

namespace Debug {
namespace {

struct Sinks {
    std::ofstream file;
    bool echo = true;
    Capture* capture = nullptr;
};

Sinks& sinks() {
    static Sinks instance;
    return instance;
}

const char* prefix(Level level) {
    switch (level) {
    case Level::Warning: return "[warning] ";
    case Level::Error: return "[error] ";
    case Level::Info: break;
    }
    return "";
}

}  // namespace

void Write(Level level, std::string_view message) {
    Sinks& s = sinks();
    if (s.capture)
        s.capture->lines_.push_back({level, std::string(message)});
    if (s.echo) {
        std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(message.size()), message.data());
    }
    if (s.file.is_open()) {
        s.file << prefix(level) << message << '\n';
        s.file.flush();
    }
}

void Log(std::string_view message) { Write(Level::Info, message); }
void LogWarning(std::string_view message) { Write(Level::Warning, message); }
void LogError(std::string_view message) { Write(Level::Error, message); }

void SetLogFile(const std::string& path) {
    Sinks& s = sinks();
    if (s.file.is_open())
        s.file.close();
    if (!path.empty())
        s.file.open(path, std::ios::app);
}

void SetEchoToStderr(bool echo) { sinks().echo = echo; }

Capture::Capture() : outer_(sinks().capture) { sinks().capture = this; }

Capture::~Capture() {
    sinks().capture = outer_;
    if (outer_)
        outer_->lines_.insert(outer_->lines_.end(), lines_.begin(), lines_.end());
}

bool Capture::contains(std::string_view fragment) const { return count(fragment) > 0; }

bool Capture::containsAt(Level level, std::string_view fragment) const {
    for (const Line& line : lines_)
        if (line.level == level && line.text.find(fragment) != std::string::npos)
            return true;
    return false;
}

int Capture::count(std::string_view fragment) const {
    int n = 0;
    for (const Line& line : lines_)
        if (line.text.find(fragment) != std::string::npos)
            ++n;
    return n;
}

}  // namespace Debug
