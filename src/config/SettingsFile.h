#pragma once

#include <string>

class JsonValue;
class SettingsManager;

// The packaged settings file: a JSON object whose members set design constants by name. Objects
// of any other name only group keys, at any depth; a key given twice keeps the value read last.
// A value that cannot be read is logged and leaves its key as it was; the rest of the file still
// applies.
class SettingsFile {
public:
    // Reads a settings text (comment lines allowed) into the constants and the few user settings
    // the file may set on settings.
    static void Apply(const std::string& text, SettingsManager& settings);
    // Every constant the file can set goes back to its built-in default.
    static void RestoreBuiltInDefaults();

private:
    static void Walk(const JsonValue& object, SettingsManager& settings);
};
