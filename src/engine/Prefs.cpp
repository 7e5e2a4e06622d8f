#include "engine/Prefs.h"

#include "engine/AtomicFileWriter.h"
#include "engine/DataFolder.h"
#include "engine/Debug.h"
#include "engine/FailureToTell.h"
#include "engine/IniText.h"
#include "engine/RegularFile.h"

#include <charconv>
#include <optional>

namespace {

// A few dozen flags; anything far larger is not a preferences file of this game.
constexpr std::size_t kMaxFileBytes = 1 << 20;

struct Store {
    std::filesystem::path file;
    IniText::Values values;
    FailureToTell writeFailure;
};

// Read from the file on first use; read again when the data folder changes (each test has its own).
std::optional<Store> loaded;

Store& store() {
    const std::filesystem::path file = DataFolder::Path() / "prefs.ini";
    if (loaded && loaded->file == file)
        return *loaded;
    loaded.emplace(Store{file, {}, {}});
    const RegularFile::Read read = RegularFile::ReadWhole(file, kMaxFileBytes);
    if (read.bytes)
        loaded->values = IniText::Parse(*read.bytes);
    else if (!read.missing)
        // The next change writes a new file in its place; whatever stands there is not followed.
        Debug::LogError("Prefs: '" + file.string() + "' " + read.problem +
                        "; it is not read, and the stored preferences start empty");
    return *loaded;
}

void writeThrough(Store& written) {
    if (AtomicFileWriter::Write(written.file, IniText::Format(written.values))) {
        written.writeFailure.Succeeded();
        return;
    }
    Debug::LogError("Prefs: cannot write '" + written.file.string() + "'");
    written.writeFailure.Failed();
}

}  // namespace

int Prefs::GetInt(std::string_view key, int defaultValue) {
    const Store& current = store();
    const auto found = current.values.find(std::string(key));
    if (found == current.values.end())
        return defaultValue;
    const std::string& text = found->second;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : defaultValue;
}

void Prefs::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    const Store& current = store();
    const auto found = current.values.find(std::string(key));
    return found == current.values.end() ? std::string(defaultValue) : found->second;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Store& current = store();
    current.values.insert_or_assign(std::string(key), std::string(value));
    writeThrough(current);
}

bool Prefs::HasKey(std::string_view key) {
    return store().values.contains(std::string(key));
}

void Prefs::DeleteKey(std::string_view key) {
    Store& current = store();
    current.values.erase(std::string(key));
    writeThrough(current);
}

void Prefs::DeleteAll() {
    Store& current = store();
    current.values.clear();
    writeThrough(current);
}

void Prefs::Save() {
    writeThrough(store());
}

bool Prefs::TakeWriteFailureToTell() {
    return loaded && loaded->writeFailure.Take();
}
