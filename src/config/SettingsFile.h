#pragma once

#include <string>

class JsonValue;
class SettingsManager;
class SourceText;

// The packaged settings file: a JSON object whose members set design constants by name. Objects
// of any other name only group keys, at any depth; a key given twice keeps the value read last.
// A value that cannot be read is logged and leaves its key as it was; a number outside the range of
// a float gives its key the built-in default; the rest of the file still applies. A file that does
// not parse is an error, and every built-in default stays.
class SettingsFile {
public:
    // Reads a settings text (comment lines allowed) into the constants and the few user settings
    // the file may set on settings. name is the file's name in messages.
    static void Apply(const std::string& text, SettingsManager& settings,
                      const std::string& name = "Database/settings.json");
    // Every constant the file can set goes back to its built-in default.
    static void RestoreBuiltInDefaults();

private:
    static void Walk(const JsonValue& object, SettingsManager& settings, const SourceText& source);
};
