#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The diagnostics log: developer texts for standard error and a log file. Free of Qt so that the
// state file codec and the JSON reader can log in the fuzz build.
namespace Debug {

enum class Level { Info, Warning, Error };

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void Write(Level level, std::string_view message);

// Where lines go besides standard error; an empty path closes the file.
void SetLogFile(const std::string& path);
// Standard error can be silenced (tests and fuzzing).
void SetEchoToStderr(bool echo);

struct Line {
    Level level;
    std::string text;
};

// Collects every line written while it lives, so a test can assert on one. Captures nest.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    bool containsAt(Level level, std::string_view fragment) const;
    int count(std::string_view fragment) const;
    void clear() { lines_.clear(); }

private:
    friend void Write(Level, std::string_view);
    std::vector<Line> lines_;
    Capture* outer_;
};

}  // namespace Debug
